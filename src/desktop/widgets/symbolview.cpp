// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbolview.h"

#include "symbolloader.h"

#include <QPainter>
#include <QPixmapCache>

SymbolView::SymbolView(QWidget *parent) : QWidget(parent) {}

void SymbolView::setPicture(const SymbolPicture &picture)
{
    source = picture;
    update();
}

void SymbolView::paintEvent(QPaintEvent *)
{
    if (source.isNull() || width() <= 0 || height() <= 0)
        return;
    const QString key =
        QStringLiteral("symbol-%1-%2x%3").arg(source.cacheKey()).arg(width()).arg(height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        QImage scratch;
        scaled = scaledAheadBy ? scaledAheadBy->scaled(source, size())
                               : QPixmap::fromImage(source.scaled(size(), scratch));
        QPixmapCache::insert(key, scaled);
    }
    QPainter(this).drawPixmap(0, 0, scaled);
}

void SymbolView::enterEvent(QEnterEvent *) { emit entered(); }
