// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPainter;
class QPdfWriter;

// Sets writer up for a printable sheet of Pikto's, titled as given: pages of
// the given paper, upright and without margins, one unit a point (1/72 inch),
// so that layouts in points need no conversion; then begins painter on it,
// antialiased. Returns false when the painter cannot begin, as when the file
// cannot be opened.
bool beginPrintablePdf(QPdfWriter &writer, QPainter &painter, const QString &title,
                       QPageSize::PageSizeId paper);

// The size of the writer's pages in points.
QSizeF pageSizeInPoints(const QPdfWriter &writer);
