// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartlayout.h"

namespace {

constexpr qreal pointsPerMillimetre = 72 / 25.4;
// Half an inch keeps clear of what printers cannot print.
constexpr qreal margin = 36;
constexpr qreal numberColumnWidth = 24;
constexpr qreal numberHeight = 14;
// Two lines of small print, English and Polish.
constexpr qreal footerHeight = 24;
constexpr qreal footerGap = 12;

constexpr qreal firstSymbolSize = 14 * pointsPerMillimetre;
constexpr qreal shrink = 0.8;
// The outline of every symbol is 28 units wide on its 338-unit square.
constexpr qreal strokeShare = 28.0 / 338;
// A quarter millimetre is three dots of a 300 dpi printer: any smaller and
// the outline frays or drops out.
constexpr qreal thinnestStroke = 0.25 * pointsPerMillimetre;
// White space under a line, in its own symbol size: plenty, so that the
// child's eye finds one line at a time.
constexpr qreal lineGapShare = 2.5;

} // namespace

ChartLayout chartLayout(QSizeF page)
{
    std::vector<qreal> sizes;
    for (qreal size = firstSymbolSize; size * strokeShare >= thinnestStroke; size *= shrink)
        sizes.push_back(size);

    qreal height = 0;
    for (qreal size : sizes)
        height += size + lineGapShare * size;
    height -= lineGapShare * sizes.back();

    ChartLayout layout;
    layout.footer = QRectF(margin, page.height() - margin - footerHeight, page.width() - 2 * margin,
                           footerHeight);
    const qreal room = layout.footer.top() - footerGap - margin;
    qreal top = margin + (room - height) / 2;
    for (qreal size : sizes) {
        ChartLine line;
        const qreal left = (page.width() - 11 * size) / 2;
        for (std::size_t i = 0; i < line.symbols.size(); ++i)
            line.symbols[i] = QRectF(left + 2 * size * qreal(i), top, size, size);
        line.number =
            QRectF(margin, top + (size - numberHeight) / 2, numberColumnWidth, numberHeight);
        layout.lines.push_back(line);
        top += size + lineGapShare * size;
    }
    return layout;
}
