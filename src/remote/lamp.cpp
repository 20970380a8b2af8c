/*
 * Draws a fixed-size widget as a filled circle in one colour; setColor schedules a repaint only
 * when the colour really changes.
 */
#include "remote/lamp.h"

#include <QPainter>

Lamp::Lamp(const QString& name, QColor color, QWidget* parent) : QWidget(parent), color_(color)
{
    setObjectName(name);
    setFixedSize(sizeHint());
}

void Lamp::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(color_);
    // Insetting by 1.5 pixels keeps the 1-pixel outline inside the widget instead of clipped at
    // its edge.
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}
