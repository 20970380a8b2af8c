/*
 * Checks TextCatalogue, which translates English source texts of a named context into the language
 * chosen by a number. Every language code except English must have a built-in catalogue. Numbers 1
 * to 4 select German, English, French and Italian, and any other number gives German. A text or a
 * context without an entry comes back unchanged in English.
 */
#include "platform/language.h"
#include "platform/text_catalogue.h"

#include <QTest>

// The catalogues built into the program, looked up per language: two windows may show two
// languages at once.
class TextCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageHasItsCatalogue()
    {
        // English is the language the texts are written in, so it alone is expected to lack a
        // catalogue; the code string names any language that fails.
        for (const language::Code& code : language::Codes)
            if (code.value != language::English)
                QVERIFY2(TextCatalogue::hasCatalogue(code.value), code.code);
        QVERIFY(!TextCatalogue::hasCatalogue(language::English));
    }

    void looksUpInTheGivenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("exit");
        QTest::newRow("German") << 1 << "&Datei"
                                << "&Beenden";
        QTest::newRow("English") << 2 << "&File"
                                 << "E&xit";
        QTest::newRow("French") << 3 << "&Fichier"
                                << "&Quitter";
        // Italian keeps the English "&File" but translates Exit.
        QTest::newRow("Italian") << 4 << "&File"
                                 << "&Esci";
        // A setting outside 1..4 is the first start's German.
        QTest::newRow("unknown") << 9 << "&Datei"
                                 << "&Beenden";
    }
    void looksUpInTheGivenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, exit);
        // The catalogue is called like a function with the English text; language() must agree
        // with language::fromNumber for the same number, including the out-of-range 9.
        const TextCatalogue tr(language, "MainTexts");
        QCOMPARE(tr("&File"), file);
        QCOMPARE(tr("E&xit"), exit);
        QCOMPARE(tr.language(), language::fromNumber(language));
    }

    void aTextWithoutEntryStaysEnglish()
    {
        const TextCatalogue tr(language::German, "MainTexts");
        QCOMPARE(tr("No such entry"), QStringLiteral("No such entry"));
        // An unknown context does not fail; every text falls back to its English form.
        const TextCatalogue elsewhere(language::German, "NoSuchContext");
        QCOMPARE(elsewhere("&File"), QStringLiteral("&File"));
    }
};

QTEST_GUILESS_MAIN(TextCatalogueTest)
#include "tst_text_catalogue.moc"
