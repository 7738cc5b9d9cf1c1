// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolpicture.h"

#include <QImageReader>
#include <QPixmap>

SymbolPicture::SymbolPicture(const QImage &picture)
    : grey(picture.size(), QImage::Format_Grayscale8)
{
    // A decoded PNG is 32-bit ARGB already, so this makes no copy. A
    // premultiplied pixel over white shows its colour plus the white that its
    // alpha leaves through, and the picture is grey, so red stands for all.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb premultiplied = qPremultiply(in[x]);
            out[x] = static_cast<uchar>(qRed(premultiplied) + 255 - qAlpha(premultiplied));
        }
    }
}

SymbolPicture SymbolPicture::fromPng(const QString &path)
{
    // Left to find out what the file holds, or only told its format, Qt's
    // reader first loads every image format plugin to ask it.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return SymbolPicture(reader.read());
}

QImage SymbolPicture::toImage() const { return QPixmap::fromImage(grey).toImage(); }

// Qt stretches smoothly only pictures of 32 bits a pixel.
QImage SymbolPicture::scaled(const QSize &size) const
{
    QImage spread(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *in = grey.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(spread.scanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            out[x] = qRgb(in[x], in[x], in[x]);
    }
    return spread.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
