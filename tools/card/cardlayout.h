// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>

#include <array>

// Where everything stands on one page of the printed card, in points (1/72
// inch) from the page's top-left corner.
struct CardLayout
{
    // Four equal squares in a 2 x 2 grid, in reading order: top left, top
    // right, bottom left, bottom right.
    std::array<QRectF, 4> symbols;
    // The cut lines between the columns and between the rows.
    QLineF verticalCut;
    QLineF horizontalCut;
    // The band under the grid that holds the one caption line.
    QRectF caption;
};

// Lays out a card on a page of the given size: a white margin all round, the
// caption band at the bottom, and above it the grid, whose four cells share
// the rest of the page; each symbol is the largest square that fits its cell
// with some white space left around it, centred in the cell.
CardLayout cardLayout(QSizeF page);
