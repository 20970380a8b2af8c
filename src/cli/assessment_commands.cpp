// Commands on a profile's assessment: its limits, pole groups and thresholds (kept in the side
// file next to the profile), the verdict of every row, and the comparison with the previous test.
#include "assessment/assessment_settings.h"
#include "assessment/assessment_texts.h"
#include "assessment/previous_test.h"
#include "assessment/row_assessment.h"
#include "cli/assessment_output.h"
#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "profile/profile_files.h"

#include <QFile>

namespace {

const QString Set = QStringLiteral("--set");
const QString Default = QStringLiteral("--default");
const QString Remove = QStringLiteral("--remove");
const QString Group = QStringLiteral("--group");
const QString Ungroup = QStringLiteral("--ungroup");
const QString Balance = QStringLiteral("--balance");
const QString Change = QStringLiteral("--change");
const QString Reference = QStringLiteral("--reference");
const QString Corrected = QStringLiteral("--corrected");
const QString AutoGroups = QStringLiteral("--auto-groups");
const QString Check = QStringLiteral("--check");

QString stripExtension(QString path)
{
    if (path.endsWith(profile_files::MeasurementExtension, Qt::CaseInsensitive))
        path.chop(profile_files::MeasurementExtension.size());
    return path;
}

// How many words after BASE each way of calling takes.
QString checkLimits(const CommandArguments& arguments)
{
    const int words = int(arguments.positional().size()) - 1;
    const int modes = int(arguments.has(Set)) + int(arguments.has(Default)) +
                      int(arguments.has(Group));
    if (modes > 1)
        return QStringLiteral("--set, --default and --group exclude each other");
    const int wanted = arguments.has(Set) ? 3 : arguments.has(Default) || arguments.has(Group) ? 2 : 0;
    if (words != wanted)
        return arguments.has(Set)       ? QStringLiteral("--set takes POINT VALUE UNIT")
               : arguments.has(Default) ? QStringLiteral("--default takes VALUE UNIT")
               : arguments.has(Group)   ? QStringLiteral("--group takes NAME \"POINT; POINT; ...\"")
                                        : QStringLiteral("limits takes one profile");
    if (arguments.has(Set) || arguments.has(Default)) {
        const QStringList& words = arguments.positional();
        if (!side_file::parseLimit(words[words.size() - 2], words.last()))
            return QStringLiteral("a limit is a positive number and mOhm or uOhm");
    }
    for (const QString& option : {Corrected, AutoGroups})
        if (arguments.has(option) && arguments.value(option) != QLatin1String("on") &&
            arguments.value(option) != QLatin1String("off"))
            return option + QStringLiteral(" takes on or off");
    for (const QString& option : {Balance, Change, Reference}) {
        bool ok = true;
        if (arguments.has(option))
            arguments.value(option).toDouble(&ok);
        if (!ok)
            return option + QStringLiteral(" takes a number");
    }
    return {};
}

// The profile must be there (so a typing error leaves no stray side file).
bool profileExists(CliSession& cli, const QString& basePath)
{
    if (QFile::exists(findProfileFiles(basePath).measurements))
        return true;
    cli.fail(exit_code::FileError, QStringLiteral("no profile at %1").arg(basePath));
    return false;
}

bool changesSettings(const CommandArguments& arguments)
{
    for (const QString& option : {Set, Default, Remove, Group, Ungroup, Balance, Change,
                                  Reference, Corrected, AutoGroups})
        if (arguments.has(option))
            return true;
    return false;
}

void change(const CommandArguments& arguments, AssessmentSettings& settings)
{
    const QStringList& words = arguments.positional();
    if (arguments.has(Set))
        settings.limits.insert(words[1].trimmed(), *side_file::parseLimit(words[2], words[3]));
    if (arguments.has(Default))
        settings.defaultLimit = side_file::parseLimit(words[1], words[2]);
    if (arguments.has(Remove)) {
        if (arguments.value(Remove) == QLatin1String("default"))
            settings.defaultLimit.reset();
        settings.limits.remove(arguments.value(Remove).trimmed());
    }
    if (arguments.has(Group)) {
        QStringList points;
        for (const QString& point : words[2].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!point.trimmed().isEmpty())
                points.append(point.trimmed());
        settings.groups.removeIf([&](const PoleGroup& group) { return group.name == words[1]; });
        if (!points.isEmpty())
            settings.groups.append({words[1].trimmed(), points});
    }
    if (arguments.has(Ungroup))
        settings.groups.removeIf(
            [&](const PoleGroup& group) { return group.name == arguments.value(Ungroup); });
    if (arguments.has(Balance))
        settings.balanceThreshold = arguments.value(Balance).toDouble();
    if (arguments.has(Change))
        settings.changeThreshold = arguments.value(Change).toDouble();
    if (arguments.has(Reference))
        settings.referenceTemperature = arguments.value(Reference).toDouble();
    if (arguments.has(Corrected))
        settings.checkCorrected = arguments.value(Corrected) == QLatin1String("on");
    if (arguments.has(AutoGroups))
        settings.autoGroups = arguments.value(AutoGroups) == QLatin1String("on");
}

int limits(CliSession& cli, const CommandArguments& arguments)
{
    const QString basePath = stripExtension(arguments.positional().first());
    if (!profileExists(cli, basePath))
        return exit_code::FileError;
    std::optional<AssessmentSettings> settings = assessment_output::loadSettings(cli, basePath);
    if (!settings)
        return exit_code::FileError;
    if (changesSettings(arguments)) {
        change(arguments, *settings);
        if (const auto failed = side_file::save(basePath, *settings))
            return cli.fail(exit_code::FileError,
                            QStringLiteral("cannot write %1: %2")
                                .arg(side_file::pathFor(basePath), *failed));
    }
    assessment_output::printSettings(cli, *settings);
    if (!arguments.has(Check))
        return exit_code::Ok;
    return assessment_output::check(cli, basePath, *settings);
}

int compare(CliSession& cli, const CommandArguments& arguments)
{
    const QString basePath = stripExtension(arguments.positional().first());
    const auto rows = assessment_output::loadRows(cli, basePath);
    if (!rows)
        return exit_code::FileError;
    std::optional<PreviousTest> previous;
    if (arguments.positional().size() > 1) {
        const QString named = stripExtension(arguments.positional()[1]);
        previous = previous_test::read(named);
        if (!previous)
            return cli.fail(exit_code::FileError,
                            QStringLiteral("cannot read the profile %1").arg(named));
    } else {
        previous = previous_test::of(basePath, FolderPreviousTests());
    }
    if (!previous) {
        cli.out << "previous=none" << Qt::endl;
        cli.errors << "zadud-cli: no previous test of this object next to " << basePath
                   << Qt::endl;
        return exit_code::NotAssessed;
    }
    std::optional<AssessmentSettings> settings = assessment_output::loadSettings(cli, basePath);
    if (!settings)
        return exit_code::FileError;
    return assessment_output::compare(cli, *rows, *settings, *previous);
}

} // namespace

