// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolloader.h"

#include <QDir>

namespace {

QHash<QString, SymbolPicture> decodeFolder(const QString &folder)
{
    QHash<QString, SymbolPicture> pictures;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        pictures.insert(file.filePath(), SymbolPicture::fromPng(file.filePath()));
    return pictures;
}

QHash<qint64, QImage> stretchAll(const QHash<QString, SymbolPicture> &pictures, QSize size)
{
    QHash<qint64, QImage> stretched;
    for (const SymbolPicture &picture : pictures)
        stretched.insert(picture.cacheKey(), picture.scaled(size));
    return stretched;
}

} // namespace

SymbolLoader::SymbolLoader()
    : decoding(std::async(std::launch::async, decodeFolder, QStringLiteral(":/symbols")))
{
}

SymbolLoader::~SymbolLoader()
{
    if (decoding.valid())
        decoding.wait();
    if (stretching.valid())
        stretching.wait();
}

SymbolPicture SymbolLoader::picture(const QString &path)
{
    if (decoding.valid())
        decoded = decoding.get();
    if (const SymbolPicture picture = decoded.value(path); !picture.isNull())
        return picture;
    return SymbolPicture::fromPng(path);
}

void SymbolLoader::scaleAhead(const QSize &size)
{
    if (decoding.valid())
        decoded = decoding.get();
    if (stretching.valid())
        stretching.wait();
    aheadSize = size;
    stretchedAhead.clear();
    stretching = std::async(std::launch::async, stretchAll, decoded, size);
}

QPixmap SymbolLoader::scaled(const SymbolPicture &picture, const QSize &size)
{
    if (stretching.valid())
        stretchedAhead = stretching.get();
    if (size == aheadSize)
        if (const QImage image = stretchedAhead.take(picture.cacheKey()); !image.isNull())
            return QPixmap::fromImage(image);
    return QPixmap::fromImage(picture.scaled(size));
}
