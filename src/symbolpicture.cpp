// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolpicture.h"

#include <QImageReader>
#include <QPixmap>

SymbolPicture::SymbolPicture(const QImage &picture)
    : grey(picture.convertToFormat(QImage::Format_Grayscale8))
{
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
    return grey.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
