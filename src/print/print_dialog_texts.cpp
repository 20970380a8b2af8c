#include "print/print_dialog_texts.h"

#include "common/language.h"

// The first printer option names the system's default printer; "Windows" only where it is one.
#ifdef Q_OS_WIN
static const char* const GermanDefault = "&Windows Standart:";
static const char* const EnglishDefault = "&Windows default:";
static const char* const BuiltInDefault = "&Windows Default:";
#else
static const char* const GermanDefault = "&Standarddrucker:";
static const char* const EnglishDefault = "&System default:";
static const char* const BuiltInDefault = "&System default:";
#endif

static PrintDialogTexts germanTexts()
{
    PrintDialogTexts t;
    t.caption = QStringLiteral("Protokoll drucken");
    t.exit = QStringLiteral("&Abbrechen");
    t.printThisPage = QStringLiteral("Diese &Seite drucken");
    t.printAll = QStringLiteral("Alles &drucken");
    t.printerFrame = QStringLiteral("Drucker");
    t.defaultPrinter = QString::fromUtf8(GermanDefault);
    t.defaultPrinterName = QStringLiteral("Default Drucker");
    t.noDefaultPrinter = QStringLiteral("Das System hat keinen Standarddrucker");
    t.otherPrinter = QStringLiteral("A&nderer Drucker:");
    t.exportToFile = QStringLiteral("In Datei &exportieren");
    t.saveAsPdf = QStringLiteral("Als &PDF speichern");
    t.noPrinter = QStringLiteral("Kein Drucker installiert: als PDF speichern oder in eine Datei "
                                 "exportieren.");
    return t;
}

static PrintDialogTexts englishTexts()
{
    PrintDialogTexts t;
    t.caption = QStringLiteral("Print protocol");
    t.exit = QStringLiteral("E&xit");
    t.printThisPage = QStringLiteral("&Print this page");
    t.printAll = QStringLiteral("Print &all");
    t.printerFrame = QStringLiteral("Printer");
    t.defaultPrinter = QString::fromUtf8(EnglishDefault);
    t.defaultPrinterName = QStringLiteral("Default printer");
    t.noDefaultPrinter = QStringLiteral("The system has no default printer");
    t.otherPrinter = QStringLiteral("&Default printer:");
    t.exportToFile = QStringLiteral("&Export into file");
    t.saveAsPdf = QStringLiteral("&Save as PDF");
    t.noPrinter = QStringLiteral("No printer is installed: save as PDF or export into a file.");
    return t;
}

PrintDialogTexts PrintDialogTexts::forLanguage(int language)
{
    switch (language) {
    case language::German: return germanTexts();
    case language::English: return englishTexts();
    default: {
        PrintDialogTexts t = germanTexts();
        t.caption = QStringLiteral("Print protocol");
        t.defaultPrinter = QString::fromUtf8(BuiltInDefault);
        return t;
    }
    }
}
