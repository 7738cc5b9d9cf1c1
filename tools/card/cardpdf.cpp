// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cardpdf.h"

#include "cardlayout.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>

namespace {

// One PDF unit per point, so that the layout's points need no conversion.
constexpr int pointsPerInch = 72;
const QColor cutLineColour(176, 176, 176);
constexpr qreal cutLineWidth = 0.5;
const QColor captionColour(64, 64, 64);
constexpr qreal captionPointSize = 9;
const QString caption =
    QStringLiteral("Pikto card \u2014 print at 100 % scale, cut along the lines if you like");

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Qt stamps the document with the time of writing. The card goes without a
// date, so that the same sources always give the same bytes; spaces take the
// date's place, which keeps every offset in the cross-reference table right.
void dropCreationDate(QByteArray &pdf)
{
    const qsizetype start = pdf.indexOf("/CreationDate (");
    if (start < 0)
        return;
    const qsizetype end = pdf.indexOf(')', start);
    std::fill(pdf.begin() + start, pdf.begin() + end + 1, ' ');
}

} // namespace

bool writeCardPdf(const QString &pdfPath, QPageSize::PageSizeId paper,
                  const std::array<QString, 4> &svgPaths, QString *error)
{
    // Every source is read before the PDF is opened, so that a broken source
    // leaves no half-written card behind.
    std::array<std::unique_ptr<QSvgRenderer>, 4> symbols;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        symbols[i] = std::make_unique<QSvgRenderer>();
        if (!symbols[i]->load(svgPaths[i]) || !symbols[i]->isValid())
            return fail(error, QStringLiteral("%1 is not a readable SVG image.").arg(svgPaths[i]));
    }

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(QStringLiteral("Pikto card"));
    writer.setCreator(QStringLiteral("Pikto"));
    writer.setResolution(pointsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));

    QPainter painter;
    if (!painter.begin(&writer))
        return fail(error, QStringLiteral("Cannot draw the card for %1.").arg(pdfPath));
    painter.setRenderHint(QPainter::Antialiasing);

    const CardLayout layout = cardLayout(writer.pageLayout().fullRect(QPageLayout::Point).size());
    for (std::size_t i = 0; i < symbols.size(); ++i)
        symbols[i]->render(&painter, layout.symbols[i]);

    painter.setPen(QPen(cutLineColour, cutLineWidth));
    painter.drawLine(layout.verticalCut);
    painter.drawLine(layout.horizontalCut);

    QFont font = painter.font();
    font.setPointSizeF(captionPointSize);
    painter.setFont(font);
    painter.setPen(captionColour);
    painter.drawText(layout.caption, Qt::AlignCenter, caption);

    if (!painter.end())
        return fail(error, QStringLiteral("Cannot finish %1.").arg(pdfPath));

    dropCreationDate(pdf.buffer());
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf.buffer()) != pdf.size() ||
        !file.commit())
        return fail(error, QStringLiteral("Cannot write %1.").arg(pdfPath));
    return true;
}
