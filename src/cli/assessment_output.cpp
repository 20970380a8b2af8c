#include "cli/assessment_output.h"

#include "assessment/assessment_rules.h"
#include "assessment/assessment_texts.h"
#include "cli/cli_session.h"
#include "cli/exit_codes.h"
#include "common/language.h"
#include "profile/profile_files.h"

namespace assessment_output {

std::optional<AssessmentSettings> loadSettings(CliSession& cli, const QString& basePath)
{
    const side_file::LoadResult loaded = side_file::load(basePath);
    if (!loaded.ok) {
        cli.fail(exit_code::FileError, QStringLiteral("cannot read %1: %2")
                                           .arg(side_file::pathFor(basePath), loaded.error));
        return std::nullopt;
    }
    for (const QString& line : side_file::problemLines(basePath, loaded.parsed.problems))
        cli.errors << "zadud-cli: " << line << Qt::endl;
    return loaded.parsed.settings;
}

std::optional<QList<MeasurementRecord>> loadRows(CliSession& cli, const QString& basePath)
{
    const profile_files::LoadResult loaded =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    if (loaded.status != profile_files::LoadStatus::Loaded) {
        cli.fail(exit_code::FileError,
                 loaded.status == profile_files::LoadStatus::Refused
                     ? QStringLiteral("cannot read the profile: %1").arg(loaded.refusal.problem())
                     : QStringLiteral("cannot read the profile %1 (%2)")
                           .arg(basePath, basePath + loaded.failedExtension));
        return std::nullopt;
    }
    return loaded.content.rows;
}

void printSettings(CliSession& cli, const AssessmentSettings& settings)
{
    using assessment_rules::Setting;
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    cli.out << "default="
            << (settings.defaultLimit ? side_file::limitText(*settings.defaultLimit) : QString())
            << Qt::endl;
    for (auto it = settings.limits.cbegin(); it != settings.limits.cend(); ++it)
        cli.out << "limit " << it.key() << "=" << side_file::limitText(it.value()) << Qt::endl;
    for (const PoleGroup& group : settings.groups)
        cli.out << "group " << group.name << "=" << group.points.join(QStringLiteral("; "))
                << Qt::endl;
    cli.out << "auto_groups=" << onOff(settings.autoGroups) << Qt::endl
            << "balance_threshold=" << side_file::settingText(settings, Setting::Balance)
            << Qt::endl
            << "change_threshold=" << side_file::settingText(settings, Setting::Change)
            << Qt::endl
            << "reference_temperature=" << side_file::settingText(settings, Setting::Reference)
            << Qt::endl
            << "check_corrected=" << onOff(settings.checkCorrected) << Qt::endl
            << "minimum_current=" << side_file::settingText(settings, Setting::MinimumCurrent)
            << Qt::endl;
}

void printRows(CliSession& cli, const QList<MeasurementRecord>& rows,
               const QList<RowAssessment>& assessed, const AssessmentSettings& settings)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MeasurementRecord& row = rows[i];
        const RowAssessment& result = assessed[i];
        const auto limit = settings.limitFor(row[RecordField::MeasPnt]);
        cli.out << QStringList{row[RecordField::MeasPnt].trimmed(),
                               row[RecordField::Value].trimmed(),
                               row[RecordField::Unit].trimmed(),
                               assessment_texts::verdict(result.pass, language::English),
                               limit ? side_file::limitText(*limit) : QString(),
                               assessment_texts::percent(result.deviation) +
                                   (result.unbalanced ? QStringLiteral(" unbalanced") : QString()),
                               assessment_texts::resistance(result.corrected)}
                       .join(QLatin1Char(';'))
                << Qt::endl;
    }
}

void printVerdict(CliSession& cli, const MeasurementRecord& row, const RowAssessment& assessed,
                  const AssessmentSettings& settings)
{
    const auto limit = settings.limitFor(row[RecordField::MeasPnt]);
    if (!assessed.pass || !limit) {
        cli.out << "verdict=none" << Qt::endl;
        return;
    }
    cli.out << "verdict=" << (*assessed.pass ? "pass" : "fail")
            << " limit=" << side_file::limitText(*limit);
    if (settings.checkCorrected && assessed.corrected)
        cli.out << " corrected=" << assessment_texts::resistance(assessed.corrected);
    cli.out << Qt::endl;
}

} // namespace assessment_output
