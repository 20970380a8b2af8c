/*
 * Exercises the assessment rules through AssessmentEditor, which changes settings and returns a
 * Problem naming any refusal, and through side_file::parse and side_file::encode, which read and
 * write the text side file. Most tests pair an editor change or a parsed line with an encode/parse
 * round trip, so that what the editor accepts is also what the file keeps. Damaged lines are
 * followed through parsing, rewriting, compensation notes and editor changes, where they must stay
 * verbatim until replaced. The last tests cover the measuring-point helpers and
 * taken_over_settings, which copies a previous profile's side file into a new one.
 */
#include "assessment/assessment_editor.h"
#include "assessment/measuring_points.h"
#include "assessment/taken_over_settings.h"
#include "platform/language.h"
#include "profile/profile_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Kind = assessment_rules::Problem::Kind;
using Setting = assessment_rules::Setting;

// One change through the editor, named as on the command line: "limit", "default", "balance",
// "change", "reference", "current", "group"; its refusal.
assessment_rules::Problem apply(AssessmentEditor& editor, const QString& operation,
                                const QStringList& words)
{
    if (operation == "limit")
        return editor.setLimit(words[0], words[1], words[2]);
    if (operation == "default")
        return editor.setDefault(words[0], words[1]);
    if (operation == "group")
        return editor.setGroup(words[0], words[1]);
    // Any other operation name falls to this map; an unknown name gets QMap::value's
    // default-constructed Setting, so only the four listed names are meaningful here.
    const QMap<QString, Setting> numbers{{"balance", Setting::Balance},
                                         {"change", Setting::Change},
                                         {"reference", Setting::Reference},
                                         {"current", Setting::MinimumCurrent}};
    return editor.setNumber(numbers.value(operation), words[0]);
}

// A file that can't be opened yields an empty array, so a missing file and an empty one compare
// alike.
QByteArray fileOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the measuring-point field is set, which is all measuringPoints reads in the test below.
MeasurementRecord pointRow(const QString& point)
{
    MeasurementRecord row;
    row[RecordField::MeasPnt] = point;
    return row;
}

} // namespace

