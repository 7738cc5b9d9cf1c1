// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whole-pixel arithmetic of the help window, free of widgets so that it can be
// checked without a window and shared by every face of the program.
namespace helpmath {

// Where the help window opens on the screen, as it was designed: a window
// with no parent would otherwise be placed by the window system.
constexpr int designedLeft = 377;
constexpr int designedTop = 162;
// The close button stands this far below the top of the window's client area.
constexpr int closeButtonTop = 2;

// Left edge of the close button, in the window's coordinates: its right edge
// stops 2 pixels short of W, the text box's client width with the vertical
// scroll bar counted in while it is shown. So the button stays put when the
// bar comes or goes, and covers the bar's upper end meanwhile.
int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth);

// A window kept inside an area, one axis at a time: it is made smaller only
// where it is larger than the area, and moved just enough to lie inside it. A
// window that lies inside already keeps its place and size.
int keptSize(int size, int areaSize);
int keptStart(int start, int size, int areaStart, int areaSize);

} // namespace helpmath
