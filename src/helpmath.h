// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whole-pixel arithmetic of the help window, free of widgets so that it can be
// checked without a window.
namespace helpmath {

// Left edge of the close button, in the window's coordinates: its right edge
// stops 2 pixels short of W, the text box's client width with the vertical
// scroll bar counted in while it is shown. So the button stays put when the
// bar comes or goes, and covers the bar's upper end meanwhile.
int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth);

} // namespace helpmath
