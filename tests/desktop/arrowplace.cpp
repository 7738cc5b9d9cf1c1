// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrowplace.h"

namespace arrowplace {

namespace {

// Half of a whole number, a tie going to the even neighbour, worked in whole
// numbers: an odd number halves to k + 1/2, which goes to whichever of k and
// k + 1 is even.
int halfToEven(int number)
{
    const int down = (number - (number & 1)) / 2;
    return number % 2 != 0 && down % 2 != 0 ? down + 1 : down;
}

} // namespace

QPoint shaftUnder(const QRect &slot)
{
    constexpr int tipGap = 30;
    return {slot.x() + halfToEven(slot.width() - ShaftSize.width()),
            slot.y() + slot.height() + tipGap + HeadSize.height()};
}

// The head's left side is anchored to the shaft's centre, its bottom to the
// shaft's top.
QPoint headOn(QPoint shaft)
{
    return shaft + QPoint(ShaftSize.width() / 2 - HeadSize.width() / 2, -HeadSize.height());
}

QRect arrowUnder(const QRect &slot)
{
    const QPoint shaft = shaftUnder(slot);
    return {headOn(shaft), QSize(HeadSize.width(), HeadSize.height() + ShaftSize.height())};
}

} // namespace arrowplace
