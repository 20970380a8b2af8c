#pragma once

#include <QString>

// What the person chose for a print job: nothing yet, print this page (and ask before the next),
// print everything, or cancelled (also when the printer or the file failed).
enum class PrintChoice { Nothing, ThisPage, All, Cancelled };

// The running print job or export, from the print dialog to its end: one at a time. A cancel is
// final: once stopped, the job takes no further choice and starts no further page, and only
// end() makes room for the next job.
class PrintJob {
public:
    // A new job on page 1 with nothing chosen yet. False, and nothing changes, while another job
    // has not ended.
    bool start(const QString& name);
    // The person's answer in the dialog, at the start or at a page prompt. Ignored when no job
    // runs, when the job is stopped, and for Nothing (no answer).
    void choose(PrintChoice choice);
    // A page break. True when the person is to be asked before the next page is started.
    bool nextPage();
    // The page prompt was cancelled or the printer or file failed.
    void cancel();
    // Ends the job. True when it came out whole: something was chosen to print and it was not
    // stopped. The choice stays readable until the next start.
    bool end();

    bool active() const { return active_; }
    // Chosen to print and not stopped.
    bool printing() const
    {
        return active_ && (choice_ == PrintChoice::ThisPage || choice_ == PrintChoice::All);
    }
    bool stopped() const { return choice_ == PrintChoice::Cancelled; }
    PrintChoice choice() const { return choice_; }
    int pageNo() const { return pageNo_; }
    const QString& name() const { return name_; }

private:
    bool active_ = false;
    PrintChoice choice_ = PrintChoice::Nothing;
    int pageNo_ = 1;
    QString name_;
};
