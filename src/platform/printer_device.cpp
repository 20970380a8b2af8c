/*
 * Prints through a QPrinter at the shared resolution, on the named printer or on the system
 * default when no name is given. Before the first drawing it checks that Qt really selected that
 * printer and that it is valid, and a printer in the error state counts as a failed device.
 */
#include "platform/printer_device.h"

#include <QPrinterInfo>

PrinterDevice::PrinterDevice(const QString& printerName, const QString& documentName)
    : PainterDevice(printer_), printer_(QPrinter::HighResolution),
      name_(printerName.isEmpty() ? defaultPrinter() : printerName)
{
    // name_ is empty when no name was given and the system has no default; beforeStart() then
    // refuses to start.
    printer_.setPrinterName(name_);
    printer_.setResolution(Resolution);
    printer_.setDocName(documentName);
}

PrinterDevice::~PrinterDevice()
{
    // A document that was drawn on but not ended by the caller is still ended here; when nothing
    // was drawn this does nothing.
    endDocument();
}

void PrinterDevice::setOrientation(PageOrientation orientation)
{
    printer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

bool PrinterDevice::beforeStart()
{
    // Qt falls back to a PDF file for a name it does not know.
    if (name_.isEmpty() || printer_.printerName() != name_ || !printer_.isValid()) {
        // The text names the requested or default printer in quotes; the document does not start,
        // so nothing reaches the spooler.
        setError(QStringLiteral("the printer \"%1\" is not available").arg(name_));
        return false;
    }
    return true;
}

bool PrinterDevice::deviceFailed() const
{
    return printer_.printerState() == QPrinter::Error;
}

QStringList PrinterDevice::installedPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

QString PrinterDevice::defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

InstalledPrinters InstalledPrinters::ofSystem()
{
    return {PrinterDevice::installedPrinters(), PrinterDevice::defaultPrinter()};
}
