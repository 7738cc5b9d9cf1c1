// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardpdf.h"

#include "cardlayout.h"
#include "printablepdf.h"
#include "printfont.h"
#include "symboldrawings.h"

#include <QPainter>

namespace {

const QColor cutLineColour(176, 176, 176);
constexpr qreal cutLineWidth = 0.5;
const QColor captionColour(64, 64, 64);
constexpr qreal captionPointSize = 9;
const QString caption =
    QStringLiteral("Pikto card \u2014 print at 100 % scale, cut along the lines if you like");

// Returns false in every case, so a caller can set the message and leave in a single return; with
// a null error the message is dropped.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool writeCardPdf(const QString &pdfPath, QPageSize::PageSizeId paper,
                  const std::array<QString, 4> &svgPaths, QString *error)
{
    // The drawings and the font are fetched before the PDF is begun, so a bad SVG ends the run
    // early. No message is set here, as error is handed down to both calls.
    const std::optional<SymbolDrawings> symbols = readSymbolDrawings(svgPaths, error);
    if (!symbols)
        return false;
    const std::optional<QFont> captionFont = printFont(captionPointSize, error);
    if (!captionFont)
        return false;

    PrintablePdf pdf(QStringLiteral("Pikto card"), paper);
    if (!pdf.begin())
        return fail(error, QStringLiteral("Cannot write %1.").arg(pdfPath));
    QPainter &painter = pdf.painter();

    // Drawing i goes to square i, so index 2 lands bottom left. On a page of 595 by 842 points a
    // cell is 261.5 wide and 376 high; the width decides, and the squares measure 261.5 - 24 =
    // 237.5 points.
    const CardLayout layout = cardLayout(pdf.pageSize());
    for (std::size_t i = 0; i < symbols->size(); ++i)
        (*symbols)[i]->render(&painter, layout.symbols[i]);

    painter.setPen(QPen(cutLineColour, cutLineWidth));
    painter.drawLine(layout.verticalCut);
    painter.drawLine(layout.horizontalCut);

    painter.setFont(*captionFont);
    painter.setPen(captionColour);
    painter.drawText(layout.caption, Qt::AlignCenter, caption);

    if (!pdf.save(pdfPath))
        return fail(error, QStringLiteral("Cannot write %1.").arg(pdfPath));
    return true;
}
