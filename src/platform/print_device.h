#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A font as the protocol asks for it: family name, size in points, bold, italic.
struct PrintFont {
    QString name;
    int pointSize = 8;
    bool bold = false;
    bool italic = false;

    bool operator==(const PrintFont&) const = default;
};

enum class PageOrientation { Portrait, Landscape };

// A page device the protocol is drawn on, in millimetres from the top left corner of the
// printable area. The same layout code draws on an installed printer, into a PDF file and, in
// tests, onto a recorder.
//
// The document starts with the first drawing on it. Drawing, a new page and the end of the
// document return false when the device failed (the document could not be started, the spooler
// refused it); errorText() then names the reason in the system's words.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // Before the document starts.
    virtual void setOrientation(PageOrientation orientation) = 0;
    // Width and height of the printable area.
    virtual QSizeF printableSize() const = 0;

    virtual void setFont(const PrintFont& font) = 0;
    virtual PrintFont font() const = 0;
    // Width of the text and the font's line height, in the current font.
    virtual QSizeF textSize(const QString& text) const = 0;
    // Pen width of lines and frames, in device pixels (1/600 inch).
    virtual void setLineWidth(int devicePixels) = 0;

    virtual bool drawText(QPointF topLeft, const QString& text) = 0;
    virtual bool drawLine(QPointF from, QPointF to) = 0;
    virtual bool drawRect(const QRectF& rect) = 0;
    virtual bool newPage() = 0;
    // Hands the document to the spooler (or closes the file). Nothing to do when nothing was
    // drawn, so a job that never started leaves no empty sheet.
    virtual bool endDocument() = 0;

    virtual QString errorText() const = 0;
};
