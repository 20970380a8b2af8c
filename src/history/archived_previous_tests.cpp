#include "history/archived_previous_tests.h"

#include "history/history_archive.h"

namespace {

std::optional<EarlierTest> earlier(const std::optional<std::optional<ArchivedTest>>& found)
{
    if (!found || !*found)
        return std::nullopt;
    const ArchivedTest& test = **found;
    return EarlierTest{test.basePath, test.date, test.objectId, test.rows};
}

} // namespace

bool ArchivedPreviousTests::holds(const QString& objectId)
{
    return archive_.holds(objectId).value_or(false);
}

std::optional<EarlierTest> ArchivedPreviousTests::previous(const QString& objectId, QDate date)
{
    if (!date.isValid())
        return std::nullopt;
    return earlier(archive_.previous(objectId, date));
}

std::optional<EarlierTest> ArchivedPreviousTests::first(const QString& objectId)
{
    return earlier(archive_.first(objectId));
}
