// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "symbolpicture.h"

#include <QHash>
#include <QPixmap>
#include <QString>

#include <future>

// The symbol pictures, decoded and stretched for the main window's first paint
// on another core: work that the first paint would otherwise wait for on the
// main thread. The decoding runs while the main window is made, and the
// stretching while the window system maps it. Made once the application
// object exists, as Qt takes the first thread that makes a Qt object for its
// main thread: made before, it ends the program at once. It waits for the
// other core when it goes, which must be before the application object goes.
class SymbolLoader
{
public:
    // Starts decoding every picture in the resource folder of the symbols.
    SymbolLoader();
    ~SymbolLoader();
    SymbolLoader(const SymbolLoader &) = delete;
    SymbolLoader &operator=(const SymbolLoader &) = delete;

    // The picture in the file, once decoded; one outside the folder is decoded
    // here.
    SymbolPicture picture(const QString &path);
    // Has the other core stretch every picture to the size at which the first
    // paint shows them. It stretches for the first size given only.
    void scaleAhead(const QSize &size);
    // The picture stretched to the size: as stretched ahead, or else here. A
    // picture stretched ahead is handed out once, as its view keeps it.
    QPixmap scaled(const SymbolPicture &picture, const QSize &size);

private:
    // The size for the other core, given once: by scaleAhead, or as an empty
    // size that ends its work when the loader goes first.
    std::promise<QSize> sizeAhead;
    QSize stretchedSize;
    std::future<QHash<QString, SymbolPicture>> decoding;
    QHash<QString, SymbolPicture> decoded;
    // The other core's work, from the decoding to the stretched pictures.
    std::future<QHash<qint64, QImage>> stretching;
    QHash<qint64, QImage> stretchedAhead;
};
