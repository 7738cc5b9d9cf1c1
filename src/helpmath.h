// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Whole-pixel arithmetic of the help window, free of widgets so that it can be
// checked without a window.
namespace helpmath {

// Left edge of the close button, in the window's coordinates: its right edge
// stops 2 pixels short of W, the text box's client width with the vertical
// scroll bar counted in while it is shown. So the button stays put when the
// bar comes or goes, and covers the bar's upper end meanwhile.
int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth);

// Bounds of a window's frame moved just enough to lie inside a screen's
// available area, and made smaller only where the frame is larger than that
// area. A frame that lies inside already keeps its bounds.
QRect keptInside(const QRect &frame, const QRect &area);

} // namespace helpmath