QList<Command> assessmentCommands()
{
    return {
        {"limits",
         "limits BASE [--set POINT VALUE UNIT | --default VALUE UNIT | --group NAME \"P1; P2\"] "
         "[--remove POINT|default] [--ungroup NAME] [--balance %] [--change %] [--reference C] "
         "[--corrected on|off] [--auto-groups on|off] [--check]",
         "Shows or sets the profile's resistance limits (mOhm or uOhm), pole groups, thresholds "
         "and reference temperature, kept in BASE.limits. --check also prints every row's "
         "verdict (with what could not be used), pole deviation and corrected value, limits of points "
         "no row has (no_row=) and points with a phase mark but no partner (ungrouped=); it exits "
         "6 when a row fails its limit or its pole balance, else 7 when a verdict is unknown or "
         "no row could be assessed.",
         1, 4, {Remove, Ungroup, Balance, Change, Reference, Corrected, AutoGroups},
         {Set, Default, Group, Check}, false, limits, checkLimits},
        {"compare", "compare BASE [OLDBASE]",
         "Prints each measuring point's value, the previous test's value and the change in "
         "percent against the previous test of the same object (the newest profile of the same "
         "object id in the folder dated strictly before this one) or against OLDBASE, using "
         "temperature-corrected values when both rows have one; \"rise\" marks a rise above "
         "the change threshold. Exits 6 on a rise, 7 when there is no previous test or nothing "
         "could be compared.",
         1, 2, {}, {}, false, compare},
    };
}
