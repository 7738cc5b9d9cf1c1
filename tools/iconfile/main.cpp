// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// iconfile renders an SVG picture into an icon file (.ico) with one image for
// each given size, or into a single PNG.

#include "icofile.h"
#include "svgimage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Turns the command line into a list of rendered images and writes them as one PNG or one icon
// file. Every size is checked and rendered before the output is opened, so a bad size or a broken
// source leaves an existing output file as it was.
constexpr int largestEdge = 256;

int failWith(const QString &message)
{
    QTextStream(stderr) << "iconfile: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Renders an SVG picture into an icon file with one image per size, largest "
        "listed first, or into a PNG file of one size.");
    parser.addHelpOption();
    const QCommandLineOption clearMask(
        "clear-mask", "Leave every AND mask bit clear; the alpha channel alone says what shows.");
    parser.addOption(clearMask);
    parser.addPositionalArgument("source", "The SVG picture.");
    parser.addPositionalArgument("output", "The .ico or .png file to write.");
    parser.addPositionalArgument("sizes", "Edge lengths in pixels, up to 256.", "<size>...");
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // showHelp ends the process with exit code 1, so the code below can rely on a source, an
    // output and at least one size.
    if (args.size() < 3)
        parser.showHelp(1);
    const QString output = args.at(1);
    // The match is case-sensitive; an output with any other ending gets icon data.
    const bool png = output.endsWith(".png");
    if (png && args.size() != 3)
        return failWith("a PNG file holds one size.");

    QList<QImage> images;
    // Images keep the order of the command line, which becomes their order in the icon's
    // directory; nothing is sorted here.
    for (const QString &sizeText : args.sliced(2)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size < 1 || size > largestEdge)
            return failWith(QString("the size \"%1\" is not a whole number from 1 to %2.")
                                .arg(sizeText)
                                .arg(largestEdge));
        QString error;
        // On the transparent background, pixels that the drawing leaves untouched keep alpha 0,
        // which AndMask::FromAlpha turns into set mask bits.
        images.append(renderSvgImage(args.at(0), QSize(size, size), Qt::transparent, &error));
        if (images.last().isNull())
            return failWith(error);
    }

    // The argument check above leaves exactly one image in this case.
    if (png)
        return images.first().save(output, "PNG") ? 0 : failWith("cannot write " + output);
    QFile file(output);
    const QByteArray contents =
        icoFile(images, parser.isSet(clearMask) ? AndMask::Clear : AndMask::FromAlpha);
    // A write that takes fewer bytes than given counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return failWith(QString("cannot write %1: %2").arg(output, file.errorString()));
    return 0;
}
