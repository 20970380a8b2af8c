#pragma once

#include "assessment/previous_test.h"
#include "cli/command_line.h"
#include "firmware/flash_transfer.h"
#include "history/archive_address.h"
#include "profile/profile_lock.h"

#include <memory>
#include <optional>

#include <QTextStream>

class AppContext;
class HistoryRecorder;

// One run of zadud-cli: the program's context, the output streams and whether progress is
// shown (only when standard error is a terminal).
class CliSession {
public:
    CliSession(AppContext& app, QTextStream& out, QTextStream& errors, bool showProgress);
    ~CliSession();

    // The language of the messages for a person: --lang, else the program's.
    int language() const;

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

    // The test history of this run: --db, else the local archive; nothing, with the reason,
    // when --db cannot be used.
    std::optional<ArchiveAddress> archiveAddress(QString* error) const;
    // The team server from the settings; nothing when none is set or, with the reason, when the
    // setting is no postgresql:// address.
    std::optional<ArchiveAddress> serverAddress(QString* error) const;
    // A profile's files (and side file) were just committed: the test history records it,
    // queued for the server when one is set. Never fails the save.
    void recordSaved(const QString& basePath);
    // Waits for the history to take what this run saved, and says its problems once.
    void finishHistory();
    // Where a profile's previous test is looked up: the test history of this run and the
    // profile's folder (the folder alone when --db cannot be used).
    const PreviousTestSource& previousTests();

    AppContext& app;
    QTextStream& out;
    QTextStream& errors;
    const bool showProgress;
    double timerScale = 1.0; // the measurement's intervals (tests shorten them)
    // The lock of the profile the command changes, held from loading it until the command ends.
    ProfileLock profileLock;
    std::optional<FlashTransfer::Timing> flashTiming;
    QString database; // --db: the test history instead of the configured one
    QString localArchive = ArchiveAddress::defaultLocalPath(); // without --db

private:
    bool progressShown_ = false;
    std::unique_ptr<HistoryRecorder> history_;
    std::unique_ptr<PreviousTestSource> previousTests_;
};
