#include "print_fixture.h"

#include <QtTest>

namespace {

// Three poles of one breaker; the second above its limit and its group's threshold.
PrintSource source()
{
    PrintSource s{{"Q12", "SF6", "Ries"}, "/p/Q12 2026 12 5.hed", {"Sichtprüfung"}, {}, {}};
    for (int i = 1; i <= 3; ++i) {
        MeasurementRecord r = record(i);
        r[RecordField::MeasPnt] = QStringLiteral("Q12 L%1").arg(i);
        s.records.append(r);
    }
    s.records[1][RecordField::Value] = QStringLiteral("70.00");
    return s;
}

ProtocolAssessment assessed(const PrintSource& s)
{
    AssessmentSettings settings;
    settings.defaultLimit = ResistanceLimit{60, QStringLiteral("uOhm")};
    settings.compensation.insert(row_reading::rowKey(s.records[0]), false);
    return {settings, assessment::assess(s.records, settings), QStringLiteral("/p/Q12 2025 1 1")};
}

QList<RecordingDevice::Drawn> print(const PrintSource& s, int language)
{
    LayoutFixture f;
    if (!printListe(f.module, s, f.host, language))
        return {};
    return f.device->drawn;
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
        const QList<RecordingDevice::Drawn> before = print(plain, 2);
        const QList<RecordingDevice::Drawn> after = print(withAssessment, 2);
        QVERIFY(!before.isEmpty());
        QVERIFY(after.size() > before.size());
        // Everything of the protocol as it was, at the same places, then the section.
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].text, before[i].text);
            QCOMPARE(after[i].at, before[i].at);
        }
        QStringList section;
        for (qsizetype i = before.size(); i < after.size(); ++i)
            if (after[i].kind == RecordingDevice::Kind::Text)
                section.append(after[i].text);
        QVERIFY(section.contains("Assessment"));
        QVERIFY(section.contains("2 of 3 points within limits"));
        QVERIFY(section.contains(
            "Corrected to 20 °C: R / (1 + alpha · (T − 20)), alpha 0.00393 1/K"));
        QVERIFY(section.contains("Previous test: Q12 2025 1 1"));
        QVERIFY(section.contains("Fail !"));
        QVERIFY(section.contains("+69.6 % !")); // 70.00 / 41.27
        QVERIFY(section.contains("40.8 uOhm")); // 41.27 at 23.1 °C
        QVERIFY(section.contains("60 uOhm"));
        // The section starts a page of its own.
        const auto title = std::find_if(after.begin() + before.size(), after.end(),
                                        [](const auto& d) { return d.text == "Assessment"; });
        QCOMPARE(title->page, before.last().page + 1);
    }

    void germanTexts()
    {
        PrintSource s = source();
        s.assessment = assessed(s);
        QStringList texts;
        for (const auto& drawn : print(s, 1))
            texts.append(drawn.text);
        QVERIFY(texts.contains("Bewertung"));
        QVERIFY(texts.contains("2 von 3 Messpunkten innerhalb der Grenzwerte"));
        QVERIFY(texts.contains("Fehler !"));
        QVERIFY(texts.contains("OK"));
    }

    void numbersTakeTheDecimalMarkOfTheLocale()
    {
        // As the readings beside them do; one row writes its alpha with a comma.
        PrintSource s = source();
        s.records[2][RecordField::TKAlpha] = QStringLiteral("0,00393");
        s.assessment = assessed(s);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QStringList texts;
        for (const auto& drawn : print(s, 1))
            texts.append(drawn.text);
        QLocale::setDefault(before);
        QVERIFY(texts.contains("+69,6 % !"));
        QVERIFY(texts.contains("40,8 uOhm"));
        QVERIFY(texts.contains("60 uOhm"));
        QVERIFY(texts.contains(
            "Auf 20 °C umgerechnet: R / (1 + Alpha · (T − 20)), Alpha 0,00393 1/K"));
    }

    void nothingToAssessPrintsNothingMore()
    {
        PrintSource s = source();
        s.assessment = ProtocolAssessment{{}, assessment::assess({}, {}), {}};
        AssessmentSettings settings;
        settings.autoGroups = false;
        s.assessment->rows = assessment::assess(s.records, settings);
        QCOMPARE(print(s, 2).size(), print(source(), 2).size());
    }
};

QTEST_GUILESS_MAIN(ProtocolAssessmentTest)
#include "tst_protocol_assessment.moc"
