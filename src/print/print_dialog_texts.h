#pragma once

#include <QString>

// The captions of the print dialog Dlg_Print: German, English, or for the languages without a
// table the built-in ones (German, with a few English words).
struct PrintDialogTexts {
    QString caption;
    QString exit;
    QString printThisPage;
    QString printAll;
    QString printerFrame;
    QString defaultPrinter;     // option 0
    QString defaultPrinterName; // its label before a printer name is known
    QString noDefaultPrinter;   // its label when the system has no default printer
    QString otherPrinter;       // option 1
    QString exportToFile;       // option 2
    QString saveAsPdf;          // option 3
    QString noPrinter;          // note shown when no printer is installed

    static PrintDialogTexts forLanguage(int language);
};
