/*
 * Checks the assessment section that printListe adds to a protocol by printing one source with and
 * without a ProtocolAssessment and comparing what the RecordingDevice drew: texts, positions and
 * pages. The helpers build a breaker with three poles and attach settings with a 60 uOhm default
 * limit, no compensation for the first row and a previous test that holds that first record. They
 * also pick out the drawn texts from a given index onward. The tests cover where the section goes
 * after the unchanged blocks, moving it whole to a new page, assessments with nothing to show,
 * input that could not be used, German wording and the locale's decimal mark.
 */
#include "print_fixture.h"

#include <QtTest>

namespace {

// Three poles of one breaker; the second above its limit and its group's threshold.
PrintSource source(int records = 3)
{
    // Header, profile path and one comment; the two empty braces leave the remaining members at
    // their defaults, and the records are appended below.
    PrintSource s{{"Q12", "SF6", "Ries"}, "/p/Q12 2026 12 5.hed", {"Sichtprüfung"}, {}, {}};
    for (int i = 1; i <= records; ++i) {
        MeasurementRecord r = record(i);
        // Gives each pole its own measuring point, Q12 L1 up to Q12 LN, so the split test can look
        // for the last pole's row by name.
        r[RecordField::MeasPnt] = QStringLiteral("Q12 L%1").arg(i);
        s.records.append(r);
    }
    // With a single record there is no second pole to raise, so source(1) keeps the fixture's
    // value for its only row.
    if (records > 1)
        s.records[1][RecordField::Value] = QStringLiteral("70.00");
    return s;
}

ProtocolAssessment assessed(const PrintSource& s)
{
    AssessmentSettings settings;
    // Every row without its own limit is judged against 60 uOhm, so in source() only the raised
    // second pole, at 70.00, fails.
    settings.defaultLimit = ResistanceLimit{60, QStringLiteral("uOhm")};
    // Compensation is off for the first row only, so not every pole is corrected and the
    // percentage columns stay on raw values.
    settings.compensation.insert(row_reading::rowKey(s.records, 0), false);
    // The previous test holds just the unchanged first record, so the comparison against it comes
    // out as +0.0 %.
    const PreviousTest previous{"/p/Q12 2025 1 1", "Q12", QDate(2025, 1, 1), {s.records[0]}, {}};
    // The previous test goes both into assess, for the per-row comparison, and into the assessment
    // itself for its heading line; the trailing empty list means no unusable lines.
    return {settings, assessment::assess(s.records, settings, previous), previous, {}};
}

QList<RecordingDevice::Drawn> print(const PrintSource& s, int language)
{
    LayoutFixture f;
    // A failed print gives an empty list, which the callers' isEmpty and size checks then catch.
    if (!printListe(f.module, s, f.host, language))
        return {};
    return f.device->drawn;
}

QStringList texts(const QList<RecordingDevice::Drawn>& drawn, qsizetype from = 0)
{
    QStringList result;
    // Starting at from lets a test read only what was drawn after the unchanged blocks; lines and
    // rectangles are skipped.
    for (qsizetype i = from; i < drawn.size(); ++i)
        if (drawn[i].kind == RecordingDevice::Kind::Text)
            result.append(drawn[i].text);
    return result;
}

// Where the section's title was drawn; -1 when it was not.
qsizetype titleAt(const QList<RecordingDevice::Drawn>& drawn, const QString& title)
{
    // Returns the first match, so a later text equal to the title is never found.
    for (qsizetype i = 0; i < drawn.size(); ++i)
        if (drawn[i].text == title)
            return i;
    return -1;
}

} // namespace

