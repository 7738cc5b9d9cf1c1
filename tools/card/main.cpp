// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// card <a4|letter> <out.pdf> <circle.svg> <square.svg> <house.svg> <apple.svg>
//
// Writes the printable card that the child holds: the four symbols from their
// SVG sources on one page of A4 or US Letter paper.

#include "cardpdf.h"

#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

const QHash<QString, QPageSize::PageSizeId> papers = {
    {QStringLiteral("a4"), QPageSize::A4}, {QStringLiteral("letter"), QPageSize::Letter}};

int failWith(const QString &message)
{
    QTextStream(stderr) << "card: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The tool shows no window; it only needs fonts and painting, which the
    // offscreen platform provides without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt dates the PDF in local time, and the time zone changes the length of
    // that date. In UTC it has one length everywhere, so that the card, which
    // drops the date, comes out byte for byte the same in every time zone.
    qputenv("TZ", "UTC");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 7 || !papers.contains(args.at(1)))
        return failWith(QStringLiteral(
            "Usage: card <a4|letter> <out.pdf> <circle.svg> <square.svg> <house.svg> <apple.svg>\n"
            "Writes the card with the four symbols as a one-page PDF."));

    QString error;
    if (!writeCardPdf(args.at(2), papers.value(args.at(1)),
                      {args.at(3), args.at(4), args.at(5), args.at(6)}, &error))
        return failWith(error);
    return 0;
}
