// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartpdf.h"

#include "chartlayout.h"
#include "chartrows.h"
#include "printablepdf.h"
#include "printfont.h"
#include "symboldrawings.h"

#include <QPainter>

namespace {

// Three sheets, so that a child cannot learn one by heart.
constexpr int sheetCount = 3;
const QColor numberColour(128, 128, 128);
constexpr qreal numberPointSize = 9;
const QColor footerColour(64, 64, 64);
constexpr qreal footerPointSize = 7;
const QString footer = QStringLiteral(
    "Practice only, does not measure eyesight. Print at 100 %, hold at 40 or 100 cm, point at a "
    "symbol: the child shows it on the card.\n"
    "Tylko do \u0107wicze\u0144, nie bada wzroku. Wydrukuj w skali 100 %, trzymaj w "
    "odleg\u0142o\u015bci 40 lub 100 cm, wska\u017c symbol: dziecko pokazuje go na karcie.");

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Draws one sheet on the painter's current page. The rows must hold at least as many lines as the
// layout, because l indexes both without a check.
void drawSheet(QPainter &painter, const ChartLayout &layout, const ChartSheet &rows,
               const SymbolDrawings &symbols, const QFont &numberFont, const QFont &footerFont)
{
    // Set anew for each sheet, because the sheet before leaves the painter with the footer's font
    // and colour.
    painter.setFont(numberFont);
    painter.setPen(numberColour);
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const ChartLine &line = layout.lines[l];
        // The rows number the symbols from 1 and the drawings count from 0, so 1 picks the circle
        // and 4 the apple.
        for (std::size_t i = 0; i < line.symbols.size(); ++i)
            symbols[std::size_t(rows[l][i] - 1)]->render(&painter, line.symbols[i]);
        painter.drawText(line.number, Qt::AlignRight | Qt::AlignVCenter, QString::number(l + 1));
    }

    painter.setFont(footerFont);
    painter.setPen(footerColour);
    painter.drawText(layout.footer, Qt::AlignCenter, footer);
}

} // namespace

bool writeChartPdf(const QString &pdfPath, QPageSize::PageSizeId paper,
                   const std::array<QString, 4> &svgPaths, QString *error)
{
    const std::optional<SymbolDrawings> symbols = readSymbolDrawings(svgPaths, error);
    if (!symbols)
        return false;
    const std::optional<QFont> numberFont = printFont(numberPointSize, error);
    if (!numberFont)
        return false;
    const std::optional<QFont> footerFont = printFont(footerPointSize, error);
    if (!footerFont)
        return false;

    PrintablePdf pdf(QStringLiteral("Pikto practice chart"), paper);
    if (!pdf.begin())
        return fail(error, QStringLiteral("Cannot write %1.").arg(pdfPath));

    // One layout serves all the sheets, and its line count is passed on so that rows and lines
    // agree. Symbols start at 14 mm and shrink by 0.8 while their stroke, 28/338 of the size, is
    // at least 0.25 mm: the seventh line still has 0.30 mm, an eighth would have 0.24 mm, so each
    // sheet gets 7 lines.
    const ChartLayout layout = chartLayout(pdf.pageSize());
    const std::vector<ChartSheet> sheets =
        chartSheets(sheetCount, int(layout.lines.size()), chartSeed);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // The first sheet uses the page that is ready after begin(), so three sheets need two new
        // pages and no blank one is left over.
        if (s > 0)
            pdf.newPage();
        drawSheet(pdf.painter(), layout, sheets[s], *symbols, *numberFont, *footerFont);
    }
    if (!pdf.save(pdfPath))
        return fail(error, QStringLiteral("Cannot write %1.").arg(pdfPath));
    return true;
}
