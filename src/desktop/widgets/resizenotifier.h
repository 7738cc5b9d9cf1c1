// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Reports a top-level window's size changes the way the row wants them: only
// while the window is visible and not minimised, and only when its frame or
// client size differs from the one last reported. Qt itself also reports the
// size a window has while it is being shown, and repeats unchanged sizes; a
// window shown at the size it was created with gets no resize event at all, so
// showing counts as a change from "never reported".
class ResizeNotifier : public QObject
{
    Q_OBJECT

public:
    explicit ResizeNotifier(QWidget *window);

signals:
    void resized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    QSize lastFrameSize;
    QSize lastClientSize;
};
