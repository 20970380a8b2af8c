/*
 * Qt Test cases for the assessment of measurement rows: limits and how they are shown, the side
 * file that stores assessment settings, pole grouping by phase marks, reading parsing, verdicts
 * with their reasons, temperature correction, pole balance, change against a previous test, and
 * how that previous test is found. Most cases build records with the local row helper, fill an
 * AssessmentSettings, call assessment::assess and compare fields or texts of the resulting
 * RowAssessments. Each data-driven case pairs a *_data function, which adds columns and rows, with
 * a test function that fetches them.
 */
#include "assessment/assessment_context.h"
#include "assessment/assessment_settings.h"
#include "assessment/assessment_texts.h"
#include "assessment/pole_groups.h"
#include "assessment/previous_test.h"
#include "assessment/row_assessment.h"
#include "profile/profile_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using assessment::Balance;
using assessment::Change;
using assessment::Reason;
using assessment::Verdict;

namespace {

// Builds one record with a fixed date and serial, so rows differ only in point, value, unit,
// alpha, temperature and time. The time defaults to 10:00, which makes rows built with the same
// arguments indistinguishable. identicalRowsKeepTheirOwnNotes relies on that.
MeasurementRecord row(const QString& point, const QString& value, const QString& unit,
                      const QString& alpha = {}, const QString& celsius = {},
                      const QString& time = QStringLiteral("10:00"))
{
    MeasurementRecord record;
    record[RecordField::MeasPnt] = point;
    record[RecordField::Date] = QStringLiteral("14.03.26");
    record[RecordField::Time] = time;
    record[RecordField::Value] = value;
    record[RecordField::Unit] = unit;
    record[RecordField::TKAlpha] = alpha;
    record[RecordField::Tempr] = celsius;
    record[RecordField::Serial] = QStringLiteral("x690042");
    return record;
}

} // namespace

