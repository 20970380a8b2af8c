#include "assessment/assessment_settings.h"
#include "assessment/pole_groups.h"
#include "assessment/previous_test.h"
#include "assessment/row_assessment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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

class AssessmentTest : public QObject {
    Q_OBJECT
private slots:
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
        settings.compensation.insert("14.03.26|10:00|1.675|x690042", false);
        const side_file::Parsed parsed = side_file::parse(side_file::encode(settings));
        QCOMPARE(parsed.problems, QStringList());
        QVERIFY(parsed.settings == settings);
    }

    void damagedLinesAreSkippedTheRestKept()
    {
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
        QCOMPARE(parsed.problems.size(), 5);
        QVERIFY(parsed.problems[0].startsWith("line 3:"));
        QCOMPARE(parsed.settings.defaultLimit, (ResistanceLimit{0.5, "mOhm"}));
        QCOMPARE(parsed.settings.limits.keys(), QStringList{"Q12 L2"});
        QCOMPARE(parsed.settings.limits["Q12 L2"].milliohm(), 0.09);
        QCOMPARE(parsed.settings.balanceThreshold, 50.0);
        QCOMPARE(parsed.settings.changeThreshold, 15.0);
    }

    void sideFileSavesAndLoads()
    {
        QTemporaryDir dir;
        const QString base = dir.filePath("Q12 2026 3 14");
        QVERIFY(side_file::load(base).ok); // no file: defaults
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{80, "uOhm"};
        QCOMPARE(side_file::save(base, settings), std::nullopt);
        QVERIFY(QFile::exists(base + ".limits"));
        QVERIFY(side_file::load(base).parsed.settings == settings);
        QVERIFY(side_file::save(dir.filePath("missing/x"), settings).has_value());
    }

    void defaultPoleGroups_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("group");
        QTest::newRow("word L2") << "Q12 L2" << "Q12 *";
        QTest::newRow("padded") << "Q12 L3    " << "Q12 *";
        QTest::newRow("separator") << "Q12-B" << "Q12-*";
        QTest::newRow("middle") << "T1 A top" << "T1 * top";
        QTest::newRow("inside a word") << "QAB" << "";
        QTest::newRow("L4") << "Q12 L4" << "";
        QTest::newRow("alone") << "A" << "";
        QTest::newRow("automatic") << "Mp:3 " << "";
        QTest::newRow("readout") << "Mpi:12" << "";
    }
    void defaultPoleGroups()
    {
        QFETCH(QString, point);
        QFETCH(QString, group);
        QCOMPARE(pole_groups::defaultGroup(point), group);
    }

    void readings_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("milliohm"); // -1: unreadable, -2: over range
        QTest::newRow("milli point") << "1.675" << "mOhm" << 1.675;
        QTest::newRow("milli comma") << "1,675" << "mOhm" << 1.675;
        QTest::newRow("micro no zero") << ".5" << "uOhm" << 0.0005;
        QTest::newRow("padded") << "123.4" << "uOhm " << 0.1234;
        QTest::newRow("over range") << "----" << "mOhm" << -2.0;
        QTest::newRow("empty") << "" << "mOhm" << -1.0;
        QTest::newRow("bad unit") << "1.0" << "Ohm" << -1.0;
        QTest::newRow("garbage") << "1.2.3" << "mOhm" << -1.0;
    }
    void readings()
    {
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(double, milliohm);
        const auto reading = row_reading::resistance(row("P", value, unit));
        if (milliohm == -1.0) {
            QVERIFY(!reading);
        } else if (milliohm == -2.0) {
            QVERIFY(reading && reading->overRange);
        } else {
            QVERIFY(reading && !reading->overRange);
            QVERIFY(qFuzzyCompare(reading->milliohm, milliohm));
        }
    }

    void verdicts()
    {
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{100, "uOhm"};
        settings.limits.insert("Q1", {0.05, "mOhm"});
        const QList<MeasurementRecord> rows = {
            row("Q1        ", "60.0", "uOhm"), row("Q2", "99.9", "uOhm"),
            row("Q3", ".1", "mOhm"),  row("Q4", "----", "mOhm"), row("Q5", "", "mOhm")};
        const QList<RowAssessment> assessed = assessment::assess(rows, settings);
        QCOMPARE(assessed[0].pass, std::optional<bool>(false)); // own limit, padded name
        QCOMPARE(assessed[1].pass, std::optional<bool>(true));
        QCOMPARE(assessed[2].pass, std::optional<bool>(true));  // exactly at the limit
        QCOMPARE(assessed[3].pass, std::optional<bool>(false)); // over range
        QCOMPARE(assessed[4].pass, std::nullopt);
        const assessment::Summary summary = assessment::summarize(assessed);
        QCOMPARE(summary.checked, 4);
        QCOMPARE(summary.passed, 2);
        QCOMPARE(assessment::summarize(assessment::assess(rows, {})).checked, 0);
    }

    void temperatureCorrection()
    {
        AssessmentSettings settings;
        settings.limits.insert("Q1", {53, "uOhm"});
        QList<MeasurementRecord> rows = {row("Q1", "53.8", "uOhm", "0,00380", "25,0", "10:00"),
                                         row("Q1", "53.8", "uOhm", "0.00380", "25.0", "10:01"),
                                         row("Q1", "53.8", "uOhm", "", "", "10:02")};
        settings.compensation.insert(row_reading::rowKey(rows[0]), false);
        settings.compensation.insert(row_reading::rowKey(rows[1]), true);
        QList<RowAssessment> assessed = assessment::assess(rows, settings);
        QVERIFY(assessed[0].corrected);
        QVERIFY(qAbs(*assessed[0].corrected - 0.0538 / 1.019) < 1e-9);
        QVERIFY(!assessed[1].corrected); // the instrument compensated already
        QVERIFY(!assessed[2].corrected); // state unknown
        QCOMPARE(assessed[0].pass, std::optional<bool>(false)); // raw value checked
        settings.checkCorrected = true;
        assessed = assessment::assess(rows, settings);
        QCOMPARE(assessed[0].pass, std::optional<bool>(true)); // 52.8 uOhm at 20 °C
        QCOMPARE(assessed[1].pass, std::optional<bool>(false));
        QCOMPARE(assessment::corrected(1.0, 0.1, -100, 20), std::nullopt);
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
        QCOMPARE(assessed[0].deviation, std::optional<double>(0));
        QVERIFY(qFuzzyCompare(*assessed[1].deviation, 52.5));
        QVERIFY(assessed[1].unbalanced);
        QVERIFY(qFuzzyCompare(*assessed[2].deviation, 50.0));
        QVERIFY(!assessed[2].unbalanced); // exactly at the threshold
        QVERIFY(!assessed[3].deviation);  // alone in its group
        QVERIFY(!assessed[4].deviation);
        QVERIFY(qFuzzyCompare(*assessed[6].deviation, 20.0));
        settings.balanceThreshold = 10;
        QVERIFY(assessment::assess(rows, settings)[6].unbalanced);
    }

    void changeAgainstPreviousTest()
    {
        const QList<MeasurementRecord> previous = {row("Q12 L1    ", "50.0 ", "uOhm"),
                                                   row("Q12 L1", "10.0", "uOhm"),
                                                   row("Q12 L2", "50.0", "uOhm")};
        const QList<MeasurementRecord> rows = {row("Q12 L1", "65.0", "uOhm"),
                                               row("Q12 L2", "55.0", "uOhm"),
                                               row("Q12 L3", "55.0", "uOhm")};
        const QList<RowAssessment> assessed = assessment::assess(rows, {}, previous);
        QVERIFY(qFuzzyCompare(*assessed[0].change, 30.0)); // the newest row there counts
        QVERIFY(assessed[0].changeHigh);
        QVERIFY(qFuzzyCompare(*assessed[1].change, 10.0));
        QVERIFY(!assessed[1].changeHigh);
        QVERIFY(!assessed[2].change);
    }

    void previousTest_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        QTest::newRow("latest before") << QStringList{"Q12 2024 5 1", "Q12 2025 11 30",
                                                      "Q12 2026 3 14", "Q12 2027 1 1"}
                                       << "Q12 2026 3 14" << "Q12 2025 11 30";
        QTest::newRow("numeric date order") << QStringList{"Q12 2025 9 30", "Q12 2025 10 1",
                                                           "Q12 2026 1 2"}
                                            << "Q12 2026 1 2" << "Q12 2025 10 1";
        QTest::newRow("same day other file") << QStringList{"Q12 2026 3 14", "Q12a 2026 3 14"}
                                             << "Q12 2026 3 14" << "Q12a 2026 3 14";
        QTest::newRow("only itself") << QStringList{"Q12 2026 3 14"} << "Q12 2026 3 14" << "";
        QTest::newRow("undated") << QStringList{"Q12 2025 1 1", "Q12"} << "Q12" << "";
        QTest::newRow("capital extension") << QStringList{"Q12 2025 1 1.MVS", "Q12 2026 3 14"}
                                           << "Q12 2026 3 14" << "Q12 2025 1 1";
    }
    void previousTest()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QTemporaryDir dir;
        for (const QString& name : files) {
            QFile file(dir.filePath(name.endsWith(".MVS") ? name : name + ".mvs"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(previous_test::find(dir.filePath(current)),
                 previous.isEmpty() ? QString() : dir.filePath(previous));
    }
};

QTEST_GUILESS_MAIN(AssessmentTest)
#include "tst_assessment.moc"
