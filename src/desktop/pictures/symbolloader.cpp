// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolloader.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Decodes the pictures and hands them over, then stretches them once the size
// comes; an invalid size ends the work.
QHash<qint64, QImage> decodeAndStretch(std::promise<QHash<QString, SymbolPicture>> decoded,
                                       std::future<QSize> sizeAhead)
{
    // One buffer, which the reader fills again for each picture and which the
    // stretching reuses: a decoded picture takes four times the memory of what
    // is kept of it.
    QImage buffer;
    QHash<QString, SymbolPicture> pictures;
    for (const QFileInfo &file : QDir(QStringLiteral(":/symbols")).entryInfoList(QDir::Files))
        pictures.insert(file.filePath(), SymbolPicture::fromPng(file.filePath(), buffer));
    decoded.set_value(pictures);
    QHash<qint64, QImage> stretched;
    if (const QSize size = sizeAhead.get(); size.isValid())
        for (const SymbolPicture &picture : std::as_const(pictures))
            stretched.insert(picture.cacheKey(), picture.scaled(size, buffer));
    return stretched;
}

} // namespace

SymbolLoader::SymbolLoader()
{
    // Made first, the other core would make Qt's first objects, and Qt would
    // take it for the main thread: the application object only warns then.
    if (!QCoreApplication::instance())
        qFatal("SymbolLoader made before the application object: make the QApplication first, "
               "as Qt takes the first thread that makes a Qt object for its main thread.");
    std::promise<QHash<QString, SymbolPicture>> pictures;
    decoding = pictures.get_future();
    stretching = std::async(std::launch::async, decodeAndStretch, std::move(pictures),
                            sizeAhead.get_future());
}

SymbolLoader::~SymbolLoader()
{
    if (!stretchedSize.isValid())
        sizeAhead.set_value(QSize());
    if (stretching.valid())
        stretching.wait();
}

SymbolPicture SymbolLoader::picture(const QString &path)
{
    if (decoding.valid())
        decoded = decoding.get();
    if (const SymbolPicture picture = decoded.value(path); !picture.isNull())
        return picture;
    QImage buffer;
    return SymbolPicture::fromPng(path, buffer);
}

void SymbolLoader::scaleAhead(const QSize &size)
{
    if (stretchedSize.isValid() || !size.isValid())
        return;
    stretchedSize = size;
    sizeAhead.set_value(size);
}

QPixmap SymbolLoader::scaled(const SymbolPicture &picture, const QSize &size)
{
    if (stretching.valid() && stretchedSize.isValid())
        stretchedAhead = stretching.get();
    if (size == stretchedSize)
        if (const QImage image = stretchedAhead.take(picture.cacheKey()); !image.isNull())
            return QPixmap::fromImage(image);
    QImage scratch;
    return QPixmap::fromImage(picture.scaled(size, scratch));
}
