// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Reports once that a window has painted for the first time: in the event
// loop's next pass, after Qt has put the painted window on the screen, so that
// work which waits for the first paint does not delay it.
class FirstPaintNotifier : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintNotifier(QWidget *window);

signals:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
};
