// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpmath.h"

#include <algorithm>

namespace helpmath {

int closeButtonLeft(int clientWidth, bool barShown, int barWidth, int buttonWidth)
{
    const int innerWidth = clientWidth + (barShown ? barWidth : 0);
    return innerWidth - buttonWidth - 2;
}

int keptSize(int size, int areaSize) { return std::min(size, areaSize); }

int keptStart(int start, int size, int areaStart, int areaSize)
{
    return std::clamp(start, areaStart, areaStart + areaSize - keptSize(size, areaSize));
}

} // namespace helpmath
