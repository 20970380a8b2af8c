#pragma once

#include "history/history_archive.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Pushing the local queue to the team's server.
namespace history_sync {

struct Step {
    QString objectId;
    QString baseName;
    std::optional<HistoryArchive::Outcome> outcome; // on the server; nothing: still queued
    QString error;
};

struct Result {
    QList<Step> steps;
    int waiting = 0; // versions still queued afterwards
    QString error;   // why the push stopped early; empty when the queue was pushed
};

// Each queued version goes to the server in a transaction of its own and leaves the queue only
// once the server holds it, so a push broken off anywhere loses nothing and the next one
// completes it. A version the server has already (another machine, another push at the same
// time) stays one copy. afterEach sees every step as it is done.
Result pushQueue(HistoryArchive& local, HistoryArchive& server,
                 const std::function<void(const Step&)>& afterEach = {});

} // namespace history_sync
