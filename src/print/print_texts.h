#pragma once

#include <QString>
#include <QStringList>

// The texts of the protocol and of the print messages, by language: German for 1, English for
// every other language (French and Italian have no texts of their own, and a message is never
// left blank).
struct PrintTexts {
    QString pageWord;         // "Seite " before the page number
    QString projectHeader;    // caption of the project header block
    QStringList headerLabels; // object id, object type, operator, project name
    QString errorTitle;       // title of a failure inside a print primitive
    QString printAtError;     // the prefixes of those failures, by primitive
    QString colHeaderError;
    QString crlfError;
    QString pageHeaderError;
    QString oneColumnError;
    QString cellError;
    QString separatorError;
    QString dialogEndError;
    QString fileOpenSuffix;     // after the job name in the export file dialog's title
    QString fileCannotBeOpened; // the export file cannot be opened
    QString fileOpenError;      // its title
    QString exportFailed;       // %1 file, %2 reason: the export could not be written whole
    QString pdfFailed;          // the same for a PDF file
    QString diskFull;           // the reason when the disk took only part of a file
    QString printErrorTitle;    // title of the busy message
    QString printJobFirst;      // busy message around the job name
    QString printJobSecond;
    QString overwriteQuestion; // %1 file name
    QString overwriteTitle;
    QString pdfDialogTitle; // %1 job name
    QString pdfFilter;
    QString csvFilter;

    static PrintTexts forLanguage(int language);
};
