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

QRect keptInside(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left =
        std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

} // namespace helpmath
