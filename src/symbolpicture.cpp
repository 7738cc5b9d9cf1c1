// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolpicture.h"

#include <QImageReader>
#include <QPixmap>

SymbolPicture::SymbolPicture(const QImage &picture)
    : grey(picture.convertToFormat(QImage::Format_Grayscale8))
{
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
// spread out in the kept scratch, the start's peak memory is half a megabyte
// less.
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
