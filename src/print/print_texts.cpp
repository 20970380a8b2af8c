/*
 * Fills the print module's texts for one language from the text catalogue under the PrintTexts
 * context. Each field is one lookup, and setLanguage swaps in the whole set.
 */
#include "print/print_texts.h"

#include "platform/text_catalogue.h"

PrintTexts PrintTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "PrintTexts");
    PrintTexts t;
    //: Same in English and French.
    t.pageWord = tr("Page ");
    t.projectHeader = tr("Project header:");
    t.headerLabels = {tr("Object Id:"), tr("Object Type:"), tr("Operator:"), tr("Proj. name:")};
    t.errorTitle = tr("Error!");
    // The error prefixes end in a colon and a blank because check appends the device's error text
    // right after them.
    t.printAtError = tr("Error in PrintAt(): ");
    t.colHeaderError = tr("Error in PrintColHeader(): ");
    t.crlfError = tr("Error in PrintCRLF(): ");
    t.pageHeaderError = tr("Error in PrintPageHeader(): ");
    t.oneColumnError = tr("Error in print_1 column(): ");
    t.cellError = tr("Error in PrintCell(): ");
    t.separatorError = tr("Error in PrintSeparator(): ");
    t.dialogEndError = tr("Error in PrDialog_End(): ");
    t.fileOpenSuffix = tr(" file open");
    t.fileCannotBeOpened =
        tr("Unable to open file. Close other applications if they use this file!");
    t.fileOpenError = tr("Error opening file");
    // writeOutputFile fills %1 with the file name and %2 with the reason, or with the disk-full
    // text when no reason was given.
    t.exportFailed = tr("The export failed: the file %1 could not be written "
                        "completely (%2). An existing file of that name is "
                        "unchanged.");
    t.pdfFailed = tr("The PDF could not be saved: the file %1 could not be written "
                     "completely (%2). An existing file of that name is unchanged.");
    t.diskFull = tr("disk full");
    t.printErrorTitle = tr("Print error");
    // The two parts go on either side of a job name.
    t.printJobFirst = tr("Print-Job '");
    t.printJobSecond = tr("' is not finished now.\n"
                          "Please finish or cancel this job first!");
    t.overwriteQuestion =
        tr("The file %1 already exists. Overwrite the existing file with new data?");
    t.overwriteTitle = tr("Overwrite file?");
    // %1 is filled in by the caller.
    t.pdfDialogTitle = tr("Save %1 as PDF");
    t.pdfFilter = tr("PDF (*.pdf);;All (*.*)");
    t.csvFilter = tr("Text (*.CSV);;Alle (*.*)");
    return t;
}
