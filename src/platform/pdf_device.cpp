/*
 * Sets up a PDF writer that writes into an in-memory buffer, with the shared resolution, the
 * title, the program as creator and a page of the locale's size with an equal border on every
 * side. The destructor ends the document.
 */
#include "platform/pdf_device.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>

namespace {
// Like the unprintable border of an office printer, so a PDF and a printout look alike.
constexpr double BorderMillimetres = 5.0;
} // namespace

// The base class only binds a reference to writer_, which is built after it; the writer is first
// used when drawing starts.
PdfDevice::PdfDevice(const QString& title) : PainterDevice(writer_), writer_(&buffer_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(Resolution);
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("ZA Dud"));
    const QPageSize size(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    writer_.setPageLayout(QPageLayout(
        size, QPageLayout::Portrait,
        QMarginsF(BorderMillimetres, BorderMillimetres, BorderMillimetres, BorderMillimetres),
        QPageLayout::Millimeter));
}

PdfDevice::~PdfDevice()
{
    endDocument();
}

void PdfDevice::setOrientation(PageOrientation orientation)
{
    writer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
}
