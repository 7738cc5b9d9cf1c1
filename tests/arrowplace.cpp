// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrowplace.h"

#include "rowmath.h"

namespace arrowplace {

QPoint shaftUnder(const QRect &slot)
{
    constexpr int tipGap = 30;
    return {rowmath::shaftLeft(slot.x(), slot.width(), ShaftSize.width()),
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
