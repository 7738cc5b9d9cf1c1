// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardlayout.h"

#include <algorithm>

namespace {

// Half an inch keeps clear of what printers cannot print and leaves room for
// fingers holding the card.
constexpr qreal margin = 36;
constexpr qreal captionHeight = 18;
// White space between a symbol and the cut lines, so a slightly crooked cut
// does not clip the outline.
constexpr qreal cellPadding = 12;

} // namespace

CardLayout cardLayout(QSizeF page)
{
    const QRectF grid(margin, margin, page.width() - 2 * margin,
                      page.height() - 2 * margin - captionHeight);
    const qreal cellWidth = grid.width() / 2;
    const qreal cellHeight = grid.height() / 2;
    const qreal side = std::min(cellWidth, cellHeight) - 2 * cellPadding;

    CardLayout layout;
    for (int i = 0; i < 4; ++i) {
        const QPointF cellCentre(grid.left() + (i % 2 + 0.5) * cellWidth,
                                 grid.top() + (i / 2 + 0.5) * cellHeight);
        layout.symbols[i] = QRectF(cellCentre - QPointF(side, side) / 2, QSizeF(side, side));
    }
    layout.verticalCut = QLineF(grid.center().x(), grid.top(), grid.center().x(), grid.bottom());
    layout.horizontalCut = QLineF(grid.left(), grid.center().y(), grid.right(), grid.center().y());
    layout.caption = QRectF(grid.left(), grid.bottom(), grid.width(), captionHeight);
    return layout;
}
