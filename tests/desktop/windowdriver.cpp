// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowdriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace windowdriver {

void click(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}

void moveTo(QWidget *window, QPoint position)
{
    QTest::mouseMove(window->windowHandle(), position);
}

void leave(QWidget *window)
{
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(window->windowHandle(), &left);
}

} // namespace windowdriver
