#pragma once

#include "history/history_recorder.h"

#include <QObject>

#include <memory>

class AppContext;

// Feeds the window's saves to the test history: every profile the windows save is recorded in
// the local archive off the window's thread and, with a server set, pushed to it when it answers.
// What waits or failed becomes the windows' history note; a failure never stops the program.
class HistoryFeed : public QObject {
    Q_OBJECT
public:
    // The local archive at localPath; the server from the settings ([History] Server).
    HistoryFeed(AppContext& context, const QString& localPath, QObject* parent = nullptr);
    ~HistoryFeed() override;

    HistoryRecorder& recorder() { return *recorder_; }

private:
    void updateNote();

    AppContext& context_;
    std::unique_ptr<HistoryRecorder> recorder_;
    QString problem_; // the last problem, until a record succeeds again
};
