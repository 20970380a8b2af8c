#pragma once

#include "print/print_job.h"
#include "print/print_state.h"
#include "print/print_texts.h"

#include <QByteArray>

#include <functional>
#include <memory>

class Clock;
class PdfDevice;
class Prompter;

// What the print dialog does for a job: the first choice (printer, page by page or all, export)
// and the prompt before each further page. Both return the person's answer; the job takes it.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // Lets the person choose; on ThisPage or All the module has its printer or its export file.
    virtual PrintChoice startJob(const QString& jobName) = 0;
    virtual PrintChoice nextPage() = 0;
};

// The print module: lays out pages in millimetres on a print device (a framed page header on
// every page, free text lines, small tables) or, in export mode, writes the same calls as the
// lines of a CSV file. One job or export at a time; keep one module for the program's run.
//
// Once the job is cancelled at the page prompt or a primitive failed, every primitive does
// nothing; endJob() ends the document (exactly once) and the job.
class PrintModule {
public:
    PrintModule(Prompter& prompter, const Clock& clock);
    ~PrintModule();

    PrintState state;
    PrintJob& job() { return job_; }
    const PrintJob& job() const { return job_; }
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
    // and turns export mode on. The file is written whole by endJob().
    bool openExport(const QString& fileName);
    // Whether the primitives write CSV lines instead of printing.
    bool exportMode() const { return exportMode_; }
    // Whether the job has somewhere to go: an export file or a printer document not yet ended.
    bool hasOutput() const;
    // Why the last openExport() or usePdf() failed, in the system's words.
    QString fileErrorText() const { return fileError_; }

    // The page prompt of a page-by-page job.
    void setHost(PrintHost* host) { host_ = host; }

    void printInit(int orientation, const QString& jobName);
    void printPageHeader();
    void printCRLF(double lines);
    void printAt(double x, double y, const QString& text, int size, bool bold, bool italic);
    // A text in the body font at (x, y); in export mode the next field of the line.
    void printText(const QString& text, int x, double y);
    void printColReset(int x);
    void printColDef(int column, const QString& title, Alignment alignment, int width);
    void printColHeader();
    void printCell(const QString& text, int column, double y);
    void printSeparator();
    // Ends the document or writes the export file, then the job. True when the protocol came out
    // whole; false when nothing was chosen, or the job was cancelled or failed (failures are
    // reported).
    bool endJob();
    // A beep, then the message with an exclamation icon and OK.
    void showPrintError(const QString& message, const QString& title);

    // The height of a line of text on the printer, in mm (0 when nothing is printed).
    double lineHeight();
    // Width of a text in BodyFont on the printer (0 in export mode).
    double bodyTextWidth(const QString& text);

    // Whether the current job was cancelled or failed.
    bool stopped() const { return job_.stopped(); }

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
    PrintJob job_;
    bool exportMode_ = false;
    QByteArray export_;
    QByteArray pendingSeparator_; // between the fields of an export line
};
