// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstpaintnotifier.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintNotifier::FirstPaintNotifier(QWidget *window) : QObject(window), window(window)
{
    window->installEventFilter(this);
}

bool FirstPaintNotifier::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Paint) {
        window->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            emit painted();
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}
