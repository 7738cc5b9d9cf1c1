// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// An image view that draws its picture stretched over its whole bounds, each
// axis on its own, with nothing behind or around it. Scaled pictures are kept
// in the application's pixmap cache, so a repaint, or another view showing the
// same picture at the same size, does not scale again.
class SymbolView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    explicit SymbolView(QWidget *parent = nullptr);

    const QPixmap &picture() const { return source; }
    void setPicture(const QPixmap &picture);

signals:
    // The pointer came onto the view.
    void entered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QPixmap source;
};
