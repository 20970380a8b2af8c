#include "print/print_texts.h"

#include "common/language.h"

PrintTexts PrintTexts::forLanguage(int language)
{
    // The protocol and its messages: German, or English for every other language.
    const auto pick = [language](const char* german, const char* english) {
        return pickMessage(language, QString::fromUtf8(german), QString::fromUtf8(english));
    };
    PrintTexts t;
    t.pageWord = pick("Seite ", "Page ");
    t.projectHeader = pick("Projektkopf:", "Project header:");
    t.headerLabels = {pick("Objekt Id:", "Object Id:"), pick("Objekt Typ:", "Object Type:"),
                      pick("Operator:", "Operator:"), pick("Proj. Name:", "Proj. name:")};
    t.errorTitle = pick("Fehler!", "Error!");
    t.printAtError = pick("Fehler in PrintAt(): ", "Error in PrintAt(): ");
    t.colHeaderError = pick("Fehler in PrintColHeader(): ", "Error in PrintColHeader(): ");
    t.crlfError = pick("Fehler in PrintCRLF(): ", "Error in PrintCRLF(): ");
    t.pageHeaderError = pick("Fehler in PrintPageHeader(): ", "Error in PrintPageHeader(): ");
    t.oneColumnError = pick("Fehler in Print_1Spalte(): ", "Error in print_1 column(): ");
    t.cellError = pick("Fehler in PrintCell(): ", "Error in PrintCell(): ");
    t.separatorError = pick("Fehler in PrintSeparator(): ", "Error in PrintSeparator(): ");
    t.dialogEndError = pick("Fehler in PrDialog_End(): ", "Error in PrDialog_End(): ");
    t.fileOpenSuffix = pick(" eröffnen", " file open");
    t.fileCannotBeOpened =
        pick("Datei kann nicht geöffnet werden. Falls andere "
             "Anwendungen diese Datei bearbeiten, diese schliessen!",
             "Unable to open file. Close other applications if they use this file!");
    t.fileOpenError = pick("Fehler Datei öffnen", "Error opening file");
    t.exportFailed = pick("Der Export ist fehlgeschlagen: Die Datei %1 konnte nicht "
                          "vollständig geschrieben werden (%2). Eine vorhandene Datei "
                          "dieses Namens ist unverändert.",
                          "The export failed: the file %1 could not be written "
                          "completely (%2). An existing file of that name is "
                          "unchanged.");
    t.pdfFailed = pick("Das PDF konnte nicht gespeichert werden: Die Datei %1 konnte "
                       "nicht vollständig geschrieben werden (%2). Eine vorhandene "
                       "Datei dieses Namens ist unverändert.",
                       "The PDF could not be saved: the file %1 could not be written "
                       "completely (%2). An existing file of that name is unchanged.");
    t.diskFull = pick("Datenträger voll", "disk full");
    t.printErrorTitle = pick("Print Fehler", "Print error");
    t.printJobFirst = pick("Print-Auftrag '", "Print-Job '");
    t.printJobSecond = pick("' ist noch nicht beendet.\n"
                            "Bitte diesen Auftrag zuerst beenden oder abbrechen!",
                            "' is not finished now.\n"
                            "Please finish or cancel this job first!");
    t.overwriteQuestion =
        pick("Die Datei %1 existiert bereits. Soll diese Datei überschieben werden?",
             "The file %1 already exists. Overwrite the existing file with new data?");
    t.overwriteTitle = pick("Datei überschreiben?", "Overwrite file?");
    t.pdfDialogTitle = pick("%1 als PDF speichern", "Save %1 as PDF");
    t.pdfFilter = pick("PDF (*.pdf);;Alle (*.*)", "PDF (*.pdf);;All (*.*)");
    t.csvFilter = pick("Text (*.CSV);;Alle (*.*)", "Text (*.CSV);;Alle (*.*)");
    return t;
}
