// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfsetup.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

// Prepares a PDF writer and starts a painter on it. The page layout is fixed first, and the page
// size is read back from that same layout.
constexpr int pointsPerInch = 72;

} // namespace

bool beginPrintablePdf(QPdfWriter &writer, QPainter &painter, const QString &title,
                       QPageSize::PageSizeId paper)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pikto"));
    writer.setResolution(pointsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));
    if (!painter.begin(&writer))
        return false;
    // Render hints belong to an active painter, so this has to follow begin.
    painter.setRenderHint(QPainter::Antialiasing);
    return true;
}

QSizeF pageSizeInPoints(const QPdfWriter &writer)
{
    return writer.pageLayout().fullRect(QPageLayout::Point).size();
}
