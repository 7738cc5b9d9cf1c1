#include "symbolview.h"

#include <QPainter>

SymbolView::SymbolView(QWidget *parent) : QWidget(parent) {}

void SymbolView::setPicture(const QPixmap &picture)
{
    source = picture;
    scaled = QPixmap();
    update();
}

void SymbolView::paintEvent(QPaintEvent *)
{
    if (source.isNull() || width() <= 0 || height() <= 0)
        return;
    if (scaled.size() != size())
        scaled = source.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawPixmap(0, 0, scaled);
}

void SymbolView::enterEvent(QEnterEvent *) { emit entered(); }
