#pragma once

#include "assessment/previous_test.h"
#include "history/archive_address.h"

#include <memory>

class HistoryArchive;

// The previous test from the archive as well as from the profile's folder, so a profile moved
// to another folder keeps its history: the newer of the two, the folder's on the same date. An
// archive that cannot be read leaves the folder's. The archive is opened on first use on the
// calling thread, and a missing archive file is not created just to look in it.
class ArchivedPreviousTests final : public PreviousTestSource {
public:
    explicit ArchivedPreviousTests(ArchiveAddress address);
    ~ArchivedPreviousTests() override;

    std::optional<PreviousTest> previousOf(const QString& basePath, const QString& objectId,
                                           const QDate& date) const override;

private:
    HistoryArchive* archive() const;

    ArchiveAddress address_;
    mutable std::unique_ptr<HistoryArchive> archive_;
    mutable bool opened_ = false;
    FolderPreviousTests folder_;
};
