/*
 * Reads a profile's side file and measurement rows for the assessment commands and prints the
 * results on standard output, with messages for people on standard error. loadSettings and
 * loadRows report a failed read through CliSession::fail with exit_code::FileError and return an
 * empty optional, so callers only need to check the optional. check loads the rows itself,
 * assesses them, prints each one through printRows and then prints summary lines. compare takes
 * rows that are already loaded, plus a previous test, and prints one change line per row.
 * Verdicts, reasons, states and bases are printed in English, while error text follows the session
 * language.
 */
#include "cli/assessment_output.h"

#include "assessment/assessment_rules.h"
#include "assessment/assessment_texts.h"
#include "assessment/pole_groups.h"
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "platform/language.h"
#include "platform/text_catalogue.h"
#include "profile/profile_files.h"

#include <algorithm>

namespace assessment_output {

std::optional<AssessmentSettings> loadSettings(CliSession& cli, const QString& basePath)
{
    // A side file that cannot be read at all stops the command. A readable side file with damaged
    // lines still yields settings.
    const side_file::LoadResult loaded = side_file::load(basePath, cli.language());
    if (!loaded.ok) {
        const TextCatalogue tr(cli.language(), "assessment_output");
        cli.fail(exit_code::FileError,
                 tr("cannot read %1: %2").arg(side_file::pathFor(basePath), loaded.error));
        return std::nullopt;
    }
    // Each damaged line is reported on standard error without failing the load, and the settings
    // parsed from the remaining lines are returned.
    for (const QString& line :
         side_file::problemLines(basePath, loaded.parsed.problems, cli.language()))
        cli.errors << "zadud-cli: " << line << Qt::endl;
    return loaded.parsed.settings;
}

std::optional<QList<MeasurementRecord>> loadRows(CliSession& cli, const QString& basePath)
{
    // Only the Loaded status yields rows. Every other status ends the command with FileError.
    const profile_files::LoadResult loaded =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    if (loaded.status != profile_files::LoadStatus::Loaded) {
        // A refused profile is reported with the refusal's own problem text. Any other failure
        // names the base path and the failing file, which is built as the base path followed by
        // failedExtension.
        cli.fail(
            exit_code::FileError,
            loaded.status == profile_files::LoadStatus::Refused
                ? cli_texts::profileRefused(loaded.refusal.problem(cli.language()), cli.language())
                : cli_texts::profileUnreadable(basePath, basePath + loaded.failedExtension,
                                               cli.language()));
        return std::nullopt;
    }
    return loaded.content.rows;
}

void printSettings(CliSession& cli, const AssessmentSettings& settings)
{
    using assessment_rules::Setting;
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // An unset default limit prints an empty value, so the "default=" key is still always present.
    cli.out << "default="
            << (settings.defaultLimit ? side_file::limitText(*settings.defaultLimit) : QString())
            << Qt::endl;
    // One line is printed per point limit and per pole group. A group's points are joined by "; "
    // so each group stays on a single line.
    for (auto it = settings.limits.cbegin(); it != settings.limits.cend(); ++it)
        cli.out << "limit " << it.key() << "=" << side_file::limitText(it.value()) << Qt::endl;
    for (const PoleGroup& group : settings.groups)
        cli.out << "group " << group.name << "=" << group.points.join(QStringLiteral("; "))
                << Qt::endl;
    cli.out << "auto_groups=" << onOff(settings.autoGroups) << Qt::endl
            << "balance_threshold=" << side_file::settingText(settings, Setting::Balance)
            << Qt::endl
            << "change_threshold=" << side_file::settingText(settings, Setting::Change) << Qt::endl
            << "reference_temperature=" << side_file::settingText(settings, Setting::Reference)
            << Qt::endl
            << "check_corrected=" << onOff(settings.checkCorrected) << Qt::endl
            << "minimum_current=" << side_file::settingText(settings, Setting::MinimumCurrent)
            << Qt::endl;
}

namespace {

// Standard output is read by scripts: its verdicts, reasons, states and bases stay English
// whatever the language of the messages.
constexpr int OutputLanguage = language::English;

// "+52.5 % unbalanced", "+0.0 %", "implausible", "only plausible pole".
QString balanceText(const RowAssessment& row)
{
    // Without a deviation, the pole's balance state is printed instead of a percentage. With one,
    // " unbalanced" is added only when the row counts as unbalanced.
    if (!row.deviation)
        return assessment_texts::balanceState(row.balance, OutputLanguage);
    return assessment_texts::percent(row.deviation) +
           (row.unbalanced() ? QStringLiteral(" unbalanced") : QString());
}

} // namespace

void printRows(CliSession& cli, const QList<MeasurementRecord>& rows,
               const QList<RowAssessment>& assessed)
{
    // Both lists are read with the same index, so the caller must pass one assessment per row, in
    // the same order.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MeasurementRecord& row = rows[i];
        const RowAssessment& result = assessed[i];
        // Seven fields are joined by ';' without quoting. An absent limit leaves its column empty
        // instead of dropping it, so later columns keep their positions.
        cli.out << QStringList{row[RecordField::MeasPnt].trimmed(),
                               row[RecordField::Value].trimmed(),
                               row[RecordField::Unit].trimmed(),
                               assessment_texts::verdictWithReasons(result, OutputLanguage),
                               result.limit ? side_file::limitText(*result.limit) : QString(),
                               balanceText(result),
                               assessment_texts::resistance(result.corrected)}
                       .join(QLatin1Char(';'))
                << Qt::endl;
    }
}

