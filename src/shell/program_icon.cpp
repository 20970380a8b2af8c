/*
 * Draws the instrument icon as vector shapes on a 64-unit square and scales it to each pixel size.
 * The sizes from 16 to 256 are bundled into one QIcon, which holds a pixmap per size.
 */
#include "shell/program_icon.h"

#include <QPainter>
#include <QPixmap>

static QPixmap instrumentAt(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 64 keeps every coordinate below in the 64-unit grid. At 16 pixels, one
    // unit is a quarter pixel.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(QColor(40, 48, 56), 2));
    p.setBrush(QColor(238, 168, 32));
    p.drawRoundedRect(QRectF(4, 8, 56, 48), 7, 7);
    p.setBrush(QColor(24, 40, 28));
    p.drawRoundedRect(QRectF(10, 14, 44, 20), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 255, 128));
    p.drawRect(QRectF(16, 22, 32, 5));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(10, 40, 10, 9), 2, 2);
    p.setBrush(QColor(70, 80, 90));
    p.drawRoundedRect(QRectF(24, 40, 10, 9), 2, 2);
    p.drawRoundedRect(QRectF(38, 40, 10, 9), 2, 2);
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(instrumentAt(size));
    return icon;
}
