/*
 * Copies the settings of the previous test found in the profile's folder into a new profile's side
 * file. Nothing happens, and both fields stay empty, when no previous test is found, when basePath
 * already has a side file or when the previous test has none, so existing settings are never
 * overwritten. A read or write failure is returned with the file's native path. takenOverFrom
 * records the source in the saved settings.
 */
#include "assessment/taken_over_settings.h"

#include "assessment/assessment_settings.h"
#include "assessment/previous_test.h"

#include <QDir>
#include <QFileInfo>

namespace taken_over_settings {

Result takeOver(const QString& basePath)
{
    Result result;
    const QString previous = previous_test::find(basePath);
    if (previous.isEmpty() || QFileInfo::exists(side_file::pathFor(basePath)) ||
        !QFileInfo::exists(side_file::pathFor(previous)))
        return result;
    const side_file::LoadResult loaded = side_file::load(previous);
    if (!loaded.ok) {
        result.error = QStringLiteral("%1: %2").arg(
            QDir::toNativeSeparators(side_file::pathFor(previous)), loaded.error);
        return result;
    }
    AssessmentSettings settings = loaded.parsed.settings;
    // The notes are keyed by the old profile's rows, so they cannot apply to the new one.
    settings.compensation.clear();
    settings.takenOverFrom = QDir::toNativeSeparators(previous);
    if (const auto failed = side_file::save(basePath, settings)) {
        result.error = QStringLiteral("%1: %2").arg(
            QDir::toNativeSeparators(side_file::pathFor(basePath)), *failed);
        return result;
    }
    result.from = previous;
    return result;
}

} // namespace taken_over_settings
