// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// A grey symbol picture, held at one byte a pixel: a quarter of the memory of
// the same picture in a pixmap. Copies share the pixels, as pixmaps do. Needs
// no application object, so it can be made on any thread.
class SymbolPicture
{
public:
    SymbolPicture() = default;
    // The picture in grey. The symbols are drawn on an opaque white field, so
    // their grey is what the white window shows of them.
    explicit SymbolPicture(const QImage &picture);
    // The picture in a PNG file, decoded into the buffer, which can be kept
    // from one call to the next.
    static SymbolPicture fromPng(const QString &path, QImage &buffer);

    bool isNull() const { return grey.isNull(); }
    QSize size() const { return grey.size(); }
    // The same for copies of one picture, different for any other.
    qint64 cacheKey() const { return grey.cacheKey(); }
    // The picture in the form a pixmap of it takes for drawing.
    QImage toImage() const;
    // The picture stretched smoothly to the size. Qt stretches smoothly only
    // pictures of 32 bits a pixel, so the picture is first spread out in the
    // scratch image, which can be kept from one call to the next.
    QImage scaled(const QSize &size, QImage &scratch) const;

private:
    QImage grey;
};
