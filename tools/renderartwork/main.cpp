// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// renderartwork <in.svg> <size> <out.png>
//
// Renders a picture of the program's artwork from its SVG source into a PNG
// of size x size pixels: 8 bits per channel, red, green, blue and alpha, not
// interlaced, on an opaque white field. The artwork is black on white, so
// every pixel is written as a grey (red, green and blue equal); should a
// source hold a colour, it is written as its grey.

#include "svgimage.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int maxSize = 8192;

int failWith(const QString &message)
{
    QTextStream(stderr) << "renderartwork: " << message << '\n';
    return 1;
}

void makeGrey(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The tool shows no window; it only needs fonts and painting, which the
    // offscreen platform provides without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 4)
        return failWith(QStringLiteral("Usage: renderartwork <in.svg> <size> <out.png>\n"
                                       "Renders the SVG into a PNG of size x size pixels."));
    const QString svgPath = args.at(1);
    const QString pngPath = args.at(3);

    bool isNumber = false;
    const int size = args.at(2).toInt(&isNumber);
    if (!isNumber || size < 1 || size > maxSize)
        return failWith(QStringLiteral("The size \"%1\" is not a whole number from 1 to %2.")
                            .arg(args.at(2))
                            .arg(maxSize));

    QString error;
    QImage image = renderSvgImage(svgPath, QSize(size, size), Qt::white, &error);
    if (image.isNull())
        return failWith(error);
    makeGrey(image);

    const QFileInfo out(pngPath);
    if (!QDir().mkpath(out.absolutePath()))
        return failWith(QStringLiteral("Cannot create the folder %1.").arg(out.absolutePath()));
    QImageWriter writer(pngPath, "png");
    // zlib's fastest level (Qt maps quality 80 to it): the program decodes
    // its pictures before its window first shows, and a lightly compressed
    // stream inflates faster, for a few kilobytes more in the executable.
    writer.setQuality(80);
    if (!writer.write(image))
        return failWith(QStringLiteral("Cannot write %1: %2").arg(pngPath, writer.errorString()));
    return 0;
}
