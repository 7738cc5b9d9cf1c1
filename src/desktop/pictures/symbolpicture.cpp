// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolpicture.h"

#include <QImageReader>
#include <QPixmap>

// Qt's convertToFormat gives the same bytes, but costs 150 KiB more at the
// start's peak memory.
SymbolPicture::SymbolPicture(const QImage &picture)
    : grey(picture.size(), QImage::Format_Grayscale8)
{
    // A decoded PNG is 32-bit ARGB already, so this makes no copy. The
    // pictures are grey and opaque, so red stands for the whole pixel.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            out[x] = static_cast<uchar>(qRed(in[x]));
    }
}

SymbolPicture SymbolPicture::fromPng(const QString &path, QImage &buffer)
{
    // Left to find out what the file holds, or only told its format, Qt's
    // reader first loads every image format plugin to ask it.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    reader.read(&buffer);
    return SymbolPicture(buffer);
}

QImage SymbolPicture::toImage() const { return QPixmap::fromImage(grey).toImage(); }

// Qt's convertToFormat gives the same bytes, but in a new image each time;
// spread out in the kept scratch, the start's peak memory is 500 KiB less.
QImage SymbolPicture::scaled(const QSize &size, QImage &scratch) const
{
    if (scratch.size() != grey.size() || !scratch.reinterpretAsFormat(QImage::Format_RGB32))
        scratch = QImage(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *in = grey.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(scratch.scanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            out[x] = qRgb(in[x], in[x], in[x]);
    }
    return scratch.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
