#pragma once

#include "cli/command_line.h"
#include "firmware/flash_transfer.h"
#include "profile/profile_lock.h"

#include <optional>

#include <QTextStream>

class AppContext;

// One run of zadud-cli: the program's context, the output streams and whether progress is
// shown (only when standard error is a terminal).
class CliSession {
public:
    CliSession(AppContext& app, QTextStream& out, QTextStream& errors, bool showProgress)
        : app(app), out(out), errors(errors), showProgress(showProgress)
    {
    }

    // Opens the port the options name (or the stored one), unless in demo mode.
    // Prints the reason and returns false when no port can be opened.
    bool openLink(const GlobalOptions& options);

    // Prints "zadud-cli: <message>" on standard error and returns code.
    int fail(int code, const QString& message);
    // A command the link broke off: exit 3 with one message, the link's own where it has told
    // one already (an instrument answering only garbage), otherwise `message`.
    int failNoAnswer(const QString& message);
    // A progress line on standard error, overwritten by the next one; nothing when quiet.
    void progress(const QString& line);
    void endProgress();

    AppContext& app;
    QTextStream& out;
    QTextStream& errors;
    const bool showProgress;
    double timerScale = 1.0; // the measurement's intervals (tests shorten them)
    // The lock of the profile the command changes, held from loading it until the command ends.
    ProfileLock profileLock;
    std::optional<FlashTransfer::Timing> flashTiming;
    QString database; // --db: the test history instead of the configured one

private:
    bool progressShown_ = false;
};
