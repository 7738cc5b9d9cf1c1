// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the pointing arrow stands under a slot, as the tests expect it: the
// shaft centred under the slot with the arrow's tip 30 pixels below it, and
// the head standing on the shaft.
namespace arrowplace {

inline constexpr QSize HeadSize(56, 76);
inline constexpr QSize ShaftSize(18, 72);

// The shaft's top-left corner under a slot.
QPoint shaftUnder(const QRect &slot);
// The head's top-left corner on a shaft.
QPoint headOn(QPoint shaft);
// The whole arrow, head and shaft, under a slot.
QRect arrowUnder(const QRect &slot);

} // namespace arrowplace
