#pragma once

#include "history/history_archive.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Recording many profiles at once (`history import`).
namespace history_import {

struct Step {
    QString basePath;
    std::optional<HistoryArchive::Outcome> outcome; // nothing: not recorded
    QString problem;         // why the profile cannot be read, or the archive's error
    bool unreadable = false; // the profile could not be read (else: not written)
};

// Profiles read in one transaction at a time.
inline constexpr qsizetype Batch = 100;

// Reads the profiles and records them, a batch a transaction, reading the next batch while one
// is written. A profile that cannot be written leaves nothing of itself and the others are
// recorded all the same (HistoryArchive::recordAll). afterEach sees every profile, in order.
// The readers' problems are said in `language`.
void recordProfiles(HistoryArchive& archive, const QStringList& basePaths, bool queueForPush,
                    int language, const std::function<void(const Step&)>& afterEach);

} // namespace history_import