void printVerdict(CliSession& cli, const RowAssessment& assessed,
                  const AssessmentSettings& settings)
{
    using assessment::Verdict;
    // The switch prints exactly one verdict key. The optional parts follow on the same line, each
    // with a leading space, before a single line end.
    switch (assessed.verdict) {
    case Verdict::None: cli.out << "verdict=none"; break;
    case Verdict::Unknown: cli.out << "verdict=unknown"; break;
    case Verdict::Pass: cli.out << "verdict=pass"; break;
    case Verdict::Fail: cli.out << "verdict=fail"; break;
    }
    if (assessed.limit)
        cli.out << " limit=" << side_file::limitText(*assessed.limit);
    QStringList reasons;
    for (const assessment::Reason reason : assessed.reasons)
        reasons.append(assessment_texts::reason(reason, OutputLanguage));
    if (!reasons.isEmpty())
        cli.out << " reason=" << reasons.join(QStringLiteral(", "));
    // The corrected resistance is printed only when the settings ask for corrected checks and the
    // row has a corrected value.
    if (settings.checkCorrected && assessed.corrected)
        cli.out << " corrected=" << assessment_texts::resistance(assessed.corrected);
    cli.out << Qt::endl;
    // Balance and change each get a line of their own, printed only when the row has a group or a
    // change.
    if (!assessed.group.isEmpty())
        cli.out << "balance=" << assessed.group << ";" << balanceText(assessed) << Qt::endl;
    if (assessed.change)
        cli.out << "change=" << assessment_texts::percent(assessed.change) << " ("
                << assessment_texts::basis(assessed.changeCorrected, OutputLanguage) << ")"
                << (assessed.changeHigh ? " rise" : "") << Qt::endl;
}

// Failures outrank unknown verdicts: one failed row gives OutsideLimits even if other rows are
// unknown. Without a failure, any unknown row gives NotAssessed.
int exitCode(const QList<RowAssessment>& assessed)
{
    const assessment::Summary summary = assessment::summarize(assessed);
    if (summary.failed > 0)
        return exit_code::OutsideLimits;
    return summary.unknown > 0 ? exit_code::NotAssessed : exit_code::Ok;
}

QString previousLine(const PreviousTest& previous)
{
    // Three fields separated by single spaces: object id, ISO date, base path.
    return QStringLiteral("previous=%1 %2 %3")
        .arg(previous.objectId, previous.date.toString(Qt::ISODate), previous.basePath);
}

