// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printablepdf.h"

#include "undatedpdf.h"

namespace {

// Collects a PDF in memory and puts it on disk only at the end. The order is construct, begin,
// paint, then save.
constexpr int pointsPerInch = 72;

} // namespace

PrintablePdf::PrintablePdf(const QString &title, QPageSize::PageSizeId paper) : writer(&buffer)
{
    buffer.open(QIODevice::WriteOnly);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pikto"));
    writer.setResolution(pointsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));
}

bool PrintablePdf::begin()
{
    if (!painter_.begin(&writer))
        return false;
    painter_.setRenderHint(QPainter::Antialiasing);
    return true;
}

QSizeF PrintablePdf::pageSize() const
{
    return writer.pageLayout().fullRect(QPageLayout::Point).size();
}

bool PrintablePdf::save(const QString &path)
{
    // Ending the painter makes the writer complete the document, so the buffer is read only
    // afterwards; if that fails, nothing is saved.
    return painter_.end() && saveWithoutCreationDate(buffer.data(), path);
}
