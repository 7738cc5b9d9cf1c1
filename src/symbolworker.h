// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "symbolpicture.h"

#include <QPixmap>
#include <QString>

// The symbol pictures, decoded and stretched for the first paint on a thread
// of their own. Both are work that the main window's first paint would
// otherwise wait for on the main thread; begun once the application object
// exists, the decoding runs while the main window is made, and the stretching
// while the window system maps the window.
namespace symbolworker {

// Starts decoding every picture in the resource folder on another thread.
// Call once, on the main thread, once the application object exists (Qt
// takes the first thread that makes a Qt object for its main thread) and
// before any picture is taken.
void start(const QString &folder);

// The picture in the resource file: as the thread decoded it, once it has, or
// else decoded here. Each picture that the thread decoded is handed out once.
SymbolPicture take(const QString &path);

// Has the thread stretch every picture it decoded to the size, the size at
// which the first paint shows them. Only the first size given counts.
void scaleAhead(const QSize &size);

// The picture stretched to the size: as the thread stretched it, once it
// has, or else stretched here.
QPixmap scaled(const SymbolPicture &picture, const QSize &size);

} // namespace symbolworker
