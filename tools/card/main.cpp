// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// card [--chart] <a4|letter> <out.pdf> <circle.svg> <square.svg> <house.svg> <apple.svg>
//
// Writes the printable card that the child holds: the four symbols from their
// SVG sources on one page of A4 or US Letter paper. With --chart it writes the
// practice chart instead, the sheets of shrinking lines that an adult holds up
// from a distance, from the same sources.

#include "cardpdf.h"
#include "chartpdf.h"

#include <QGuiApplication>
#include <QHash>
#include <QHashSeed>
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
    // QPdfWriter writes the fonts of a file in the order of a hash table; with
    // the seed fixed, that order, and so every byte, is the same in every run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments();
    const bool chart = args.size() > 1 && args.at(1) == QLatin1String("--chart");
    if (chart)
        args.removeAt(1);
    if (args.size() != 7 || !papers.contains(args.at(1)))
        return failWith(QStringLiteral(
            "Usage: card [--chart] <a4|letter> <out.pdf> <circle.svg> <square.svg> <house.svg> "
            "<apple.svg>\n"
            "Writes the card with the four symbols as a one-page PDF, or with --chart the practice "
            "chart."));

    const auto write = chart ? writeChartPdf : writeCardPdf;
    QString error;
    if (!write(args.at(2), papers.value(args.at(1)),
               {args.at(3), args.at(4), args.at(5), args.at(6)}, &error))
        return failWith(error);
    return 0;
}
