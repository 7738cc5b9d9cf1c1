// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Keeps one control standing on top of a sibling, centred on it: whenever the
// sibling moves, changes size or is shown, the follower's bottom edge is put on
// the sibling's top edge and the two horizontal centres together.
class AboveAnchor : public QObject
{
    Q_OBJECT

public:
    AboveAnchor(QWidget *follower, QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *follower;
    QWidget *target;
};
