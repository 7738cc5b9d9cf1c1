// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A filled shape drawn with a one-pixel pen: a rectangle covering the whole
// bounds, or a triangle pointing up with its apex at ((W - 1) div 2, 0) and
// its base along the bottom pixel row. It takes pointer events over its whole
// rectangle, the blank corners of the triangle included.
class ShapeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    enum Shape
    {
        Rectangle,
        Triangle
    };
    Q_ENUM(Shape)

    explicit ShapeWidget(QWidget *parent = nullptr);

    Shape shape() const { return kind; }
    void setShape(Shape shape);
    QColor penColor() const { return pen; }
    void setPenColor(const QColor &color);
    QColor brushColor() const { return brush; }
    void setBrushColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape kind = Rectangle;
    QColor pen = Qt::black;
    QColor brush = Qt::white;
};