// QTest runs each private slot of this QObject as a test function, and a slot named X_data
// supplies the rows for X.
class AssessmentTest : public QObject {
    Q_OBJECT
private slots:
    // A limit beside a reading shows in the reading's unit first, then as the user gave it.
    void limitInTheReadingsUnit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("readingUnit");
        QTest::addColumn<QString>("shown");
        // 0.06 mOhm is 60 uOhm, shown with one decimal in the reading's unit and followed by the
        // limit as the user gave it.
        QTest::newRow("milli beside micro") << 0.06 << "mOhm"
                                            << "uOhm"
                                            << "60.0 uOhm (0.06 mOhm)";
        // 120 uOhm is 0.12 mOhm, shown here with four decimals in the reading's milliohm.
        QTest::newRow("micro beside milli") << 120.0 << "uOhm"
                                            << "mOhm"
                                            << "0.1200 mOhm (120 uOhm)";
        // In the reading's own unit, no second form is added.
        QTest::newRow("same unit") << 45.2 << "uOhm"
                                   << "uOhm"
                                   << "45.2 uOhm";
        // Without a reading unit there is nothing to convert to, so only the limit as given shows.
        QTest::newRow("reading without unit") << 0.2 << "mOhm"
                                              << ""
                                              << "0.2 mOhm";
    }
    void limitInTheReadingsUnit()
    {
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, readingUnit);
        QFETCH(QString, shown);
        QCOMPARE(
            assessment_texts::limitBeside(ResistanceLimit{value, unit}, readingUnit, QLocale::c()),
            shown);
        // The same expectation with German number formatting changes only the decimal separator,
        // for example "60,0 uOhm (0,06 mOhm)".
        QCOMPARE(assessment_texts::limitBeside(ResistanceLimit{value, unit}, readingUnit,
                                               QLocale(QLocale::German)),
                 QString(shown).replace('.', ','));
    }

    // Settings holding limits, a group, both thresholds, a negative reference temperature and a
    // compensation note must come back equal after encode and parse, with no problem reported.
    void sideFileRoundTrips()
    {
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{0.5, "mOhm"};
        settings.limits.insert("Q12 L1", {120, "uOhm"});
        settings.limits.insert("Trenner=1", {1.25, "mOhm"});
        settings.groups.append({"Q12 Pole", {"Q12 L1", "Q12 L2", "Q12 L3"}});
        settings.autoGroups = false;
        settings.balanceThreshold = 30;
        settings.changeThreshold = 12.5;
        settings.referenceTemperature = -5;
        settings.checkCorrected = true;
        // A compensation note: the key string names one row, and false is the note's state.
        settings.compensation.insert("14.03.26|10:00|1.675|x690042", false);
        const side_file::Parsed parsed = side_file::parse(side_file::encode(settings));
        QCOMPARE(parsed.problems, QStringList());
        QVERIFY(parsed.settings == settings);
    }

    void damagedLinesAreSkippedTheRestKept()
    {
        // The text mixes CRLF and LF line endings, and the default limit uses a decimal comma.
        const QByteArray text = "# comment\r\n"
                                "default = 0,5 mOhm\r\n"
                                "limit Q12 L1 = 120 kOhm\n"
                                "limit Q12 L2 = 90 µΩ\n"
                                "balance-threshold = lots\n"
                                "nonsense\n"
                                "colour = red\n"
                                "group = A; B\n"
                                "change-threshold = 15\n";
        const side_file::Parsed parsed = side_file::parse(text);
        // Five problems are expected: the kOhm limit, 'lots', the line without '=', the unknown
        // key 'colour' and the group line. The comment line and the other three lines are kept.
        QCOMPARE(parsed.problems.size(), 5);
        QVERIFY(parsed.problems[0].startsWith("line 3:"));
        QCOMPARE(parsed.settings.defaultLimit, (ResistanceLimit{0.5, "mOhm"}));
        // The kOhm limit for Q12 L1 is dropped, so Q12 L2 is the only point with its own limit.
        QCOMPARE(parsed.settings.limits.keys(), QStringList{"Q12 L2"});
        // µΩ is taken as microohm: 90 µΩ = 0.09 mOhm.
        QCOMPARE(parsed.settings.limits["Q12 L2"].milliohm(), 0.09);
        // The unreadable 'lots' leaves balanceThreshold at 50, the value it holds when the line is
        // ignored.
        QCOMPARE(parsed.settings.balanceThreshold, 50.0);
        QCOMPARE(parsed.settings.changeThreshold, 15.0);
    }

    // The problems are said in the reader's language, the file's own words ("balance-threshold")
    // as they stand.
    void problemLinesSpeakTheLanguage_data()
    {
        // Language numbers as the rows use them: 2 English, 1 German, 3 French.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");
        // problemLines appends ".limits" to the base path and shows the result with native
        // separators, so the expected prefix is built the same way.
        const QString file = QDir::toNativeSeparators("/p/Q12 2026 3 14.limits");
        QTest::newRow("English")
            << 2
            << QStringList{file + ": line 1: no '='; kept as written, not used",
                           file + ": line 2: 'lots' is no number for balance-threshold; kept as "
                                  "written, not used"};
        QTest::newRow("German") << 1
                                << QStringList{file + QString::fromUtf8(": Zeile 1: kein „=“; "
                                                                        "unverändert aufbewahrt, "
                                                                        "nicht verwendet"),
                                               file + QString::fromUtf8(
                                                          ": Zeile 2: „lots“ ist keine Zahl für "
                                                          "balance-threshold; unverändert "
                                                          "aufbewahrt, nicht verwendet")};
        // French puts a blank before each colon and semicolon and quotes with guillemets.
        QTest::newRow("French")
            << 3
            << QStringList{file + QString::fromUtf8(" : ligne 1 : aucun « = » ; "
                                                    "conservé tel quel, non "
                                                    "utilisé"),
                           file + QString::fromUtf8(" : ligne 2 : « lots » n'est pas un "
                                                    "nombre valide pour balance-threshold ; "
                                                    "conservé tel quel, non utilisé")};
    }
    void problemLinesSpeakTheLanguage()
    {
        QFETCH(int, language);
        // Each of the two input lines gives one problem. Both parse and problemLines are handed
        // the language.
        const side_file::Parsed parsed =
            side_file::parse("nonsense\nbalance-threshold = lots\n", language);
        // QTEST compares against the "lines" column of the current data row.
        QTEST(side_file::problemLines("/p/Q12 2026 3 14", parsed.problems, language), "lines");
    }

    void sideFileSavesAndLoads()
    {
        QTemporaryDir dir;
        const QString base = dir.filePath("Q12 2026 3 14");
        QVERIFY(side_file::load(base).ok); // no file: defaults
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{80, "uOhm"};
        // save returns nullopt on success, and the file is written under the base name plus
        // ".limits".
        QCOMPARE(side_file::save(base, settings), std::nullopt);
        QVERIFY(QFile::exists(base + ".limits"));
        QVERIFY(side_file::load(base).parsed.settings == settings);
        // The folder "missing" is never created inside the temporary folder, so saving there must
        // fail and return a value.
        QVERIFY(side_file::save(dir.filePath("missing/x"), settings).has_value());
    }

    void poleGroupsByPhaseMark_data()
    {
        // points (","-separated); groups ("|" between groups, "," between points); ungrouped
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("ungrouped");
        QTest::newRow("L1 L2 L3") << "L1,L2,L3"
                                  << "L1,L2,L3"
                                  << "";
        // Points pair by what remains once the phase mark is taken out, so Q1 and Q2 form two
        // groups in input order.
        QTest::newRow("two breakers") << "Q1 L1,Q1 L2,Q1 L3,Q2 L1,Q2 L2,Q2 L3"
                                      << "Q1 L1,Q1 L2,Q1 L3|Q2 L1,Q2 L2,Q2 L3"
                                      << "";
        // Marks and the rest compare regardless of case, while the grouped points keep their own
        // spelling.
        QTest::newRow("case") << "q1 l1,Q1 L2,q1 L3"
                              << "q1 l1,Q1 L2,q1 L3"
                              << "";
        QTest::newRow("mark first") << "L1 Q1,L2 Q1,L3 Q1"
                                    << "L1 Q1,L2 Q1,L3 Q1"
                                    << "";
        QTest::newRow("letters after dash") << "Q1-A,Q1-B,Q1-C"
                                            << "Q1-A,Q1-B,Q1-C"
                                            << "";
        // L1 to L3 is taken as the mark, and the trailing A or B stays in the rest, which gives
        // two groups.
        QTest::newRow("phase before letter") << "Q1 L1 A,Q1 L2 A,Q1 L3 A,Q1 L1 B,Q1 L2 B,Q1 L3 B"
                                             << "Q1 L1 A,Q1 L2 A,Q1 L3 A|Q1 L1 B,Q1 L2 B,Q1 L3 B"
                                             << "";
        QTest::newRow("Pol n") << "Pol 1,Pol 2,Pol 3"
                               << "Pol 1,Pol 2,Pol 3"
                               << "";
        QTest::newRow("U V W") << "Q1 U,Q1 V,Q1 W"
                               << "Q1 U,Q1 V,Q1 W"
                               << "";
        QTest::newRow("R S T") << "R,S,T"
                               << "R,S,T"
                               << "";
        QTest::newRow("Ph") << "Ph1,Ph2"
                            << "Ph1,Ph2"
                            << "";
        // A single point with a mark forms no group and is listed as ungrouped. Lamp, which has no
        // mark, appears in neither list.
        QTest::newRow("lone letter") << "Feeder A,Lamp"
                                     << ""
                                     << "Feeder A";
        // More cases.
        QTest::newRow("Pole and Pol") << "Q3 Pole 1,Q3 Pol 2"
                                      << "Q3 Pole 1,Q3 Pol 2"
                                      << "";
        // Blanks around a point are trimmed in the group.
        QTest::newRow("blanks around") << "  Q1 L1 ,Q1 L2"
                                       << "Q1 L1,Q1 L2"
                                       << "";
        // Slash and dot separate a mark too. Q1/L1 and T.A carry marks of different sets and so
        // form separate groups.
        QTest::newRow("slash and dot") << "Q1/L1,Q1/L2,T.A,T.B"
                                       << "Q1/L1,Q1/L2|T.A,T.B"
                                       << "";
        QTest::newRow("underscore") << "Q1_L1_top,Q1_L2_top"
                                    << "Q1_L1_top,Q1_L2_top"
                                    << "";
        // A and U belong to different mark sets, so they do not pair and both stay ungrouped.
        QTest::newRow("marks of different sets") << "Q1 A,Q1 U"
                                                 << ""
                                                 << "Q1 A,Q1 U";
        // Two points that differ only in case form no group. Only the first is listed as
        // ungrouped.
        QTest::newRow("same mark twice") << "Q1 L1,q1 l1"
                                         << ""
                                         << "Q1 L1";
        // Letters or digits inside a word, as in QAB or L12, are no marks, so these points appear
        // in neither list.
        QTest::newRow("inside a word") << "QAB,QAC,L12,L13"
                                       << ""
                                       << "";
        // L4 and L5 are not taken as phase marks, so nothing is grouped or listed.
        QTest::newRow("L4 is no mark") << "Q1 L4,Q1 L5"
                                       << ""
                                       << "";
        // Q1 and Q2 are different rests, so the two marked points do not pair and both are
        // ungrouped.
        QTest::newRow("different rest") << "Q1 L1,Q2 L2"
                                        << ""
                                        << "Q1 L1,Q2 L2";
        // Automatic names such as Mp:1 are neither grouped nor listed as ungrouped.
        QTest::newRow("automatic names") << "Mp:1,Mp:2,Mpi:3"
                                         << ""
                                         << "";
        QTest::newRow("lone phase") << "Q1 L1,Lamp"
                                    << ""
                                    << "Q1 L1";
    }
    void poleGroupsByPhaseMark()
    {
        QFETCH(QString, points);
        QFETCH(QString, groups);
        QFETCH(QString, ungrouped);
        // Default settings are passed, so only the automatic grouping forms groups here.
        const pole_groups::Grouping grouping =
            pole_groups::group(points.split(','), AssessmentSettings());
        QStringList formed;
        for (const PoleGroup& group : grouping.groups)
            formed.append(group.points.join(','));
        QCOMPARE(formed.join('|'), groups);
        QCOMPARE(grouping.ungrouped.join(','), ungrouped);
    }

    // A user group claims its points first. It matches them after trimming and regardless of case,
    // so " t2 " takes T2, and the group keeps the point's own spelling. The remaining Q1 poles
    // still group automatically under the name "Q1 *". With autoGroups off, only the user group is
    // formed.
    void userGroupsWin()
    {
        AssessmentSettings settings;
        settings.groups.append({"Trenner", {"Q1 L1", " t2 "}});
        const pole_groups::Grouping grouping =
            pole_groups::group({"Q1 L1", "Q1 L2", "Q1 L3", "T2", "Lamp"}, settings);
        QCOMPARE(grouping.groups.size(), 2);
        QCOMPARE(grouping.groups[0], (PoleGroup{"Trenner", {"Q1 L1", "T2"}}));
        QCOMPARE(grouping.groups[1].points, (QStringList{"Q1 L2", "Q1 L3"}));
        QCOMPARE(grouping.groups[1].name, QString("Q1 *"));
        settings.autoGroups = false;
        QCOMPARE(pole_groups::group({"Q1 L1", "Q1 L2", "Q1 L3"}, settings).groups.size(), 1);
    }

    void readings_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("milliohm"); // -1: unreadable, -2: over range
        QTest::newRow("milli point") << "1.675"
                                     << "mOhm" << 1.675;
        QTest::newRow("milli comma") << "1,675"
                                     << "mOhm" << 1.675;
        // Results are in milliohm: .5 uOhm is 0.0005 mOhm.
        QTest::newRow("micro no zero") << ".5"
                                       << "uOhm" << 0.0005;
        // A trailing blank in the unit does not prevent reading.
        QTest::newRow("padded") << "123.4"
                                << "uOhm " << 0.1234;
        // "----" is no failed reading: it gives a reading with overRange set.
        QTest::newRow("over range") << "----"
                                    << "mOhm" << -2.0;
        QTest::newRow("empty") << ""
                               << "mOhm" << -1.0;
        // A plain Ohm unit is not accepted, so there is no reading.
        QTest::newRow("bad unit") << "1.0"
                                  << "Ohm" << -1.0;
        QTest::newRow("garbage") << "1.2.3"
                                 << "mOhm" << -1.0;
    }
    void readings()
    {
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(double, milliohm);
        // resistance returns no value for an unreadable row, and a value with overRange set for
        // "----".
        const auto reading = row_reading::resistance(row("P", value, unit));
        // The data column uses -1 and -2 to choose these two checks instead of comparing a number.
        if (milliohm == -1.0) {
            QVERIFY(!reading);
        } else if (milliohm == -2.0) {
            QVERIFY(reading && reading->overRange);
        } else {
            QVERIFY(reading && !reading->overRange);
            // qFuzzyCompare is used because unit conversion need not give exactly the written
            // double.
            QVERIFY(qFuzzyCompare(reading->milliohm, milliohm));
        }
    }

    void verdicts()
    {
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{100, "uOhm"};
        // 0.05 mOhm = 50 uOhm for Q1. Every other point is checked against the default of 100
        // uOhm.
        settings.limits.insert("Q1", {0.05, "mOhm"});
        const QList<MeasurementRecord> rows = {row("q1        ", "60.0", "uOhm"),
                                               row("Q2", "99.9", "uOhm"), row("Q3", ".1", "mOhm"),
                                               row("Q4", "----", "mOhm"), row("Q5", "", "mOhm")};
        const QList<RowAssessment> assessed = assessment::assess(rows, settings);
        QCOMPARE(assessed[0].verdict, Verdict::Fail); // own limit, other case, padded name
        QCOMPARE(assessed[1].verdict, Verdict::Pass);
        QCOMPARE(assessed[2].verdict, Verdict::Pass); // exactly at the limit
        QCOMPARE(assessed[3].verdict, Verdict::Fail); // over range
        QCOMPARE(assessed[4].verdict, Verdict::Unknown);
        QCOMPARE(assessed[4].reasons, QList<Reason>{Reason::NoReading});
        const assessment::Summary summary = assessment::summarize(assessed);
        // checked counts the Unknown row as well: 5 = 2 passed + 2 failed + 1 unknown.
        QCOMPARE(summary.checked, 5);
        QCOMPARE(summary.passed, 2);
        QCOMPARE(summary.unknown, 1);
        QCOMPARE(assessment::summarize(assessment::assess(rows, {})).checked, 0); // no limit
    }

    // The rows expect equality across units where floating-point conversion could leave 45.2 uOhm
    // and 0.0452 mOhm a hair apart. 45.3 uOhm, one tenth of a microohm above the limit, must fail.
    void exactComparisonInTenthsOfAMicroohm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("limitUnit");
        QTest::addColumn<bool>("pass");
        QTest::newRow("uOhm against mOhm") << "45.2"
                                           << "uOhm" << 0.0452 << "mOhm" << true;
        QTest::newRow("uOhm against uOhm") << "45.2"
                                           << "uOhm" << 45.2 << "uOhm" << true;
        QTest::newRow("mOhm against uOhm") << "0.0452"
                                           << "mOhm" << 45.2 << "uOhm" << true;
        QTest::newRow("one step above") << "45.3"
                                        << "uOhm" << 0.0452 << "mOhm" << false;
        // 1.675 mOhm against 1675 uOhm: equal, so it passes.
        QTest::newRow("1.675 mOhm") << "1.675"
                                    << "mOhm" << 1675.0 << "uOhm" << true;
        // 300.0 uOhm against 0.3 mOhm: equal, so it passes.
        QTest::newRow("0.3 mOhm") << "300.0"
                                  << "uOhm" << 0.3 << "mOhm" << true;
    }
    void exactComparisonInTenthsOfAMicroohm()
    {
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(double, limit);
        QFETCH(QString, limitUnit);
        QFETCH(bool, pass);
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{limit, limitUnit};
        QCOMPARE(assessment::assess({row("P", value, unit)}, settings)[0].verdict,
                 pass ? Verdict::Pass : Verdict::Fail);
    }

    void unknownVerdicts_data()
    {
        // Limits: "60 uOhm", "damaged" (the line cannot be read) or "" (none).
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<double>("minimumCurrent"); // -1: off
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("setCurrent");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("reasons");
        const int pass = int(Verdict::Pass), unknown = int(Verdict::Unknown),
                  none = int(Verdict::None), fail = int(Verdict::Fail);
        // A damaged own limit is not replaced by the good default, so the verdict is Unknown.
        QTest::newRow("own limit damaged, default good")
            << "damaged"
            << "1 mOhm" << -1.0 << "50.0"
            << "200"
            << "200" << unknown << "own limit line unreadable";
        // A good own limit makes the damaged default irrelevant.
        QTest::newRow("own good, default damaged") << "60 uOhm"
                                                   << "damaged" << -1.0 << "50.0"
                                                   << "200"
                                                   << "200" << pass << "";
        QTest::newRow("default damaged, no own") << ""
                                                 << "damaged" << -1.0 << "50.0"
                                                 << "200"
                                                 << "200" << unknown << "default limit unreadable";
        // A reading of 0.0 is implausible and gives Unknown even though a limit exists.
        QTest::newRow("zero reading") << ""
                                      << "1 mOhm" << -1.0 << "0.0"
                                      << "200"
                                      << "200" << unknown << "implausible reading";
        // Over range fails against a known limit and adds no reason.
        QTest::newRow("over range with a known limit") << ""
                                                       << "1 mOhm" << -1.0 << "----"
                                                       << "200"
                                                       << "200" << fail << "";
        // A current of 50 below the minimum of 100 makes the row Unknown.
        QTest::newRow("below the minimum current") << ""
                                                   << "1 mOhm" << 100.0 << "50.0"
                                                   << "50"
                                                   << "50" << unknown << "current too low";
        // A current exactly at the minimum passes.
        QTest::newRow("at the minimum current") << ""
                                                << "1 mOhm" << 100.0 << "50.0"
                                                << "100"
                                                << "100" << pass << "";
        // A row below the minimum current is Unknown even without any limit. In the "low current
        // without limits" row, where only the set-current check fails, the verdict stays None.
        QTest::newRow("minimum without a limit") << ""
                                                 << "" << 100.0 << "50.0"
                                                 << "50"
                                                 << "50" << unknown << "current too low";
        // With a minimum set, an empty current field gives Unknown.
        QTest::newRow("no current with a minimum") << ""
                                                   << "1 mOhm" << 100.0 << "50.0"
                                                   << ""
                                                   << "" << unknown << "current unknown";
        // 5 % below the set current of 200 is 190. 189.9 is further below, so the row is Unknown,
        // while 190 passes.
        QTest::newRow("more than 5 % below the set current")
            << ""
            << "1 mOhm" << -1.0 << "50.0"
            << "189.9"
            << "200" << unknown << "current too low";
        QTest::newRow("5 % below the set current") << ""
                                                   << "1 mOhm" << -1.0 << "50.0"
                                                   << "190"
                                                   << "200" << pass << "";
        // A row without a set current is not checked against one, so a current of 20 passes.
        QTest::newRow("readout row without set current") << ""
                                                         << "1 mOhm" << -1.0 << "50.0"
                                                         << "20"
                                                         << "" << pass << "";
        QTest::newRow("low current without limits") << ""
                                                    << "" << -1.0 << "50.0"
                                                    << "100"
                                                    << "200" << none << "current too low";
        QTest::newRow("no limit at all") << ""
                                         << "" << -1.0 << "50.0"
                                         << "200"
                                         << "200" << none << "";
    }
    void unknownVerdicts()
    {
        QFETCH(QString, own);
        QFETCH(QString, fallback);
        QFETCH(double, minimumCurrent);
        QFETCH(QString, value);
        QFETCH(QString, current);
        QFETCH(QString, setCurrent);
        QFETCH(int, verdict);
        QFETCH(QString, reasons);
        AssessmentSettings settings;
        // Splits "60 uOhm" into value and unit for parseLimit. The own limit is stored
        // dereferenced, the default as the returned optional.
        const auto limit = [](const QString& text) {
            const QStringList parts = text.split(' ');
            return side_file::parseLimit(parts[0], parts[1]);
        };
        if (own == "damaged")
            settings.damagedLimits.append(" q12 L1");
        else if (!own.isEmpty())
            settings.limits.insert("Q12 L1", *limit(own));
        if (fallback == "damaged")
            settings.damagedDefault = true;
        else if (!fallback.isEmpty())
            settings.defaultLimit = limit(fallback);
        if (minimumCurrent >= 0)
            settings.minimumCurrent = minimumCurrent;
        MeasurementRecord record = row("Q12 L1", value, "uOhm");
        record[RecordField::Current] = current;
        record[RecordField::SetCurr] = setCurrent;
        const RowAssessment assessed = assessment::assess({record}, settings)[0];
        QCOMPARE(int(assessed.verdict), verdict);
        // With the verdict set to None, the expected text holds only the reasons. 2 asks for
        // English.
        RowAssessment reasonsOnly = assessed;
        reasonsOnly.verdict = Verdict::None;
        QCOMPARE(assessment_texts::verdictWithReasons(reasonsOnly, 2), reasons);
    }

    void temperatureCorrection_data()
    {
        QTest::addColumn<double>("milliohm");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("expected"); // computed by hand; -1: no correction
        QTest::newRow("30 to 20 °C") << 0.1 << 0.004 << 30.0 << 20.0 << 0.1 / 1.04;
        // 0.1 · 1.08 / 1.04; the old R / (1 + α(T − Tref)) gave 0.1 / 0.96 = 0.10417.
        QTest::newRow("30 to 40 °C") << 0.1 << 0.004 << 30.0 << 40.0 << 0.103846153846;
        // The expectations fit R · (1 + α(Tref − 20)) / (1 + α(T − 20)). For 20 to 75 °C: 0.2 · (1
        // + 0.00393 · 55) / 1 = 0.2 · 1.21615 = 0.24323.
        QTest::newRow("20 to 75 °C") << 0.2 << 0.00393 << 20.0 << 75.0 << 0.24323;
        // 0.05 / (1 + 0.004 · (−30)) = 0.05 / 0.88.
        QTest::newRow("frost") << 0.05 << 0.004 << -10.0 << 20.0 << 0.0568181818182;
        QTest::newRow("same temperature") << 0.05 << 0.004 << 35.0 << 35.0 << 0.05;
        // At −300 °C the divisor 1 + 0.004 · (−320) = −0.28 is not positive, so no value is
        // returned.
        QTest::newRow("factor not positive") << 0.05 << 0.004 << -300.0 << 20.0 << -1.0;
        // Here the numerator 1 + 0.004 · (−320) is negative, and again no value is returned.
        QTest::newRow("reference not positive") << 0.05 << 0.004 << 20.0 << -300.0 << -1.0;
    }
    void temperatureCorrection()
    {
        QFETCH(double, milliohm);
        QFETCH(double, alpha);
        QFETCH(double, celsius);
        QFETCH(double, reference);
        QFETCH(double, expected);
        const auto corrected = assessment::corrected(milliohm, alpha, celsius, reference);
        if (expected < 0) {
            QCOMPARE(corrected, std::nullopt);
            return;
        }
        QVERIFY(corrected);
        // The tolerance is 1e-9. On failure the message shows the computed value with 12
        // significant digits.
        QVERIFY2(qAbs(*corrected - expected) < 1e-9,
                 qPrintable(QString::number(*corrected, 'g', 12)));
    }

    void correctionOnlyWhereTheInstrumentDidNot()
    {
        AssessmentSettings settings;
        settings.limits.insert("Q1", {53, "uOhm"});
        // The first row writes alpha and temperature with decimal commas, and both are still read.
        QList<MeasurementRecord> rows = {row("Q1", "53.8", "uOhm", "0,00380", "25,0", "10:00"),
                                         row("Q1", "53.8", "uOhm", "0.00380", "25.0", "10:01"),
                                         row("Q1", "53.8", "uOhm", "", "", "10:02")};
        // A false note means the instrument did not compensate, so this row is corrected. The true
        // note on rows[1] means it did.
        settings.compensation.insert(row_reading::rowKey(rows[0]), false);
        settings.compensation.insert(row_reading::rowKey(rows[1]), true);
        QList<RowAssessment> assessed = assessment::assess(rows, settings);
        QVERIFY(assessed[0].corrected);
        // 25 °C with α 0.0038: 1 + 0.0038 · 5 = 1.019, so 53.8 / 1.019 ≈ 52.8 uOhm.
        QVERIFY(qAbs(*assessed[0].corrected - 0.0538 / 1.019) < 1e-9);
        QVERIFY(!assessed[1].corrected);              // the instrument compensated already
        QVERIFY(!assessed[2].corrected);              // state unknown
        QCOMPARE(assessed[0].verdict, Verdict::Fail); // raw value checked
        settings.checkCorrected = true;
        assessed = assessment::assess(rows, settings);
        QCOMPARE(assessed[0].verdict, Verdict::Pass); // 52.8 uOhm at 20 °C
        // rows[1] has no corrected value, so with checkCorrected its raw 53.8 is still checked
        // against 53 and fails.
        QCOMPARE(assessed[1].verdict, Verdict::Fail);
    }

    void identicalRowsKeepTheirOwnNotes()
    {
        // Same date, minute, value and serial; the newer one on top.
        const QList<MeasurementRecord> rows = {row("Q1", "53.8", "uOhm", "0.004", "30.0"),
                                               row("Q1", "53.8", "uOhm", "0.004", "30.0"),
                                               row("Q1", "53.8", "uOhm", "0.004", "30.0")};
        const QString plain = row_reading::rowKey(rows[0]);
        QCOMPARE(row_reading::rowKey(rows, 2), plain); // as side files have always written it
        // Counting up from the bottom, each further identical row gets "|2", "|3" and so on
        // appended.
        QCOMPARE(row_reading::rowKey(rows, 1), plain + "|2");
        QCOMPARE(row_reading::rowKey(rows, 0), plain + "|3");
        AssessmentSettings settings;
        settings.compensation.insert(plain, false);       // the oldest: compensation off
        settings.compensation.insert(plain + "|2", true); // the next: on
        // The notes go through encode and parse, so the suffixed keys must survive the side file.
        const AssessmentSettings read = side_file::parse(side_file::encode(settings)).settings;
        const QList<RowAssessment> assessed = assessment::assess(rows, read);
        QVERIFY(!assessed[0].corrected); // no note
        QVERIFY(!assessed[1].corrected);
        // The bottom row, rows[2], holds the plain key with false, so only it is corrected.
        // rows[1] has its "|2" note set true.
        QVERIFY(assessed[2].corrected);
    }

    void poleBalance()
    {
        AssessmentSettings settings;
        settings.groups.append({"T", {"Trenner", "Erde"}});
        const QList<MeasurementRecord> rows = {
            row("Q12 L1", "40.0", "uOhm"), row("Q12 L2", "61.0", "uOhm"),
            row("Q12 L3", "60.0", "uOhm"), row("Q13 A", "90.0", "uOhm"),
            row("Mp:1", "10.0", "uOhm"),   row("Trenner", "1.000", "mOhm"),
            row("Erde", "1.200", "mOhm")};
        const QList<RowAssessment> assessed = assessment::assess(rows, settings);
        // Deviation is measured against the group's lowest reading of 40 uOhm: (61 − 40) / 40 =
        // 52.5 % and (60 − 40) / 40 = 50 %.
        QCOMPARE(assessed[0].deviation, std::optional<double>(0));
        QCOMPARE(assessed[0].group, QString("Q12 *"));
        QVERIFY(qFuzzyCompare(*assessed[1].deviation, 52.5));
        // 52.5 % lies above the threshold of 50 that default settings hold.
        QCOMPARE(assessed[1].balance, Balance::Above);
        QVERIFY(qFuzzyCompare(*assessed[2].deviation, 50.0));
        QCOMPARE(assessed[2].balance, Balance::Within); // exactly at the threshold
        QVERIFY(!assessed[3].deviation);                // no partner
        // Mp:1 belongs to no group, so it has no deviation either.
        QVERIFY(!assessed[4].deviation);
        // In the user group "T", Erde's 1.2 mOhm against Trenner's 1.0 gives 20 %.
        QVERIFY(qFuzzyCompare(*assessed[6].deviation, 20.0));
        settings.balanceThreshold = 10;
        // With the threshold at 10, Erde's 20 % counts as unbalanced.
        QVERIFY(assessment::assess(rows, settings)[6].unbalanced());
    }

    void faultyPoles_data()
    {
        QTest::addColumn<QStringList>("values"); // of Q1 L1, Q1 L2, Q1 L3
        QTest::addColumn<QString>("states");     // per pole: balance state or deviation
        // The zero reading is left out as the basis. The other poles are compared with 50, the
        // lowest plausible reading, giving +0.0 % and +20.0 %.
        QTest::newRow("zero") << QStringList{"0.0", "50.0", "60.0"}
                              << "implausible !|+0.0 %|+20.0 %";
        QTest::newRow("over range")
            << QStringList{"----", "50.0", "60.0"} << "over range !|+0.0 %|+20.0 %";
        // With a single plausible pole there is no partner, so the cell says so instead of giving
        // a percentage.
        QTest::newRow("one plausible pole left")
            << QStringList{"0.0", "----", "60.0"}
            << "implausible !|over range !|only plausible pole";
        // 100 against 50 is +100.0 %, beyond the threshold, so " !" is added. The empty reading
        // shows only "no reading".
        QTest::newRow("no reading")
            << QStringList{"", "50.0", "100.0"} << "no reading|+0.0 %|+100.0 % !";
    }
    void faultyPoles()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, states);
        QList<MeasurementRecord> rows;
        for (int i = 0; i < 3; ++i)
            rows.append(row(QStringLiteral("Q1 L%1").arg(i + 1), values[i], "uOhm"));
        const QList<RowAssessment> assessed = assessment::assess(rows, {});
        QStringList cells;
        for (const RowAssessment& pole : assessed)
            cells.append(assessment_texts::deviationCell(pole, 2));
        QCOMPARE(cells.join('|'), states);
    }

    void poleGroupNeverMixesCorrectedAndRaw()
    {
        AssessmentSettings settings;
        QList<MeasurementRecord> rows = {row("Q1 L1", "50.0", "uOhm", "0.004", "45.0", "10:00"),
                                         row("Q1 L2", "50.0", "uOhm", "0.004", "45.0", "10:01")};
        // Only the first pole has a false note, so only it gets a corrected value. The group still
        // compares raw values, giving 0 % and deviationCorrected false.
        settings.compensation.insert(row_reading::rowKey(rows[0]), false);
        QList<RowAssessment> assessed = assessment::assess(rows, settings);
        QVERIFY(assessed[0].corrected);
        QCOMPARE(*assessed[0].deviation, 0.0); // both raw
        QVERIFY(!assessed[0].deviationCorrected);
        // Once both poles have false notes, the deviation uses corrected values, and
        // deviationCorrected shows it.
        settings.compensation.insert(row_reading::rowKey(rows[1]), false);
        assessed = assessment::assess(rows, settings);
        QCOMPARE(*assessed[1].deviation, 0.0);
        QVERIFY(assessed[1].deviationCorrected);
    }

    void changeAgainstPreviousTest()
    {
        // In the previous test, the padded first row is the newest for Q12 L1 and wins over the
        // 10.0 below it. Its value has a trailing blank.
        PreviousTest previous{"/p/Q12 2025 3 1",
                              "Q12",
                              QDate(2025, 3, 1),
                              {row("q12 l1    ", "50.0 ", "uOhm"), row("Q12 L1", "10.0", "uOhm"),
                               row("Q12 L2", "0.0", "uOhm"), row("Q12 L3", "50.0", "uOhm")},
                              {}};
        const QList<MeasurementRecord> rows = {
            row("Q12 L1", "65.0", "uOhm"), row("Q12 L2", "55.0", "uOhm"),
            row("Q12 L3", "55.0", "uOhm"), row("Q12 L4", "55.0", "uOhm")};
        QList<RowAssessment> assessed = assessment::assess(rows, {}, previous);
        QVERIFY(qFuzzyCompare(*assessed[0].change, 30.0)); // the newest row there counts
        // The previous value is kept in milliohm: 50 uOhm = 0.05 mOhm.
        QCOMPARE(assessed[0].previous, std::optional<double>(0.05));
        // (65 − 50) / 50 = 30 % is high under default settings, while L3's (55 − 50) / 50 = 10 %
        // is not.
        QVERIFY(assessed[0].changeHigh);
        QCOMPARE(assessed[1].changeState, Change::NotBefore); // zero there: no basis
        QVERIFY(qFuzzyCompare(*assessed[2].change, 10.0));
        QVERIFY(!assessed[2].changeHigh);
        // Q12 L4 has no row in the previous test.
        QCOMPARE(assessed[3].changeState, Change::NotBefore);
        // Without a previous test, every row is NoPrevious rather than NotBefore.
        QCOMPARE(assessment::assess(rows, {})[0].changeState, Change::NoPrevious);
    }

    void changeUsesCorrectedValuesOnlyWhenBothHaveOne()
    {
        // Today 30 °C, before 20 °C, alpha 0.004: corrected 52 / 1.04 = 50 against 50.
        QList<MeasurementRecord> before = {row("Q1", "50.0", "uOhm", "0.004", "20.0", "09:00")};
        PreviousTest previous{"/p/Q1 2025 3 1", "Q1", QDate(2025, 3, 1), before, {}};
        const QList<MeasurementRecord> rows = {row("Q1", "52.0", "uOhm", "0.004", "30.0")};
        AssessmentSettings settings;
        settings.compensation.insert(row_reading::rowKey(rows[0]), false);
        RowAssessment today = assessment::assess(rows, settings, previous)[0];
        QVERIFY(!today.changeCorrected); // the previous row has no note: raw against raw
        // Raw against raw: (52 − 50) / 50 = 4 %.
        QVERIFY(qFuzzyCompare(*today.change, 4.0));
        previous.compensation.insert(row_reading::rowKey(before[0]), false);
        today = assessment::assess(rows, settings, previous)[0];
        QVERIFY(today.changeCorrected);
        // With notes on both sides, today's 52 / 1.04 = 50 meets the previous 50 at 20 °C, so the
        // change is 0.
        QVERIFY(qAbs(*today.change) < 1e-9);
    }

    void previousTest_data()
    {
        // name|object id of each profile; the folder "other/" is another folder.
        QTest::addColumn<QStringList>("profiles");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        // Among earlier tests of the same object, the latest date before the current one is
        // chosen, and later tests are ignored.
        QTest::newRow("latest before") << QStringList{"Q12 2024 5 1|Q12", "Q12 2025 11 30|Q12",
                                                      "Q12 2026 3 14|Q12", "Q12 2027 1 1|Q12"}
                                       << "Q12 2026 3 14"
                                       << "Q12 2025 11 30";
        // Q13 is another object, so its test is skipped although it is nearer in date.
        QTest::newRow("another object nearer in date")
            << QStringList{"Q12 2024 5 1|Q12", "Q13 2026 3 1|Q13", "Q12 2026 3 14|Q12"}
            << "Q12 2026 3 14"
            << "Q12 2024 5 1";
        // The object id comes from the profile header, not the file name. " q12 " matches Q12
        // after trimming and case folding, so "X 2025 1 1" is found.
        QTest::newRow("object id by the header, any case and blanks")
            << QStringList{"X 2025 1 1| q12 ", "Q12 2026 3 14|Q12"} << "Q12 2026 3 14"
            << "X 2025 1 1";
        // A test of the same date, even under a name in another case, is not taken as the previous
        // one.
        QTest::newRow("same date is not compared")
            << QStringList{"Q12 2026 3 14|Q12", "q12 2026 3 14|Q12"} << "Q12 2026 3 14"
            << "";
        QTest::newRow("no earlier test")
            << QStringList{"Q12 2026 3 14|Q12", "Q12 2027 1 1|Q12"} << "Q12 2026 3 14"
            << "";
        QTest::newRow("gap in the dates")
            << QStringList{"Q12 2019 2 1|Q12", "Q12 2026 3 14|Q12"} << "Q12 2026 3 14"
            << "Q12 2019 2 1";
        // Dates compare as numbers: 2025 10 1 is later than 2025 9 30, although it sorts before it
        // as text.
        QTest::newRow("numeric date order")
            << QStringList{"Q12 2025 9 30|Q12", "Q12 2025 10 1|Q12", "Q12 2026 1 2|Q12"}
            << "Q12 2026 1 2"
            << "Q12 2025 10 1";
        // Only the current test's own folder is searched.
        QTest::newRow("earlier test moved to another folder")
            << QStringList{"other/Q12 2025 1 1|Q12", "Q12 2026 3 14|Q12"} << "Q12 2026 3 14"
            << "";
        // A current test whose name holds no date gets no previous test.
        QTest::newRow("undated") << QStringList{"Q12 2025 1 1|Q12", "Q12|Q12"} << "Q12"
                                 << "";
    }
    void previousTest()
    {
        QFETCH(QStringList, profiles);
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("other"));
        for (const QString& profile : profiles) {
            const QStringList parts = profile.split('|');
            // Each profile's files are created with the row's object id and two fixed header
            // fields, and creation must succeed.
            QVERIFY(
                profile_files::createProfileFiles(dir.filePath(parts[0]), {parts[1], "SF6", "Ries"})
                    .ok);
        }
        // find gives the base path of the previous test, or an empty string when there is none.
        QCOMPARE(previous_test::find(dir.filePath(current)),
                 previous.isEmpty() ? QString() : dir.filePath(previous));
        // of() with the folder source must agree with find, and its date must equal the one dateOf
        // reads from the expected name.
        const auto found = previous_test::of(dir.filePath(current), FolderPreviousTests());
        QCOMPARE(found.has_value(), !previous.isEmpty());
        if (found)
            QCOMPARE(found->date, previous_test::dateOf(previous));
    }

    void previousTestFromAnotherSource()
    {
        // A source other than the folder (as a test history would be) supplies the test.
        class Fixed final : public PreviousTestSource {
        public:
            // Ignores the path and answers any request with one test dated a year before the asked
            // date, under a name whose date differs. The expected date therefore shows that the
            // context takes it from the source, not from the name.
            std::optional<PreviousTest> previousOf(const QString&, const QString& objectId,
                                                   const QDate& date) const override
            {
                return PreviousTest{"/h/Q12 2020 1 1",
                                    objectId,
                                    date.addYears(-1),
                                    {row("Q1", "40.0", "uOhm")},
                                    {}};
            }
        };
        QTemporaryDir dir;
        const QString base = dir.filePath("Q12 2026 3 14");
        QVERIFY(profile_files::createProfileFiles(base, {"Q12", "", ""}).ok);
        // load asks the source using the object id "Q12" from the profile and the date 2026-03-14
        // from the base name, so the answer is dated 2025-03-14.
        const AssessmentContext context = AssessmentContext::load(base, Fixed());
        QVERIFY(context.previous);
        QCOMPARE(context.previous->date, QDate(2025, 3, 14));
        // The expected text shows the object id, the date in ISO form and the previous test's name
        // without its folder.
        QCOMPARE(assessment_texts::previousTest(*context.previous, 2),
                 QString("Q12 of 2025-03-14 (Q12 2020 1 1)"));
    }
};

// QTEST_GUILESS_MAIN supplies a main that runs every test slot without a GUI application. The moc
// include is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AssessmentTest)
#include "tst_assessment.moc"
