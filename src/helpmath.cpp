#include "helpmath.h"

namespace helpmath {

int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth)
{
    const int innerWidth = clientWidth + (barShown ? barWidth : 0);
    return innerWidth - buttonWidth - 2;
}

} // namespace helpmath
