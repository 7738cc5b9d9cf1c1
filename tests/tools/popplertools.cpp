// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popplertools.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs Poppler's command-line programs as child processes and turns what they print or write into
// values a test can compare. runTool blocks until the program ends. readPdfInfo and pdfPageText
// work from its standard output, while renderPdfPages collects image files from a temporary
// directory. No state is kept between calls, so they can come in any order.
struct ToolOutput
{
    // True only for a program that started, ended within QProcess's default wait of 30 seconds,
    // did not crash and returned exit code 0.
    bool ran = false;
    QString out;
    QString err;
};

ToolOutput runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolOutput output;
    output.ran = process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
                 process.exitCode() == 0;
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    return output;
}

} // namespace

PdfInfo readPdfInfo(const QString &pdfPath)
{
    const ToolOutput output = runTool(QStringLiteral(PIKTO_PDFINFO), {pdfPath});
    PdfInfo info;
    // Stored before the early returns, so the complaints reach the caller even when pdfinfo fails.
    info.complaints = output.err;
    if (!output.ran)
        return info;

    // The multiline option lets ^ and $ match at each line of the output, not just at its two
    // ends.
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(output.out);
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(output.out);
    // Both fields are filled or neither is: a missing page size also leaves pages at 0.
    if (!pages.hasMatch() || !size.hasMatch())
        return info;
    info.pages = pages.captured(1).toInt();
    // Rounding to whole points makes 595.28 x 841.89 into 595 x 842.
    info.points = QSize(qRound(size.captured(1).toDouble()), qRound(size.captured(2).toDouble()));
    return info;
}

QList<QImage> renderPdfPages(const QString &pdfPath, int dotsPerInch)
{
    // The directory and its images are deleted when this goes out of scope, so each page is loaded
    // into memory before the return.
    const QTemporaryDir dir;
    const QString prefix = QStringLiteral("page");
    const QStringList arguments{QStringLiteral("-gray"), QStringLiteral("-r"),
                                QString::number(dotsPerInch), pdfPath, dir.filePath(prefix)};
    if (!dir.isValid() || !runTool(QStringLiteral(PIKTO_PDFTOPPM), arguments).ran)
        return {};
    // pdftoppm numbers the files page-1.pgm, page-2.pgm... with as many digits
    // as the last page number needs, so their names sort in page order.
    QList<QImage> pages;
    const QDir folder(dir.path());
    for (const QString &name :
         folder.entryList({prefix + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name))
        pages << QImage(folder.filePath(name)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

QString pdfPageText(const QString &pdfPath, int page)
{
    // The same number as first and last page limits the output to that page; the closing "-" sends
    // the text to standard output.
    const QString number = QString::number(page);
    return runTool(QStringLiteral(PIKTO_PDFTOTEXT),
                   {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdfPath,
                    QStringLiteral("-")})
        .out;
}
