// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

// A printable sheet of Pikto's in the making: pages of the given paper,
// upright and without margins, one unit a point (1/72 inch) so that layouts
// in points need no conversion, drawn antialiased. It is drawn in memory and
// saved without the date of writing, so that the same drawing always gives
// the same bytes.
class PrintablePdf
{
public:
    PrintablePdf(const QString &title, QPageSize::PageSizeId paper);

    // False when drawing cannot begin.
    bool begin();
    QPainter &painter() { return painter_; }
    // The size of the pages in points.
    QSizeF pageSize() const;
    void newPage() { writer.newPage(); }
    // Ends the drawing and writes the file all at once; false, with nothing
    // written, when it cannot.
    bool save(const QString &path);

private:
    QBuffer buffer;
    QPdfWriter writer;
    QPainter painter_;
};
