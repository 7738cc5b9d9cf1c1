#include "shapewidget.h"

#include <QPainter>
#include <QPolygon>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent) {}

void ShapeWidget::setShape(Shape shape)
{
    kind = shape;
    update();
}

void ShapeWidget::setPenColor(const QColor &color)
{
    pen = color;
    update();
}

void ShapeWidget::setBrushColor(const QColor &color)
{
    brush = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(pen, 1));
    painter.setBrush(brush);
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (kind == Triangle)
        painter.drawPolygon(QPolygon({{right / 2, 0}, {right, bottom}, {0, bottom}}));
    else
        painter.drawRect(0, 0, right, bottom);
}
