// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowdriver.h"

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

} // namespace windowdriver
