// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>
#include <vector>

// One line of the practice chart, in points (1/72 inch) from the page's
// top-left corner.
struct ChartLine
{
    // Six equal squares, left to right, each one symbol apart: the row as the
    // program shows it, eleven symbols wide.
    std::array<QRectF, 6> symbols;
    // The box for the line's number, at the left side of the page.
    QRectF number;
};

// Where everything stands on one sheet of the practice chart.
struct ChartLayout
{
    // Top to bottom, each line's symbols 4/5 the size of the line above, as
    // one press of "Decrease size" makes them.
    std::vector<ChartLine> lines;
    // The band at the foot of the page that holds the note on its use.
    QRectF footer;
};

// Lays out a sheet on a page of the given size. The symbols have the same
// sizes on every paper: the first line as large as a row fits across A4
// between the margins and the line numbers, the last line the smallest whose
// outline still prints as a solid stroke. The lines stand centred across the
// page and, with their spacing, centred in the height above the footer.
ChartLayout chartLayout(QSizeF page);
