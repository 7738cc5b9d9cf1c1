// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapewidget.h"

#include "rowmath.h"

#include <QPainter>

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

// The triangle is laid down row by row, so that its three corners are exactly
// the pixels named above; QPainter's own polygon leaves out the lower right one.
void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (kind == Rectangle || bottom <= 0) {
        painter.setPen(QPen(pen, 1));
        painter.setBrush(brush);
        painter.drawRect(0, 0, right, bottom);
        return;
    }
    const int apex = rowmath::apexLeft(width());
    for (int y = 0; y < bottom; ++y) {
        const int left = rowmath::roundHalfEven(apex - double(apex) * y / bottom);
        const int end = rowmath::roundHalfEven(apex + double(right - apex) * y / bottom);
        painter.fillRect(left + 1, y, end - left - 1, 1, brush);
        painter.fillRect(left, y, 1, 1, pen);
        painter.fillRect(end, y, 1, 1, pen);
    }
    painter.fillRect(0, bottom, right + 1, 1, pen);
}