class ProtocolAssessmentTest : public QObject {
    Q_OBJECT
private slots:
    void sectionFollowsTheUnchangedBlocks()
    {
        const PrintSource plain = source();
        PrintSource withAssessment = plain;
        withAssessment.assessment = assessed(plain);
        // Language 2 gives the English texts checked below; germanTexts uses 1 for the same
        // source.
        const QList<RecordingDevice::Drawn> before = print(plain, 2);
        const QList<RecordingDevice::Drawn> after = print(withAssessment, 2);
        QVERIFY(!before.isEmpty());
        // The section only adds drawing commands, so the plain print must be a prefix of this one;
        // the loop checks that text by text and position by position.
        QVERIFY(after.size() > before.size());
        // Everything of the protocol as it was, at the same places, then the section.
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].text, before[i].text);
            QCOMPARE(after[i].at, before[i].at);
        }
        // Only commands after that prefix are searched, so the protocol's own blocks cannot
        // satisfy these checks.
        const QStringList section = texts(after, before.size());
        QVERIFY(section.contains("Assessment"));
        QVERIFY(section.contains("2 of 3 points within limits"));
        QVERIFY(section.contains("Corrected to 20 °C: R · (1 + alpha · (20 − 20)) / "
                                 "(1 + alpha · (T − 20)), alpha 0.00393 1/K"));
        QVERIFY(section.contains("Previous test: Q12 of 2025-01-01 (Q12 2025 1 1)"));
        QVERIFY(section.contains("Fail !"));
        QVERIFY(section.contains("+69.6 % !")); // 70.00 / 41.27, raw: not every pole corrected
        QVERIFY(section.contains("40.8 uOhm")); // 41.27 at 23.1 °C
        QVERIFY(section.contains("60 uOhm"));
        QVERIFY(section.contains("41.3 uOhm")); // the previous value
        QVERIFY(section.contains("+0.0 %"));    // against it, raw
        // The section fits under the blocks: it starts on their page.
        QCOMPARE(after[titleAt(after, "Assessment")].page, before.last().page);
    }

    void sectionTooLongForThePageStartsANewOne()
    {
        // The first protocol whose section no longer fits under its last block.
        for (int records = 3; records <= 40; ++records) {
            // Each pass adds one pole and so one table row, until the section no longer fits under
            // the blocks.
            PrintSource s = source(records);
            s.assessment = assessed(s);
            // The last block's page comes from printing the same source without an assessment; the
            // first test shows that adding one leaves the blocks where they were.
            const int lastBlockPage = print(source(records), 2).last().page;
            const QList<RecordingDevice::Drawn> drawn = print(s, 2);
            const qsizetype title = titleAt(drawn, "Assessment");
            QVERIFY(title >= 0);
            // Still fits on the blocks' page: try a longer protocol.
            if (drawn[title].page == lastBlockPage)
                continue;
            // A section that does not fit moves to the very next page, never further.
            QCOMPARE(drawn[title].page, lastBlockPage + 1);
            // The section was not split: every row of its table is on that page.
            QVERIFY(texts(drawn, title).contains(QStringLiteral("Q12 L%1").arg(records)));
            QCOMPARE(drawn.last().page, drawn[title].page);
            return;
        }
        // Reached only when even 40 poles fit under the blocks.
        QFAIL("every section fitted on the page of the blocks");
    }

    void oneRecordWithoutLimitsStaysOnePage()
    {
        PrintSource s = source(1);
        // With a profile path under /nowhere and a default FolderPreviousTests, the single record
        // gets no limit and no previous test; hasContent being false is what lets the print stay
        // unchanged.
        s.assessment =
            ProtocolAssessment::forProfile(QStringLiteral("/nowhere/Q12 2026 12 5"), s.records,
                                           FolderPreviousTests(), language::English);
        QVERIFY(!s.assessment->hasContent());
        const QList<RecordingDevice::Drawn> drawn = print(s, 2);
        // The same number of drawing commands as without an assessment: not even the title was
        // added.
        QCOMPARE(drawn.size(), print(source(1), 2).size());
        QCOMPARE(drawn.last().page, 1);
    }

    void whatCouldNotBeUsedIsPrinted()
    {
        PrintSource s = source(1);
        AssessmentSettings settings;
        // The only pole is listed as having an unreadable own limit, which keeps the default from
        // applying to it, so it is judged Unknown and counts as not within limits.
        settings.damagedLimits = {"Q12 L1"};
        settings.defaultLimit = ResistanceLimit{60, QStringLiteral("uOhm")};
        // No previous test, plus one unusable limit line as the fourth argument, which is to be
        // listed under the Not used heading.
        s.assessment = ProtocolAssessment{settings,
                                          assessment::assess(s.records, settings),
                                          std::nullopt,
                                          {"line 4: '12 kOhm' is no limit (a number and mOhm "
                                           "or uOhm)"}};
        QVERIFY(s.assessment->hasContent());
        const QList<RecordingDevice::Drawn> drawn = print(s, 2);
        const qsizetype title = titleAt(drawn, "Assessment");
        QVERIFY(title >= 0);
        const QStringList section = texts(drawn, title);
        QVERIFY(section.contains("Not used:"));
        // Each unused line is printed indented by two spaces under its heading.
        QVERIFY(section.contains("  line 4: '12 kOhm' is no limit (a number and mOhm or uOhm)"));
        QVERIFY(section.contains("Unknown"));
        QVERIFY(section.contains("own limit line unreadable"));
        QVERIFY(!section.contains("60 uOhm")); // never the default
        QVERIFY(section.contains("No previous test"));
        QVERIFY(section.contains("0 of 1 points within limits"));
    }

    void germanTexts()
    {
        PrintSource s = source();
        s.assessment = assessed(s);
        // Language 1 selects German, which also writes the previous test's date as day.month.year.
        const QStringList printed = texts(print(s, 1));
        QVERIFY(printed.contains("Bewertung"));
        QVERIFY(printed.contains("2 von 3 Messpunkten innerhalb der Grenzwerte"));
        QVERIFY(printed.contains("Fehler !"));
        QVERIFY(printed.contains("OK"));
        QVERIFY(printed.contains("Vorige Prüfung: Q12 vom 01.01.2025 (Q12 2025 1 1)"));
    }

    void numbersTakeTheDecimalMarkOfTheLocale()
    {
        // As the readings beside them do; one row writes its alpha with a comma.
        PrintSource s = source();
        // The third row's alpha has a comma; the corrected value and the alpha in the formula line
        // are expected unchanged from the point-written case.
        s.records[2][RecordField::TKAlpha] = QStringLiteral("0,00393");
        s.assessment = assessed(s);
        // The default locale is global to the process, so it is saved here and restored right
        // after printing, before any check can fail and leave the test early.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QStringList printed = texts(print(s, 1));
        QLocale::setDefault(before);
        QVERIFY(printed.contains("+69,6 % !"));
        QVERIFY(printed.contains("40,8 uOhm"));
        // The limit is a whole number, so it has no decimal mark in either locale.
        QVERIFY(printed.contains("60 uOhm"));
        QVERIFY(printed.contains("Auf 20 °C umgerechnet: R · (1 + Alpha · (20 − 20)) / "
                                 "(1 + Alpha · (T − 20)), Alpha 0,00393 1/K"));
    }

    void nothingToAssessPrintsNothingMore()
    {
        PrintSource s = source();
        AssessmentSettings settings;
        // With automatic groups off, no default limit and no previous test, the print must draw
        // exactly as many commands as the plain one.
        settings.autoGroups = false;
        s.assessment =
            ProtocolAssessment{settings, assessment::assess(s.records, settings), {}, {}};
        QCOMPARE(print(s, 2).size(), print(source(), 2).size());
    }
};

// Runs without a GUI platform; printing goes to the fixture's recording device.
QTEST_GUILESS_MAIN(ProtocolAssessmentTest)
#include "tst_protocol_assessment.moc"
