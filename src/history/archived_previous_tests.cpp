/*
 * Finds a test's predecessor in the profile's folder and in a history archive that is opened on
 * first use. previousOf() asks the folder first and then the archive through archive(). It keeps
 * the archive's test only when that test is strictly newer, and converts it to a PreviousTest with
 * the compensation read from its stored side file.
 */
#include "history/archived_previous_tests.h"

#include "assessment/assessment_settings.h"
#include "history/history_archive.h"
#include "platform/language.h"

#include <QFileInfo>

ArchivedPreviousTests::ArchivedPreviousTests(ArchiveAddress address) : address_(std::move(address))
{
}

ArchivedPreviousTests::~ArchivedPreviousTests() = default;

HistoryArchive* ArchivedPreviousTests::archive() const
{
    if (!opened_) {
        // opened_ is set before the attempt, so an archive that fails to open is not tried again.
        // archive_ then stays null and only the folder answers.
        opened_ = true;
        if (address_.isServer() || QFileInfo::exists(address_.path)) {
            QString error; // unreadable: the folder rule holds, as without an archive
            archive_ = HistoryArchive::open(address_, language::English, &error);
        }
    }
    return archive_.get();
}

std::optional<PreviousTest> ArchivedPreviousTests::previousOf(const QString& basePath,
                                                              const QString& objectId,
                                                              const QDate& date) const
{
    std::optional<PreviousTest> inFolder = folder_.previousOf(basePath, objectId, date);
    HistoryArchive* const archive = this->archive();
    // Without an object id or a valid date the archive cannot be searched by key and date.
    if (!archive || objectId.trimmed().isEmpty() || !date.isValid())
        return inFolder;
    const auto found = archive->previous(objectId, date);
    // An empty outer optional means the archive could not be read, an empty inner one that it
    // holds no earlier test. Both leave the folder's answer.
    if (!found || !*found)
        return inFolder;
    // The newer of the two; on the same date the folder's, as the files are the truth.
    const ArchivedTest& test = **found;
    if (inFolder && inFolder->date >= test.date)
        return inFolder;
    PreviousTest previous{test.basePath, test.objectId.trimmed(), test.date, test.rows, {}};
    // The archive keeps no compensation column, so it is read back from the side file text stored
    // with the version.
    previous.compensation = side_file::parse(test.sideFile).settings.compensation;
    return previous;
}
