#pragma once

#include "history/archive_address.h"
#include "history/history_archive.h"
#include "platform/language.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <memory>
#include <optional>

class RecorderWorker;

// Records saved tests in the local archive off the caller's thread: a worker with its own
// connection reads the saved files and writes them, so a save never waits for the archive.
// A write that fails never fails the save: the test is kept for the next record() (or a
// `history sync`), and the problem is said once until a write succeeds again.
//
// Every save path calls record(basePath) once the profile's files (and side file) are
// committed; the command line calls waitUntilDone() before it exits.
class HistoryRecorder : public QObject {
    Q_OBJECT
public:
    struct Options {
        ArchiveAddress local;
        // With a server, every recorded test is queued for it, and pushed after each record
        // when it answers (the window); the command line leaves that to `history sync`.
        std::optional<ArchiveAddress> server;
        bool pushAfterRecord = true;
        int language = language::English; // of the problems it says
    };
    explicit HistoryRecorder(Options options, QObject* parent = nullptr);
    ~HistoryRecorder() override; // finishes what was handed in

    // Returns at once; the test is read and recorded on the worker.
    void record(const QString& basePath);
    // The server for the records handed in from now on (nothing: none).
    void setServer(const std::optional<ArchiveAddress>& server);
    // Waits (without spinning) until everything handed in is recorded or failed.
    void waitUntilDone();
    // Tests whose recording failed and waits for the next attempt.
    int waiting() const;
    // Tests recorded here and queued for the server, as of the last record (0 without one).
    int waitingForServer() const;
    // The problems said so far (also signalled); each one once.
    QStringList problems() const;

signals:
    void problem(const QString& message);
    void recorded(const QString& basePath, HistoryArchive::Outcome outcome);
    // A record() was handled: waiting() and waitingForServer() are up to date.
    void settled();

private:
    friend class RecorderWorker;
    void finished(int stillWaiting, int forServer, const QString& newProblem);

    QThread thread_;
    RecorderWorker* worker_ = nullptr;
    mutable QMutex mutex_;
    QWaitCondition idle_;
    int outstanding_ = 0;
    int waiting_ = 0;
    int forServer_ = 0;
    QStringList problems_;
};
