#pragma once

#include "platform/painter_device.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

// A PDF document drawn in memory: needs no printer and no widgets (an offscreen
// QGuiApplication is enough). The caller writes document() to a file when it is complete, so a
// failure never leaves half a PDF behind.
class PdfDevice final : public PainterDevice {
public:
    // The page size follows the user's measurement system: Letter in the US, else A4.
    explicit PdfDevice(const QString& title);
    ~PdfDevice() override;

    void setOrientation(PageOrientation orientation) override;
    // The complete file, after endDocument().
    QByteArray document() const { return buffer_.data(); }

private:
    QBuffer buffer_;
    QPdfWriter writer_;
};
