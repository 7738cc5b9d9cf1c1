// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowmath.h"

#include <cmath>

// Every quantity is computed as the exact fraction it is (4W/55, 4S/5, 5S/4, a
// difference over 2), so a tie is a true half and rounds to the even neighbour.

namespace rowmath {

int roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        return static_cast<int>(down) + 1;
    return static_cast<int>(down);
}

int maxSymbolSize(int windowWidth) { return roundHalfEven(4.0 * windowWidth / 55); }

int minSymbolSize(int maxSymbolSize) { return roundHalfEven(maxSymbolSize / 5.0); }

int decreasedSize(int symbolSize, int minSymbolSize)
{
    const int size = roundHalfEven(4.0 * symbolSize / 5);
    return size < minSymbolSize ? minSymbolSize : size;
}

int increasedSize(int symbolSize, int maxSymbolSize)
{
    const int size = roundHalfEven(5.0 * symbolSize / 4);
    return size > maxSymbolSize ? maxSymbolSize : size;
}

int rowLeft(int clientWidth, int symbolSize)
{
    return roundHalfEven((clientWidth - 11 * symbolSize) / 2.0);
}

int slotLeft(int rowLeft, int symbolSize, int slot) { return rowLeft + 2 * slot * symbolSize; }

int rowTop(int clientHeight, int buttonBandBottom, int symbolSize)
{
    return roundHalfEven((clientHeight - buttonBandBottom - symbolSize) / 2.0);
}

int columnSlot(const std::array<Column, 6> &columns, int rowTopEdge, int x, int y)
{
    if (y <= rowTopEdge)
        return -1;
    for (std::size_t slot = 0; slot < columns.size(); ++slot) {
        const Column &column = columns[slot];
        if (column.left <= x && x <= column.left + column.width)
            return static_cast<int>(slot);
    }
    return -1;
}

int shaftLeft(int slotLeft, int slotWidth, int shaftWidth)
{
    return slotLeft + roundHalfEven((slotWidth - shaftWidth) / 2.0);
}

int shaftTop(int slotTop, int slotHeight, int headHeight)
{
    return slotTop + slotHeight + headHeight + 30;
}

int apexLeft(int headWidth) { return (headWidth - 1) / 2; }

int anchorLeft(int targetLeft, int targetWidth, int followerWidth)
{
    return targetLeft + targetWidth / 2 - followerWidth / 2;
}

int anchorTop(int targetTop, int followerHeight) { return targetTop - followerHeight; }

} // namespace rowmath
