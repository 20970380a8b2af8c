// Reads an arbitrary journal beside a profile: the right header line, then any bytes. No row the
// recovery would restore (one the profile's row rule passes) is one the profile refuses (see
// profile_row_check.h): a restored row is saved into the profile, so what it cannot hold or read
// back would be lost there.
#include "profile/profile_files.h"
#include "profile/profile_journal.h"
#include "profile_row_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

[[noreturn]] static void fail(const char* what)
{
    std::fprintf(stderr, "journal reader: %s\n", what);
    std::abort();
}

namespace {

// A profile on disk and the header line its journal begins with.
struct JournalledProfile {
    QTemporaryDir folder;
    QString base = folder.filePath("Q1 2026 12 13");
    QByteArray headerLine;

    JournalledProfile()
    {
        if (!folder.isValid() ||
            !profile_files::createProfileFiles(base, ProfileHeader{"Q1", {}, {}}).ok)
            fail("no profile to journal beside");
        ProfileJournal journal;
        journal.attach(base);
        if (!journal.append(MeasurementRecord{}))
            fail("no journal written");
        QFile file(ProfileJournal::pathFor(base));
        if (!file.open(QIODevice::ReadOnly))
            fail("the journal cannot be read");
        headerLine = file.readLine();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static JournalledProfile profile;
    {
        QFile file(ProfileJournal::pathFor(profile.base));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(profile.headerLine) != profile.headerLine.size() ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            fail("the journal cannot be written");
    }
    const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
    if (recovery.status != ProfileJournal::Status::Found)
        fail("a journal with its profile's header is not found as this profile's");
    // The recovery restores exactly the rows the profile's own rule passes: none of them may be
    // one the profile then refuses.
    for (const ProfileJournal::Row& row : recovery.rows)
        if (!profile_files::rowProblem(row.record))
            if (const char* refusal = profileRefusal(row.record))
                fail(refusal);
    return 0;
}
