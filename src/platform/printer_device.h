#pragma once

#include "platform/painter_device.h"

#include <QPrinter>
#include <QStringList>

// The system's printers as the print dialog offers them: tests hand in their own.
struct InstalledPrinters {
    QStringList names;   // in the system's order
    QString defaultName; // "" when the system has no default printer

    static InstalledPrinters ofSystem();
};

// An installed printer of the system's print system (CUPS on Linux), reached through Qt's
// print support.
class PrinterDevice final : public PainterDevice {
public:
    // The named printer; the system's default printer when the name is empty.
    PrinterDevice(const QString& printerName, const QString& documentName);
    ~PrinterDevice() override;

    void setOrientation(PageOrientation orientation) override;

    // Names of the installed printers in the system's order, and the default one ("" when none).
    static QStringList installedPrinters();
    static QString defaultPrinter();

protected:
    bool beforeStart() override;
    bool deviceFailed() const override;

private:
    QPrinter printer_;
    QString name_;
};
