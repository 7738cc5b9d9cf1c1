// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboveanchor.h"

#include "rowmath.h"

#include <QEvent>
#include <QWidget>

AboveAnchor::AboveAnchor(QWidget *follower, QWidget *target)
    : QObject(target), follower(follower), target(target)
{
    target->installEventFilter(this);
    follow();
}

bool AboveAnchor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == target &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
        follow();
    return QObject::eventFilter(watched, event);
}

void AboveAnchor::follow()
{
    follower->move(rowmath::anchorLeft(target->x(), target->width(), follower->width()),
                   rowmath::anchorTop(target->y(), follower->height()));
}
