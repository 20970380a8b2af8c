#include "print/print_texts.h"

#include "common/language.h"

static PrintTexts germanTexts()
{
    PrintTexts t;
    t.pageWord = QStringLiteral("Seite ");
    t.projectHeader = QStringLiteral("Projektkopf:");
    t.headerLabels = {QStringLiteral("Objekt Id:"), QStringLiteral("Objekt Typ:"),
                      QStringLiteral("Operator:"), QStringLiteral("Proj. Name:")};
    t.errorTitle = QStringLiteral("Fehler!");
    t.printAtError = QStringLiteral("Fehler in PrintAt(): ");
    t.colHeaderError = QStringLiteral("Fehler in PrintColHeader(): ");
    t.crlfError = QStringLiteral("Fehler in PrintCRLF(): ");
    t.pageHeaderError = QStringLiteral("Fehler in PrintPageHeader(): ");
    t.oneColumnError = QStringLiteral("Fehler in Print_1Spalte(): ");
    t.cellError = QStringLiteral("Fehler in PrintCell(): ");
    t.separatorError = QStringLiteral("Fehler in PrintSeparator(): ");
    t.dialogEndError = QStringLiteral("Fehler in PrDialog_End(): ");
    t.fileOpenSuffix = QStringLiteral(" eröffnen");
    t.fileCannotBeOpened = QStringLiteral("Datei kann nicht geöffnet werden. Falls andere "
                                          "Anwendungen diese Datei bearbeiten, diese schliessen!");
    t.fileOpenError = QStringLiteral("Fehler Datei öffnen");
    t.exportFailed = QStringLiteral("Der Export ist fehlgeschlagen: Die Datei %1 konnte nicht "
                                    "vollständig geschrieben werden (%2). Eine vorhandene Datei "
                                    "dieses Namens ist unverändert.");
    t.pdfFailed = QStringLiteral("Das PDF konnte nicht gespeichert werden: Die Datei %1 konnte "
                                 "nicht vollständig geschrieben werden (%2). Eine vorhandene "
                                 "Datei dieses Namens ist unverändert.");
    t.diskFull = QStringLiteral("Datenträger voll");
    t.printErrorTitle = QStringLiteral("Print Fehler");
    t.printJobFirst = QStringLiteral("Print-Auftrag '");
    t.printJobSecond = QStringLiteral("' ist noch nicht beendet.\n"
                                      "Bitte diesen Auftrag zuerst beenden oder abbrechen!");
    t.overwriteQuestion =
        QStringLiteral("Die Datei %1 existiert bereits. Soll diese Datei überschieben werden?");
    t.overwriteTitle = QStringLiteral("Datei überschreiben?");
    t.pdfDialogTitle = QStringLiteral("%1 als PDF speichern");
    t.pdfFilter = QStringLiteral("PDF (*.pdf);;Alle (*.*)");
    t.csvFilter = QStringLiteral("Text (*.CSV);;Alle (*.*)");
    return t;
}

static PrintTexts englishTexts()
{
    PrintTexts t;
    t.pageWord = QStringLiteral("Page ");
    t.projectHeader = QStringLiteral("Project header:");
    t.headerLabels = {QStringLiteral("Object Id:"), QStringLiteral("Object Type:"),
                      QStringLiteral("Operator:"), QStringLiteral("Proj. name:")};
    t.errorTitle = QStringLiteral("Error!");
    t.printAtError = QStringLiteral("Error in PrintAt(): ");
    t.colHeaderError = QStringLiteral("Error in PrintColHeader(): ");
    t.crlfError = QStringLiteral("Error in PrintCRLF(): ");
    t.pageHeaderError = QStringLiteral("Error in PrintPageHeader(): ");
    t.oneColumnError = QStringLiteral("Error in print_1 column(): ");
    t.cellError = QStringLiteral("Error in PrintCell(): ");
    t.separatorError = QStringLiteral("Error in PrintSeparator(): ");
    t.dialogEndError = QStringLiteral("Error in PrDialog_End(): ");
    t.fileOpenSuffix = QStringLiteral(" file open");
    t.fileCannotBeOpened =
        QStringLiteral("Unable to open file. Close other applications if they use this file!");
    t.fileOpenError = QStringLiteral("Error opening file");
    t.exportFailed = QStringLiteral("The export failed: the file %1 could not be written "
                                    "completely (%2). An existing file of that name is "
                                    "unchanged.");
    t.pdfFailed = QStringLiteral("The PDF could not be saved: the file %1 could not be written "
                                 "completely (%2). An existing file of that name is unchanged.");
    t.diskFull = QStringLiteral("disk full");
    t.printErrorTitle = QStringLiteral("Print error");
    t.printJobFirst = QStringLiteral("Print-Job '");
    t.printJobSecond = QStringLiteral("' is not finished now.\n"
                                      "Please finish or cancel this job first!");
    t.overwriteQuestion =
        QStringLiteral("The file %1 already exists. Overwrite the existing file with new data?");
    t.overwriteTitle = QStringLiteral("Overwrite file?");
    t.pdfDialogTitle = QStringLiteral("Save %1 as PDF");
    t.pdfFilter = QStringLiteral("PDF (*.pdf);;All (*.*)");
    t.csvFilter = QStringLiteral("Text (*.CSV);;Alle (*.*)");
    return t;
}

PrintTexts PrintTexts::forLanguage(int language)
{
    return language == language::German ? germanTexts() : englishTexts();
}
