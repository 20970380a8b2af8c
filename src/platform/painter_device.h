#pragma once

#include "platform/print_device.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

class QPagedPaintDevice;

// The drawing of a print device on a Qt paged paint device (a printer or a PDF writer): converts
// millimetres into device pixels and keeps the painter for the document's life.
class PainterDevice : public PrintDevice {
public:
    // Device pixels per inch that the devices are set to; line widths count in these.
    static constexpr int Resolution = 600;

    QSizeF printableSize() const override;
    void setFont(const PrintFont& font) override;
    PrintFont font() const override { return font_; }
    QSizeF textSize(const QString& text) const override;
    void setLineWidth(int devicePixels) override;
    bool drawText(QPointF topLeft, const QString& text) override;
    bool drawLine(QPointF from, QPointF to) override;
    bool drawRect(const QRectF& rect) override;
    bool newPage() override;
    bool endDocument() override;
    QString errorText() const override { return error_; }

protected:
    explicit PainterDevice(QPagedPaintDevice& device);
    ~PainterDevice() override;

    // Called once before the first drawing; false with error set when the document cannot start.
    virtual bool beforeStart() { return true; }
    // Whether the device still works after a new page or the end (a printer may fail there).
    virtual bool deviceFailed() const { return false; }
    void setError(const QString& error) { error_ = error; }
    bool started() const { return painter_.isActive(); }

private:
    bool start();
    double toPixels(double millimetres) const;
    QPointF toPixels(QPointF millimetres) const;

    QPagedPaintDevice& device_;
    QPainter painter_;
    PrintFont font_;
    QFont qtFont_;
    QFontMetricsF metrics_{QFont()}; // of the font at a reference size
    double millimetresPerReferencePixel_ = 0;
    int lineWidth_ = 1;
    bool ended_ = false;
    QString error_;
};
