/*
 * Builds the captions of the print dialog for one language by looking up each string in the text
 * catalogue under the PrintDialogTexts context. The label of the default-printer option is picked
 * when the program is compiled.
 */
#include "print/print_dialog_texts.h"

#include "platform/text_catalogue.h"

#include <QCoreApplication>

// The first printer option names the system's default printer; "Windows" only where it is one.
#ifdef Q_OS_WIN
static const char* const DefaultPrinter =
    QT_TRANSLATE_NOOP("PrintDialogTexts", "&Windows default:");
#else
static const char* const DefaultPrinter = QT_TRANSLATE_NOOP("PrintDialogTexts", "&System default:");
#endif

PrintDialogTexts PrintDialogTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "PrintDialogTexts");
    PrintDialogTexts t;
    t.caption = tr("Print protocol");
    t.exit = tr("E&xit");
    t.printThisPage = tr("&Print this page");
    t.printAll = tr("Print &all");
    t.printerFrame = tr("Printer");
    // The marked literal is looked up here like the others, so the platform's label is translated
    // at run time too.
    t.defaultPrinter = tr(DefaultPrinter);
    t.defaultPrinterName = tr("Default printer");
    t.noDefaultPrinter = tr("The system has no default printer");
    t.otherPrinter = tr("&Default printer:");
    t.exportToFile = tr("&Export into file");
    t.saveAsPdf = tr("&Save as PDF");
    t.noPrinter = tr("No printer is installed: save as PDF or export into a file.");
    return t;
}
