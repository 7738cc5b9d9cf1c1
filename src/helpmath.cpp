// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpmath.h"

namespace helpmath {

int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth)
{
    const int innerWidth = clientWidth + (barShown ? barWidth : 0);
    return innerWidth - buttonWidth - 2;
}

} // namespace helpmath