int check(CliSession& cli, const QString& basePath, const AssessmentSettings& settings)
{
    // loadRows has already printed the reason, so only the exit code is returned here.
    const auto rows = loadRows(cli, basePath);
    if (!rows)
        return exit_code::FileError;
    const QList<RowAssessment> assessed = assessment::assess(*rows, settings);
    printRows(cli, *rows, assessed);
    // pointKeys holds the key form of each row's point, so a limit is matched against the rows by
    // key rather than by raw text.
    QStringList points;
    QStringList pointKeys;
    for (const MeasurementRecord& row : *rows) {
        points.append(row_reading::point(row));
        pointKeys.append(row_reading::pointKey(row_reading::point(row)));
    }
    // Each limit whose point matches no row is listed, so limits that apply to nothing are
    // visible.
    for (auto it = settings.limits.cbegin(); it != settings.limits.cend(); ++it)
        if (!pointKeys.contains(row_reading::pointKey(it.key())))
            cli.out << "no_row=" << it.key() << Qt::endl;
    // The raw points are grouped with the same settings the assessment used, and every point left
    // without a partner is listed.
    for (const QString& point : pole_groups::group(points, settings).ungrouped)
        cli.out << "ungrouped=" << point << Qt::endl;
    const assessment::Summary summary = assessment::summarize(assessed);
    // Passed rows are printed against checked rows, e.g. "within_limits=3 of 4".
    cli.out << QStringLiteral("within_limits=%1 of %2").arg(summary.passed).arg(summary.checked)
            << Qt::endl;
    if (summary.unknown > 0)
        cli.out << "unknown=" << summary.unknown << Qt::endl;
    // A row counts as assessed when its verdict or its balance is anything other than None. When
    // no row qualifies, NotAssessed is returned here instead of the result of exitCode, which
    // looks only at the failed and unknown counts.
    const bool anyAssessed = std::any_of(assessed.cbegin(), assessed.cend(), [](const auto& row) {
        return row.verdict != assessment::Verdict::None || row.balance != assessment::Balance::None;
    });
    if (!anyAssessed) {
        cli.out << "assessed=none" << Qt::endl;
        const TextCatalogue tr(cli.language(), "assessment_output");
        cli.errors << "zadud-cli: "
                   << tr("no row of %1 could be assessed: no limit applies and no pole group "
                         "formed")
                          .arg(basePath)
                   << Qt::endl;
        return exit_code::NotAssessed;
    }
    return exitCode(assessed);
}

int compare(CliSession& cli, const QList<MeasurementRecord>& rows,
            const AssessmentSettings& settings, const PreviousTest& previous)
{
    // Unlike check, the rows arrive already loaded, and the previous test is passed to assess,
    // which fills the change fields read below.
    const QList<RowAssessment> assessed = assessment::assess(rows, settings, previous);
    cli.out << previousLine(previous) << Qt::endl;
    bool compared = false;
    bool rise = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RowAssessment& row = assessed[i];
        // compared becomes true once any row has a change value, and rise becomes true once any
        // row is flagged as high.
        compared = compared || row.change.has_value();
        rise = rise || row.changeHigh;
        // Today's value uses the same basis as the change: the corrected resistance when the
        // change was computed on corrected values, otherwise the raw milliohm value.
        const QString today = row.changeCorrected ? assessment_texts::resistance(row.corrected)
                                                  : assessment_texts::resistance(row.milliohm);
        // Without a change, the change column holds the change state and the basis column stays
        // empty, so every line has six columns.
        cli.out << QStringList{row_reading::point(rows[i]),
                               today,
                               assessment_texts::resistance(row.previous),
                               row.change
                                   ? assessment_texts::percent(row.change)
                                   : assessment_texts::changeState(row.changeState, OutputLanguage),
                               row.change
                                   ? assessment_texts::basis(row.changeCorrected, OutputLanguage)
                                   : QString(),
                               row.changeHigh ? QStringLiteral("rise") : QString()}
                       .join(QLatin1Char(';'))
                << Qt::endl;
    }
    // A rise takes precedence, so the result is OutsideLimits even when other rows could not be
    // compared.
    if (rise)
        return exit_code::OutsideLimits;
    // No row had a change value, so nothing was compared. This is reported as NotAssessed rather
    // than Ok.
    if (!compared) {
        const TextCatalogue tr(cli.language(), "assessment_output");
        cli.errors << "zadud-cli: "
                   << tr("no measuring point could be compared with %1").arg(previous.basePath)
                   << Qt::endl;
        return exit_code::NotAssessed;
    }
    return exit_code::Ok;
}

} // namespace assessment_output
