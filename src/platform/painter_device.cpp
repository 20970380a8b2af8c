/*
 * Draws a print device's output with a QPainter on a Qt paged device, taking positions and sizes
 * in millimetres and converting them with the device's logical resolution. The painter begins
 * lazily: every drawing call and newPage go through start(), which asks the subclass's
 * beforeStart() and then sets font, pen and brush. Text is measured on a copy of the font at a
 * fixed reference pixel size and scaled to millimetres. Once endDocument() has run, no document
 * can start again, and the generic error texts do not overwrite a reason already set.
 */
#include "platform/painter_device.h"

#include <QPagedPaintDevice>
#include <QPen>

namespace {
constexpr double MillimetresPerInch = 25.4;
constexpr double PointsPerInch = 72;
// Texts are measured at this pixel size and scaled: the device rounds a font to whole pixels
// (8 points at 600 dpi become 67 instead of 66.7 pixels), which would make every text half a
// per cent wider than on paper and cut a date that just fits its column.
constexpr int ReferencePixels = 1000;
} // namespace

PainterDevice::PainterDevice(QPagedPaintDevice& device) : device_(device) {}

PainterDevice::~PainterDevice()
{
    if (painter_.isActive())
        painter_.end();
}

QSizeF PainterDevice::printableSize() const
{
    return device_.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

void PainterDevice::setFont(const PrintFont& font)
{
    // Skipped only when the font is unchanged and a Qt font with a family has already been built.
    if (font == font_ && !qtFont_.family().isEmpty())
        return;
    font_ = font;
    qtFont_ = QFont(font.name);
    qtFont_.setPointSize(font.pointSize);
    qtFont_.setBold(font.bold);
    qtFont_.setItalic(font.italic);
    // Design widths, as on paper: hinted widths are rounded per glyph and add up.
    qtFont_.setHintingPreference(QFont::PreferNoHinting);
    QFont reference = qtFont_;
    reference.setPixelSize(ReferencePixels);
    metrics_ = QFontMetricsF(reference);
    // A point is 1/72 inch: 8 points are 8 / 72 * 25.4 = 2.822 mm, spread over 1000 reference
    // pixels, so 0.002822 mm per reference pixel.
    millimetresPerReferencePixel_ =
        font.pointSize / PointsPerInch * MillimetresPerInch / ReferencePixels;
    // Outside a document, start() applies the font when the painter begins; inside one, it applies
    // at once.
    if (painter_.isActive())
        painter_.setFont(qtFont_);
}

QSizeF PainterDevice::textSize(const QString& text) const
{
    // Width and line height both come from the reference-size metrics and are scaled by the same
    // factor, so both are in millimetres.
    return {metrics_.horizontalAdvance(text) * millimetresPerReferencePixel_,
            metrics_.lineSpacing() * millimetresPerReferencePixel_};
}

void PainterDevice::setLineWidth(int devicePixels)
{
    lineWidth_ = devicePixels;
    if (painter_.isActive())
        painter_.setPen(QPen(Qt::black, lineWidth_));
}

double PainterDevice::toPixels(double millimetres) const
{
    // The horizontal resolution serves both axes; at 600 dpi, 25.4 mm become 600 pixels.
    return millimetres * device_.logicalDpiX() / MillimetresPerInch;
}

QPointF PainterDevice::toPixels(QPointF millimetres) const
{
    return {toPixels(millimetres.x()), toPixels(millimetres.y())};
}

bool PainterDevice::start()
{
    if (painter_.isActive())
        return true;
    // Beginning the painter again would open a second document on the same device, so drawing
    // after the end is refused.
    if (ended_) {
        error_ = QStringLiteral("the document has already ended");
        return false;
    }
    if (!beforeStart())
        return false;
    // A reason set earlier, for instance by a subclass through setError, is kept; the generic text
    // is used only when none was set.
    if (!painter_.begin(&device_)) {
        if (error_.isEmpty())
            error_ = QStringLiteral("the document could not be started");
        return false;
    }
    painter_.setFont(qtFont_);
    painter_.setPen(QPen(Qt::black, lineWidth_));
    painter_.setBrush(Qt::NoBrush);
    return true;
}

bool PainterDevice::drawText(QPointF topLeft, const QString& text)
{
    if (!start())
        return false;
    // QPainter places the text's baseline at the given point, so the ascent is added to turn the
    // top left corner into that baseline.
    const double ascent = metrics_.ascent() * millimetresPerReferencePixel_;
    painter_.drawText(toPixels(QPointF(topLeft.x(), topLeft.y() + ascent)), text);
    return true;
}

bool PainterDevice::drawLine(QPointF from, QPointF to)
{
    if (!start())
        return false;
    painter_.drawLine(toPixels(from), toPixels(to));
    return true;
}

bool PainterDevice::drawRect(const QRectF& rect)
{
    if (!start())
        return false;
    painter_.drawRect(QRectF(toPixels(rect.topLeft()), toPixels(rect.bottomRight())));
    return true;
}

bool PainterDevice::newPage()
{
    if (!start())
        return false;
    // A failed state reported by deviceFailed() counts as well, so a printer can report a failure
    // that newPage itself did not.
    if (!device_.newPage() || deviceFailed()) {
        if (error_.isEmpty())
            error_ = QStringLiteral("no new page could be started");
        return false;
    }
    return true;
}

bool PainterDevice::endDocument()
{
    if (!painter_.isActive())
        return true; // nothing drawn, or already ended
    // Marked before end() so that even a failed end cannot be followed by a new document.
    ended_ = true;
    if (!painter_.end() || deviceFailed()) {
        if (error_.isEmpty())
            error_ = QStringLiteral("the document could not be completed");
        return false;
    }
    return true;
}
