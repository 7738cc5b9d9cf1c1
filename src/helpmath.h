#pragma once

// Whole-pixel arithmetic of the help window, free of widgets so that it can be
// checked without a window.
namespace helpmath {

// Left edge of the close button: 2 pixels left of the text box's right inner
// edge. The inner width counts the vertical scroll bar while it is shown, so
// the button stays put when the bar comes or goes and covers the bar's upper
// end meanwhile.
int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth);

} // namespace helpmath
