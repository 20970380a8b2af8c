/*
 * Finds and loads the previous test of the same object. A test's date comes from the end of its
 * base name, " <year> <month> <day>". of loads the current profile for its object id and asks a
 * PreviousTestSource; FolderPreviousTests looks in the same folder for .mvs files with earlier
 * dates, newest first, and returns the first that loads and names the same object. read loads a
 * profile plus the compensation notes of its side file.
 */
#include "assessment/previous_test.h"

#include "assessment/assessment_settings.h"
#include "profile/profile_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace previous_test {

QDate dateOf(const QString& baseName)
{
    // "Q12 2025 3 14" gives 14 March 2025; numbers that form no date, such as month 13, give an
    // invalid QDate, which callers treat as undated.
    static const QRegularExpression dated(QStringLiteral(" (\\d{4}) (\\d{1,2}) (\\d{1,2})$"));
    const QRegularExpressionMatch match = dated.match(baseName);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

bool sameObject(const QString& a, const QString& b)
{
    // Object ids match when they are equal after trimming, without regard to case.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<PreviousTest> read(const QString& basePath)
{
    const profile_files::LoadResult loaded =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    if (loaded.status != profile_files::LoadStatus::Loaded)
        return std::nullopt;
    PreviousTest test{basePath,
                      loaded.content.header.objectId.trimmed(),
                      dateOf(QFileInfo(basePath).fileName()),
                      loaded.content.rows,
                      {}};
    // A side file that cannot be read leaves the compensation notes empty; the test itself is
    // still returned.
    const side_file::LoadResult notes = side_file::load(basePath);
    if (notes.ok)
        test.compensation = notes.parsed.settings.compensation;
    return test;
}

std::optional<PreviousTest> of(const QString& basePath, const PreviousTestSource& source)
{
    const QDate date = dateOf(QFileInfo(basePath).fileName());
    // An undated profile has no previous test, and its files are then never loaded.
    if (!date.isValid())
        return std::nullopt;
    const profile_files::LoadResult self =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    if (self.status != profile_files::LoadStatus::Loaded)
        return std::nullopt;
    return source.previousOf(basePath, self.content.header.objectId, date);
}

QString find(const QString& basePath)
{
    const auto previous = of(basePath, FolderPreviousTests());
    return previous ? previous->basePath : QString();
}

} // namespace previous_test

std::optional<PreviousTest> FolderPreviousTests::previousOf(const QString& basePath,
                                                            const QString& objectId,
                                                            const QDate& date) const
{
    // An empty object id or an invalid date finds nothing.
    if (objectId.trimmed().isEmpty() || !date.isValid())
        return std::nullopt;
    struct Candidate {
        QString basePath;
        QDate date;
    };
    QList<Candidate> candidates;
    const QDir folder = QFileInfo(basePath).dir();
    const QStringList files =
        folder.entryList({QStringLiteral("*.mvs")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString baseName = QFileInfo(file).completeBaseName();
        const QDate candidate = previous_test::dateOf(baseName);
        // Only strictly earlier dates count, so a test of the same day is never taken as the
        // previous one.
        if (candidate.isValid() && candidate < date)
            candidates.append({folder.filePath(baseName), candidate});
    }
    // Newest first; the first of the same object that can be read is the previous test.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.date > b.date; });
    for (const Candidate& candidate : std::as_const(candidates)) {
        std::optional<PreviousTest> test = previous_test::read(candidate.basePath);
        // A file that fails to load or belongs to another object is skipped, and the search goes
        // on to older tests.
        if (test && previous_test::sameObject(test->objectId, objectId))
            return test;
    }
    return std::nullopt;
}
