#pragma once

#include "print/print_state.h"
#include "print/print_texts.h"

#include <QByteArray>

#include <functional>
#include <memory>

class Clock;
class PdfDevice;
class Prompter;

// What the print dialog does for a job: the first choice (printer, page by page or all, export)
// and the prompt before each further page. Both return a print_choice value.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // Lets the person choose; on 1 or 2 the module has its printer or its export file.
    virtual int startJob(const QString& jobName) = 0;
    virtual int nextPage() = 0;
};

// The print module: lays out pages in millimetres on a print device (a framed page header on
// every page, free text lines, small tables) or, in export mode, writes the same calls as the
// lines of a CSV file. One job or export at a time; keep one module for the program's run.
//
// Once the job is cancelled at the page prompt or a primitive failed (printChoice 255), every
// primitive does nothing; prDialogEnd() ends the document (exactly once) and the job.
class PrintModule {
public:
    PrintModule(Prompter& prompter, const Clock& clock);
    ~PrintModule();

    PrintState state;
    // The printer chosen by name, current until another is chosen; empty: the system's default.
    QString currentPrinter;

    // Texts of the next job (the language may change between jobs).
    void setLanguage(int language);
    const PrintTexts& texts() const { return texts_; }
    // Shows or hides the busy pointer (the windows set this; zadud-cli has none).
    void setBusyIndicator(std::function<void(bool busy)> indicator);

    // The output of the job being started: a device to print on, or the export file.
    void usePrinter(std::unique_ptr<PrintDevice> device);
    PrintDevice* device() const { return device_.get(); }
    // A PDF document, written whole to fileName when the job ends complete. False when the file
    // cannot be written (as openExport).
    bool usePdf(const QString& fileName, const QString& title);
    // Checks that the file can be written (the name of a file in a folder that takes new files)
    // and turns export mode on. The file is written whole by prDialogEnd().
    bool openExport(const QString& fileName);
    // Why the last openExport() or usePdf() failed, in the system's words.
    QString fileErrorText() const { return fileError_; }

    // The page prompt of a page-by-page job.
    void setHost(PrintHost* host) { host_ = host; }

    void printInit(int orientation, const QString& jobName);
    void printPageHeader();
    void printCRLF(double lines);
    void printAt(double x, double y, const QString& text, int size, bool bold, bool italic);
    void print1Spalte(const QString& text, int x, double y);
    void printColReset(int x);
    void printColDef(int column, const QString& title, Alignment alignment, int width);
    void printColHeader();
    void printCell(const QString& text, int column, double y);
    void printSeparator();
    // Ends the print job or writes the export file. True when the protocol came out whole; false
    // when the job was cancelled or failed (failures are reported).
    bool prDialogEnd();
    // A beep, then the message with an exclamation icon and OK.
    void showPrintError(const QString& message, const QString& title);

    // The height of a line of text on the printer, in mm (0 when nothing is printed).
    double lineHeight();
    // Width of a text in BodyFont on the printer (0 in export mode).
    double bodyTextWidth(const QString& text);

    // Whether the current job was cancelled or failed.
    bool stopped() const { return state.printChoice == print_choice::Cancelled; }

private:
    bool check(bool ok, const QString& prefix);
    bool printing() const;
    double textHeight();
    bool takesFile(const QString& fileName);
    void endDocument();
    void writeOutputFile(const QByteArray& bytes, const QString& failedMessage);
    void setBusy(bool busy);

    Prompter& prompter_;
    const Clock& clock_;
    PrintTexts texts_;
    std::function<void(bool)> busyIndicator_;
    std::unique_ptr<PrintDevice> device_;
    bool documentEnded_ = false;
    PdfDevice* pdf_ = nullptr; // device_ when it is a PDF
    QString outputFile_;       // the export or PDF file
    QString fileError_;
    PrintHost* host_ = nullptr;
    QByteArray export_;
};