// Qt Test runs each slot with a _data twin once per newRow, and QFETCH pulls the columns by the
// names and types that addColumn declared.
class AssessmentRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The refusal column holds Problem::Kind as int, with None meaning accepted. The rows mark
    // boundaries: a 10-character name passes and an 11-character one fails; balance takes 0 and
    // 1000 but not -5; change refuses 1000.1; reference takes -50 and 150 but not -50.5; minimum
    // current takes 100 and "off" but not 0 or 601. A decimal comma ("0,5") is accepted.
    void editorKeepsTheRules_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("refusal");
        QTest::newRow("limit") << "limit" << QStringList{" Q1 L1 ", "0,5", "mOhm"}
                               << int(Kind::None);
        QTest::newRow("limit µΩ") << "limit" << QStringList{"Q1", "90", "µΩ"} << int(Kind::None);
        QTest::newRow("10 characters")
            << "limit" << QStringList{"1234567890", "1", "mOhm"} << int(Kind::None);
        QTest::newRow("11 characters")
            << "limit" << QStringList{"12345678901", "1", "mOhm"} << int(Kind::NameTooLong);
        // A name of only spaces is refused as NoName, consistent with the trimming checked in the
        // test.
        QTest::newRow("no name") << "limit" << QStringList{"  ", "1", "mOhm"} << int(Kind::NoName);
        QTest::newRow("negative limit")
            << "limit" << QStringList{"Q1", "-5", "mOhm"} << int(Kind::NoLimit);
        QTest::newRow("zero limit") << "default" << QStringList{"0", "mOhm"} << int(Kind::NoLimit);
        QTest::newRow("nan limit") << "default" << QStringList{"nan", "mOhm"} << int(Kind::NoLimit);
        QTest::newRow("inf limit") << "default" << QStringList{"inf", "uOhm"} << int(Kind::NoLimit);
        // Plain Ohm is refused as NoLimit, while mOhm and µΩ pass in other rows.
        QTest::newRow("ohm") << "default" << QStringList{"1", "Ohm"} << int(Kind::NoLimit);
        QTest::newRow("balance 0") << "balance" << QStringList{"0"} << int(Kind::None);
        QTest::newRow("balance 1000") << "balance" << QStringList{"1000"} << int(Kind::None);
        QTest::newRow("balance -5") << "balance" << QStringList{"-5"} << int(Kind::OutOfRange);
        QTest::newRow("change 1000.1")
            << "change" << QStringList{"1000.1"} << int(Kind::OutOfRange);
        // nan, inf and 1e999 (beyond the double range) are NoNumber, not OutOfRange.
        QTest::newRow("balance nan") << "balance" << QStringList{"nan"} << int(Kind::NoNumber);
        QTest::newRow("change inf") << "change" << QStringList{"inf"} << int(Kind::NoNumber);
        QTest::newRow("change 1e999") << "change" << QStringList{"1e999"} << int(Kind::NoNumber);
        QTest::newRow("reference -50") << "reference" << QStringList{"-50"} << int(Kind::None);
        QTest::newRow("reference 150") << "reference" << QStringList{"150"} << int(Kind::None);
        QTest::newRow("reference 9999")
            << "reference" << QStringList{"9999"} << int(Kind::OutOfRange);
        QTest::newRow("reference -50.5")
            << "reference" << QStringList{"-50,5"} << int(Kind::OutOfRange);
        QTest::newRow("current 100") << "current" << QStringList{"100"} << int(Kind::None);
        QTest::newRow("current off") << "current" << QStringList{"off"} << int(Kind::None);
        QTest::newRow("current 0") << "current" << QStringList{"0"} << int(Kind::OutOfRange);
        QTest::newRow("current 601") << "current" << QStringList{"601"} << int(Kind::OutOfRange);
        QTest::newRow("current lots") << "current" << QStringList{"lots"} << int(Kind::NoNumber);
        QTest::newRow("group") << "group" << QStringList{" Pole ", "Q1 L1; Q1 L2"}
                               << int(Kind::None);
        QTest::newRow("group without points")
            << "group" << QStringList{"Pole", " ; "} << int(Kind::NoPoints);
        // An empty group name is reported as NoPoints, not NoName.
        QTest::newRow("group without name")
            << "group" << QStringList{"", "A; B"} << int(Kind::NoPoints);
        QTest::newRow("group long point")
            << "group" << QStringList{"Pole", "A; 12345678901"} << int(Kind::NameTooLong);
    }
    // The start has minimumCurrent 50 so that "current 100" and "current off" both differ from it;
    // with an unset current, "off" would leave the settings equal and fail the inequality check
    // below.
    void editorKeepsTheRules()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, words);
        QFETCH(int, refusal);
        AssessmentSettings before;
        before.minimumCurrent = 50;
        AssessmentEditor editor(before);
        const assessment_rules::Problem problem = apply(editor, operation, words);
        QCOMPARE(int(problem.kind), refusal);
        // A Problem is true only for a refusal; both languages must then carry a message.
        if (problem) {
            QVERIFY(editor.settings() == before); // a refusal changes nothing
            QVERIFY(!problem.text(language::English).isEmpty());
            QVERIFY(!problem.text(language::German).isEmpty());
            return;
        }
        // Every accepted row must really change the settings.
        QVERIFY(!(editor.settings() == before));
        // What the editor takes, the side file writes and reads back alike, names trimmed.
        const side_file::Parsed parsed = side_file::parse(side_file::encode(editor.settings()));
        QCOMPARE(parsed.problems, QStringList());
        QVERIFY(parsed.settings == editor.settings());
        // The " Q1 L1 " and " Pole " rows come back stored as "Q1 L1" and "Pole".
        for (const QString& point : parsed.settings.limits.keys())
            QCOMPARE(point, point.trimmed());
        for (const PoleGroup& group : parsed.settings.groups)
            QCOMPARE(group.name, group.name.trimmed());
    }

    // The reader refuses a number with the editor's own words: "out of range", not "no number".
    void readerSaysWhatTheEditorSays_data()
    {
        // Each row gives one side-file line and the same setting and value for the editor, plus a
        // phrase the message must contain.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("balance -5") << "balance-threshold = -5" << int(Setting::Balance) << "-5"
                                    << "out of range";
        QTest::newRow("change nan") << "change-threshold = nan" << int(Setting::Change) << "nan"
                                    << "no number";
        QTest::newRow("reference 9999")
            << "reference-temperature = 9999" << int(Setting::Reference) << "9999"
            << "out of range";
        QTest::newRow("current 0") << "minimum-current = 0" << int(Setting::MinimumCurrent) << "0"
                                   << "out of range";
        QTest::newRow("current inf")
            << "minimum-current = inf" << int(Setting::MinimumCurrent) << "inf"
            << "no number";
    }
    void readerSaysWhatTheEditorSays()
    {
        QFETCH(QString, line);
        QFETCH(int, setting);
        QFETCH(QString, value);
        QFETCH(QString, words);
        const side_file::Parsed parsed = side_file::parse(line.toUtf8());
        AssessmentEditor editor{AssessmentSettings{}};
        const QString said = editor.setNumber(Setting(setting), value).text(language::English);
        QCOMPARE(parsed.problems, QStringList{"line 1: " + said});
        QVERIFY2(said.contains(words), qPrintable(said));
        QCOMPARE(parsed.settings.unreadLines, QStringList{line});
        QVERIFY(!parsed.settings.minimumCurrent);
    }

    // Point and group names match regardless of case and surrounding spaces.
    void pointsMatchWithoutCase()
    {
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{1, "mOhm"};
        AssessmentEditor editor(settings);
        QVERIFY(!editor.setLimit("Q1 L1", "50", "uOhm"));
        // This second spelling replaces the first entry instead of adding one, so the size stays
        // 1.
        QVERIFY(!editor.setLimit("  q1 l1 ", "60", "uOhm"));
        QCOMPARE(editor.settings().limits.size(), 1);
        // The lookup trims too, and "q2", which has no limit of its own, falls back to the 1 mOhm
        // default.
        QCOMPARE(editor.settings().limitFor(" Q1 L1"), (ResistanceLimit{60, "uOhm"}));
        QCOMPARE(editor.settings().limitFor("q2"), (ResistanceLimit{1, "mOhm"}));
        editor.removeLimit("Q1 l1");
        QVERIFY(editor.settings().limits.isEmpty());

        // addGroup refuses a name equal up to case with GroupExists, while setGroup replaces that
        // group's points with C and D.
        QVERIFY(!editor.addGroup("Pole", "A; B"));
        QCOMPARE(int(editor.addGroup(" pole ", "C").kind), int(Kind::GroupExists));
        QVERIFY(!editor.setGroup("POLE", "C; D"));
        QCOMPARE(editor.settings().groups.size(), 1);
        QCOMPARE(editor.settings().groups[0].points, (QStringList{"C", "D"}));
        QVERIFY(!editor.addGroup("Other", "E"));
        // Renaming onto an existing name is refused, but a free name works, and removeGroup then
        // finds "Q2" as "q2".
        QCOMPARE(int(editor.renameGroup("other", "pole").kind), int(Kind::GroupExists));
        QVERIFY(!editor.renameGroup("other", "Q2"));
        editor.removeGroup("q2");
        QCOMPARE(editor.settings().groups.size(), 1);

        // The side file takes the last of two lines for the same point.
        const side_file::Parsed parsed =
            side_file::parse("limit q1 l1 = 5 mOhm\nlimit Q1 L1 = 7 mOhm\n");
        QCOMPARE(parsed.settings.limits.size(), 1);
        QCOMPARE(parsed.settings.limitFor("Q1 L1"), (ResistanceLimit{7, "mOhm"}));
    }

    // A line that cannot be read is kept as written on every rewrite and reported on every
    // read; the limit it meant is unknown, never the default.
    void damagedLinesAreKeptVerbatim()
    {
        // Of these six lines four fail: the kOhm limit, "lots", the out-of-range balance, and the
        // limit with "abc" behind the "# unreadable, kept: " prefix. The default and
        // minimum-current lines are good.
        const QByteArray text = "default = 70 uOhm\n"
                                "limit Q1 L1 = 5 kOhm\n"
                                "  Limit   Q1 L2=lots  \n"
                                "balance-threshold = -5\n"
                                "# unreadable, kept: limit Q1 L3 = abc\n"
                                "minimum-current = 100\n";
        // The L2 line keeps its odd spacing and capital "Limit" exactly, and the L3 line appears
        // without its comment prefix.
        const QStringList damaged{"limit Q1 L1 = 5 kOhm", "  Limit   Q1 L2=lots  ",
                                  "balance-threshold = -5", "limit Q1 L3 = abc"};
        side_file::Parsed parsed = side_file::parse(text);
        QCOMPARE(parsed.problems.size(), 4);
        QCOMPARE(parsed.settings.unreadLines, damaged);
        // Point names come from the damaged limit lines, in file order, even from the loosely
        // spaced L2 line.
        QCOMPARE(parsed.settings.damagedLimits, (QStringList{"Q1 L1", "Q1 L2", "Q1 L3"}));
        QVERIFY(!parsed.settings.damagedDefault);
        QCOMPARE(parsed.settings.minimumCurrent, std::optional<double>(100));
        // A damaged point gives nullopt rather than the 70 uOhm default, while an untouched point
        // such as Q1 L4 still gets the default.
        QVERIFY(parsed.settings.limitUnknown("q1 l2"));
        QCOMPARE(parsed.settings.limitFor("q1 l2"), std::nullopt);
        QCOMPARE(parsed.settings.limitFor("Q1 L4"), (ResistanceLimit{70, "uOhm"}));

        // Written back, each line is there as it was, and read again it is reported again.
        const QByteArray written = side_file::encode(parsed.settings);
        for (const QString& line : damaged)
            QVERIFY2(written.contains("\n" + line.toUtf8() + "\n"), qPrintable(line));
        QVERIFY(!written.contains("unreadable"));
        const side_file::Parsed again = side_file::parse(written);
        QCOMPARE(again.problems.size(), 4);
        QVERIFY(again.settings == parsed.settings);

        // The compensation note measure writes keeps them too.
        QTemporaryDir dir;
        // pathFor derives the side file's path from the profile base name.
        const QString base = dir.filePath("Q1 2026 3 14");
        QFile file(side_file::pathFor(base));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        // Writing a compensation note into the file must report nothing, and the four damaged
        // lines must survive that rewrite.
        QCOMPARE(side_file::noteCompensation(base, "14.03.26|10:00|1.0|x1", true), std::nullopt);
        QCOMPARE(side_file::load(base).parsed.settings.unreadLines, damaged);

        // Setting the point's limit replaces its damaged line; the others stay.
        AssessmentEditor editor(parsed.settings);
        // Setting L2's limit drops its name from damagedLimits and its line from unreadLines (4 to
        // 3); setting balance drops the damaged balance line (3 to 2).
        QVERIFY(!editor.setLimit("q1 l2", "80", "uOhm"));
        QCOMPARE(editor.settings().damagedLimits, (QStringList{"Q1 L1", "Q1 L3"}));
        QCOMPARE(editor.settings().unreadLines.size(), 3);
        QVERIFY(!editor.setNumber(Setting::Balance, "40"));
        QCOMPARE(editor.settings().unreadLines.size(), 2);

        // A damaged default makes every point without its own limit unknown.
        const side_file::Parsed noDefault =
            side_file::parse("limit A = 1 mOhm\ndefault = x mOhm\n");
        QVERIFY(noDefault.settings.damagedDefault);
        QCOMPARE(noDefault.settings.limitFor("a"), (ResistanceLimit{1, "mOhm"}));
        QVERIFY(noDefault.settings.limitUnknown("B"));
        QCOMPARE(noDefault.settings.limitFor("B"), std::nullopt);
    }

    // Hostile lines: each is reported, kept as written, and changes nothing else.
    void hostileLinesAreKept_data()
    {
        QTest::addColumn<QByteArray>("line");
        // Each row is one bad line: text, nan or overflowing values, a 5000-digit number ending in
        // x, control bytes, a limit without a point, and a group made only of separators.
        QTest::newRow("abc") << QByteArray("limit P = abc mOhm");
        QTest::newRow("nan") << QByteArray("default = nan mOhm");
        QTest::newRow("huge") << QByteArray("limit P = 1e999 uOhm");
        QTest::newRow("huge threshold") << QByteArray("change-threshold = 1e308");
        QTest::newRow("5000 characters") << "limit P = " + QByteArray(5000, '9') + "x mOhm";
        QTest::newRow("control bytes") << QByteArray("limit P\x01 = 5\x02 mOhm");
        QTest::newRow("name only") << QByteArray("limit = 5 mOhm");
        QTest::newRow("empty group") << QByteArray("group G = ;;");
    }
    void hostileLinesAreKept()
    {
        QFETCH(QByteArray, line);
        const side_file::Parsed parsed = side_file::parse("minimum-current = 50\n" + line + "\n");
        QCOMPARE(parsed.problems.size(), 1);
        QVERIFY(parsed.problems[0].startsWith("line 2: "));
        QCOMPARE(parsed.settings.unreadLines, QStringList{QString::fromUtf8(line)});
        QCOMPARE(parsed.settings.minimumCurrent, std::optional<double>(50));
        // Nothing is taken from the bad line; changeThreshold stays at 20.0, its value when no
        // line sets it.
        QVERIFY(parsed.settings.limits.isEmpty());
        QVERIFY(!parsed.settings.defaultLimit);
        QCOMPARE(parsed.settings.changeThreshold, 20.0);
        // Encoding writes the kept line last, unchanged.
        QVERIFY(side_file::encode(parsed.settings).endsWith("\n" + line + "\n"));
    }

    // Input that isn't valid UTF-8 is read as Latin-1 with its CRLF ending accepted; encode writes
    // UTF-8 with LF only, and parsing that output gives equal settings.
    void latin1FileIsReadAndWrittenAsUtf8()
    {
        const side_file::Parsed latin1 = side_file::parse("limit Pol \xC4 = 5 mOhm\r\n");
        QCOMPARE(latin1.problems, QStringList());
        QCOMPARE(latin1.settings.limitFor(QStringLiteral("Pol Ä")), (ResistanceLimit{5, "mOhm"}));
        const QByteArray written = side_file::encode(latin1.settings);
        QVERIFY(written.contains("limit Pol \xC3\x84 = 5 mOhm\n"));
        QVERIFY(side_file::parse(written).settings == latin1.settings);
    }

    // Numbers keep their textual spelling (extra digits, trailing zeros, "-5.000", "100.0"); only
    // a decimal comma becomes a point, so "0,50" is written as "0.50".
    void numbersAreWrittenAsGiven_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        QTest::newRow("long limit") << "limit P = 12.3456789012345678 mOhm"
                                    << "limit P = 12.3456789012345678 mOhm";
        QTest::newRow("trailing zero") << "default = 0,50 mOhm"
                                       << "default = 0.50 mOhm";
        QTest::newRow("plain") << "default = 120 uOhm"
                               << "default = 120 uOhm";
        QTest::newRow("threshold") << "balance-threshold = 33.3333333333333333"
                                   << "balance-threshold = 33.3333333333333333";
        QTest::newRow("reference") << "reference-temperature = -5.000"
                                   << "reference-temperature = -5.000";
        QTest::newRow("current") << "minimum-current = 100.0"
                                 << "minimum-current = 100.0";
    }
    void numbersAreWrittenAsGiven()
    {
        QFETCH(QString, line);
        QFETCH(QString, written);
        const side_file::Parsed parsed = side_file::parse(line.toUtf8());
        QCOMPARE(parsed.problems, QStringList());
        // The expected text must be a whole output line, not just part of one.
        QVERIFY(
            QString::fromUtf8(side_file::encode(parsed.settings)).split('\n').contains(written));
    }

    // The editor stores the user's spelling as well: the comma in "12,3456789012345678" becomes a
    // point, the trailing zeros of "12.50" and "100.0" stay, and ownLimit finds "P" as "p".
    void editorKeepsTheUsersSpelling()
    {
        AssessmentEditor editor{AssessmentSettings{}};
        QVERIFY(!editor.setLimit("P", "12,3456789012345678", "mOhm"));
        QVERIFY(!editor.setNumber(Setting::Change, "12.50"));
        QVERIFY(!editor.setNumber(Setting::MinimumCurrent, "100.0"));
        const QByteArray written = side_file::encode(editor.settings());
        QVERIFY(written.contains("\nlimit P = 12.3456789012345678 mOhm\n"));
        QVERIFY(written.contains("\nchange-threshold = 12.50\n"));
        QVERIFY(written.contains("\nminimum-current = 100.0\n"));
        QCOMPARE(side_file::limitText(*editor.settings().ownLimit("p")),
                 "12.3456789012345678 mOhm");
    }

    // Assigning the field directly drops the stored spelling, so 40 is written plainly; the
    // minimum current, never set, is given as "off".
    void aChangedValueDropsItsOldSpelling()
    {
        side_file::Parsed parsed = side_file::parse("balance-threshold = 33.3333333333333333\n");
        parsed.settings.balanceThreshold = 40;
        QVERIFY(side_file::encode(parsed.settings).contains("\nbalance-threshold = 40\n"));
        QCOMPARE(side_file::settingText(parsed.settings, Setting::MinimumCurrent), "off");
    }

    // Points are trimmed, kept once regardless of case, emptied names dropped, and sorted without
    // regard to case, so "a" comes before "Q1 L1". pointsWithoutRow matches "q1 l1 " to "Q1 L1"
    // and leaves only "Q1 L3".
    void measuringPointsOfAProfile()
    {
        const QList<MeasurementRecord> rows{pointRow("Q1 L2 "), pointRow(" q1 l2"), pointRow(""),
                                            pointRow("a"), pointRow("Q1 L1")};
        QCOMPARE(assessment::measuringPoints(rows), (QStringList{"a", "Q1 L1", "Q1 L2"}));
        QCOMPARE(assessment::pointsWithoutRow({"q1 l1 ", "Q1 L3"}, {"Q1 L1", "Q1 L2"}),
                 QStringList{"Q1 L3"});
    }

    // A new profile starts with the previous test's settings, less its compensation notes.
    void newProfileTakesOverThePreviousSettings()
    {
        QTemporaryDir dir;
        const ProfileHeader header{"Q12", "SF6", "Op"};
        const QString older = dir.filePath("Q12 2025 3 1");
        const QString previous = dir.filePath("Q12 2026 3 1");
        const QString current = dir.filePath("Q12 2026 3 14");
        // All three bases get profile files; only previous gets a side file below.
        for (const QString& base : {older, previous, current})
            QVERIFY(profile_files::createProfileFiles(base, header).ok);
        QFile file(side_file::pathFor(previous));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The previous side file carries its own taken-over header, a damaged limit line, a group
        // and a compensation note, to check what is copied.
        file.write("# Taken over from elsewhere\n"
                   "limit Q12 L1 = 12.3456789012345678 mOhm\nlimit Q12 L2 = lots\n"
                   "group Pole = Q12 L1; Q12 L2\nbalance-threshold = 30\n"
                   "reference-temperature = 25\nminimum-current = 100\n"
                   "compensation 01.03.26|10:00|1.0|x1 = off\n");
        file.close();

        // takeOver for current picks previous, not older, and reports no error.
        const taken_over_settings::Result taken = taken_over_settings::takeOver(current);
        QCOMPARE(taken.from, previous);
        QCOMPARE(taken.error, std::nullopt);
        const QByteArray text = fileOf(side_file::pathFor(current));
        // The new file begins with a fresh header naming previous in native separators, and the
        // damaged line is copied as written.
        QVERIFY(text.startsWith("# Taken over from " + QDir::toNativeSeparators(previous).toUtf8() +
                                "\n"));
        QVERIFY(text.contains("limit Q12 L1 = 12.3456789012345678 mOhm\n"));
        QVERIFY(text.contains("\nlimit Q12 L2 = lots\n"));
        const AssessmentSettings settings = side_file::parse(text).settings;
        QCOMPARE(settings.groups.size(), 1);
        QCOMPARE(settings.balanceThreshold, 30.0);
        QCOMPARE(settings.referenceTemperature, 25.0);
        QCOMPARE(settings.minimumCurrent, std::optional<double>(100));
        // Compensation notes are not carried over, and takenOverFrom is read back from the header.
        QVERIFY(settings.compensation.isEmpty());
        QCOMPARE(settings.takenOverFrom, QDir::toNativeSeparators(previous));

        // A side file already there is never replaced; without a previous test (or one without
        // settings) nothing is written.
        QCOMPARE(taken_over_settings::takeOver(current).from, QString());
        QCOMPARE(fileOf(side_file::pathFor(current)), text);
        // For older, takeOver reports no source and writes no side file.
        QCOMPARE(taken_over_settings::takeOver(older).from, QString());
        QVERIFY(!QFile::exists(side_file::pathFor(older)));
    }
};

// Qt's test entry point without a GUI application; the moc include below is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(AssessmentRulesTest)
#include "tst_assessment_rules.moc"
