// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resizenotifier.h"

#include <QEvent>
#include <QWidget>

ResizeNotifier::ResizeNotifier(QWidget *window) : QObject(window), window(window)
{
    window->installEventFilter(this);
}

bool ResizeNotifier::eventFilter(QObject *watched, QEvent *event)
{
    const bool sizeMayHaveChanged =
        event->type() == QEvent::Resize || event->type() == QEvent::Show;
    if (watched == window && sizeMayHaveChanged && window->isVisible() && !window->isMinimized()) {
        const QSize frameSize = window->frameGeometry().size();
        const QSize clientSize = window->size();
        if (frameSize != lastFrameSize || clientSize != lastClientSize) {
            lastFrameSize = frameSize;
            lastClientSize = clientSize;
            emit resized();
        }
    }
    return QObject::eventFilter(watched, event);
}
