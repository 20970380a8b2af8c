/*
 * Paints the main window's picture at the requested pixel size: a vertical gradient background, an
 * instrument case with a lit display and four keys, a grey test object with four rings, two curved
 * leads between them, and a title along the bottom. Positions and sizes are fractions of width and
 * height, so the drawing scales with the label it fills. Only pen widths, corner radii, the ring
 * overhang and the minimum font sizes are fixed in pixels.
 */
#include "shell/main_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap mainPicture(int width, int height)
{
    // The pixmap is not cleared first, because the gradient fill over the whole rectangle covers
    // every pixel.
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(232, 238, 244));
    sky.setColorAt(1, QColor(196, 208, 220));
    p.fillRect(pixmap.rect(), sky);

    // The instrument: a case with its display and keys.
    const QRectF body(width * 0.12, height * 0.22, width * 0.42, height * 0.5);
    p.setPen(QPen(QColor(40, 48, 56), 2));
    p.setBrush(QColor(238, 168, 32));
    p.drawRoundedRect(body, 14, 14);
    const QRectF display(body.left() + body.width() * 0.1, body.top() + body.height() * 0.12,
                         body.width() * 0.8, body.height() * 0.34);
    p.setBrush(QColor(24, 40, 28));
    p.drawRoundedRect(display, 6, 6);
    QFont digits(QStringLiteral("DejaVu Sans Mono"));
    // Digits are half the display's height, with a minimum of 10 pixels. For example, a 600×400
    // picture gives a body 200 high, a display 68 high and a 34-pixel font.
    digits.setPixelSize(qMax(10, int(display.height() * 0.5)));
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(96, 255, 128));
    p.drawText(display, Qt::AlignCenter, QStringLiteral("1.675 mΩ"));
    // The outline pen is set again because the display text left the pen green.
    p.setPen(QPen(QColor(40, 48, 56), 2));
    for (int i = 0; i < 4; ++i) {
        const double keyWidth = body.width() * 0.15;
        // Each key starts a key width (15% of the body) plus a 6.7% gap after the one before,
        // beginning at the display's left edge. Four keys therefore span 4×15% + 3×6.7% ≈ 80% of
        // the body, the display's width.
        const QRectF key(display.left() + i * (keyWidth + body.width() * 0.067),
                         body.top() + body.height() * 0.62, keyWidth, body.height() * 0.18);
        // The first key is red and the other three are grey.
        p.setBrush(i == 0 ? QColor(200, 40, 40) : QColor(70, 80, 90));
        p.drawRoundedRect(key, 4, 4);
    }

    // The test object (a breaker pole) and the current leads to it.
    const QRectF breaker(width * 0.7, height * 0.18, width * 0.14, height * 0.62);
    p.setBrush(QColor(110, 120, 130));
    p.drawRoundedRect(breaker, 8, 8);
    p.setBrush(QColor(210, 214, 220));
    // Each ring reaches 6 pixels past both sides of the pole. Rings sit at 20%, 38%, 56% and 74%
    // of its height and are each 8% tall.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QRectF(breaker.left() - 6,
                             breaker.top() + breaker.height() * (0.2 + i * 0.18),
                             breaker.width() + 12, breaker.height() * 0.08));
    const QColor leads[] = {QColor(200, 30, 30), QColor(20, 20, 20)};
    for (int i = 0; i < 2; ++i) {
        QPainterPath lead;
        const QPointF from(body.right(), body.top() + body.height() * (0.3 + 0.4 * i));
        // Lead i leaves the case's right edge at 30% or 70% of its height and meets the pole's
        // left edge at 8% or 92% of its height, so the red lead ends at the top and the black lead
        // at the bottom.
        const QPointF to(breaker.left(), breaker.top() + breaker.height() * (0.08 + 0.84 * i));
        lead.moveTo(from);
        // Both control points lie 8% of the picture width out from the ends along the horizontal,
        // so each lead leaves and arrives level, in a smooth S.
        lead.cubicTo(from + QPointF(width * 0.08, 0), to - QPointF(width * 0.08, 0), to);
        p.setPen(QPen(leads[i], 4, Qt::SolidLine, Qt::RoundCap));
        // With no brush, the open curve is not filled with the brush left from the rings.
        p.setBrush(Qt::NoBrush);
        p.drawPath(lead);
    }

    QFont title(QStringLiteral("DejaVu Sans"));
    // The title is a fourteenth of the picture height, at least 12 pixels, centred in the band
    // from 80% to 98% of the height.
    title.setPixelSize(qMax(12, height / 14));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(40, 48, 56));
    p.drawText(QRectF(0, height * 0.8, width, height * 0.18), Qt::AlignCenter,
               QStringLiteral("ZA Dud · VO-ZAze"));
    return pixmap;
}
