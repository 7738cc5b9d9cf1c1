// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolworker.h"

#include <QDir>
#include <QHash>
#include <QImageReader>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace symbolworker {

namespace {

std::mutex mutex;
std::condition_variable_any changed;
// Guarded by the mutex while the thread runs; the thread leaves the decoded
// pictures alone once it has said that it is done with them.
bool decodingDone = false;
QHash<QString, SymbolPicture> decoded;
QSize aheadSize;
// Written by the thread, read once it has ended.
QHash<qint64, QImage> scaledAhead;
std::jthread worker;

// A reader of a PNG file that is told so. Left to find out what a file holds,
// Qt asks every image format plugin first, and loads them all to ask.
class PngReader : public QImageReader
{
public:
    explicit PngReader(const QString &path) : QImageReader(path, "png")
    {
        setAutoDetectImageFormat(false);
    }
};

void work(std::stop_token stop, const QString &folder)
{
    // One buffer, which the reader fills again for each picture and which
    // the stretching reuses: a decoded picture takes four times the memory
    // of what is kept of it.
    QImage buffer;
    QHash<QString, SymbolPicture> pictures;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        if (PngReader(file.filePath()).read(&buffer))
            pictures.insert(file.filePath(), SymbolPicture(buffer));
    QSize size;
    {
        std::unique_lock lock(mutex);
        decoded = pictures;
        decodingDone = true;
        changed.notify_all();
        if (!changed.wait(lock, stop, [] { return aheadSize.isValid(); }))
            return;
        size = aheadSize;
    }
    for (const SymbolPicture &picture : std::as_const(pictures))
        scaledAhead.insert(picture.cacheKey(), picture.scaled(size, buffer));
}

} // namespace

void start(const QString &folder) { worker = std::jthread(work, folder); }

SymbolPicture take(const QString &path)
{
    if (worker.joinable()) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [] { return decodingDone; });
    }
    if (SymbolPicture picture = decoded.take(path); !picture.isNull())
        return picture;
    QImage image;
    PngReader(path).read(&image);
    return SymbolPicture(image);
}

void scaleAhead(const QSize &size)
{
    if (!worker.joinable())
        return;
    const std::lock_guard lock(mutex);
    if (!aheadSize.isValid())
        aheadSize = size;
    changed.notify_all();
}

QPixmap scaled(const SymbolPicture &picture, const QSize &size)
{
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
    if (size == aheadSize)
        if (const QImage image = scaledAhead.take(picture.cacheKey()); !image.isNull())
            return QPixmap::fromImage(image);
    QImage scratch;
    return QPixmap::fromImage(picture.scaled(size, scratch));
}

} // namespace symbolworker
