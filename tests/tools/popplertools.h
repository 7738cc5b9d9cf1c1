// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A PDF as Poppler's command-line tools read it: what a printer driver or a
// viewer makes of the file, not what the program that wrote it meant.

struct PdfInfo
{
    int pages = 0;
    // The first page's size in points, rounded.
    QSize points;
    // Whatever pdfinfo says on its error channel, such as a broken
    // cross-reference table; empty for a sound file.
    QString complaints;
};

// pdfinfo's reading of the file; pages 0 when it cannot parse it.
PdfInfo readPdfInfo(const QString &pdfPath);

// Every page rendered by pdftoppm in greys at the given resolution; empty when
// pdftoppm fails.
QList<QImage> renderPdfPages(const QString &pdfPath, int dotsPerInch);

// The text of one page (counted from 1) as pdftotext extracts it.
QString pdfPageText(const QString &pdfPath, int page);
