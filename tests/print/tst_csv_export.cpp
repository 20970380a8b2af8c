/*
 * Tests the CSV export, which runs through the same job flow as printing: ExportRun calls
 * printListe with a ScriptedHost whose prepare step opens the export file instead of choosing a
 * printer. The tests compare a fixed profile byte for byte with stored files per language. They
 * also check how fields are trimmed, quoted and narrowed to ISO 8859-1, and which layout
 * primitives write in export mode. A write failure must leave an existing file unchanged, and a
 * file that cannot be opened must never start a job.
 */
#include "file_size_limit.h"
#include "print_fixture.h"

#include "profile/profile_files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// An export of `source` into `file`, as the print dialog starts it.
struct ExportRun {
    // The host is declared after the module because it holds a reference to the module, and
    // members are built in declaration order.
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 12, 5), QTime(10, 41))};
    PrintModule module{prompter, clock};
    ScriptedHost host{module};

    bool run(const PrintSource& source, const QString& file, int language)
    {
        // The file name is captured by value; when openExport fails, the host reports Cancelled,
        // so printListe returns false.
        host.prepare = [file](PrintModule& m) { return m.openExport(file); };
        return printListe(module, source, host, language);
    }
};

// One field plus these 18 separators makes a line of 19 fields, as many as the record columns.
const QByteArray Padding(18, ';');

} // namespace

class CsvExportTest : public QObject {
    Q_OBJECT
private slots:
    void fixedProfileByteForByte_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << 1 << "Q12_de.csv";
        QTest::newRow("English") << 2 << "Q12_en.csv";
        QTest::newRow("French") << 3 << "Q12_fr.csv";
    }
    void fixedProfileByteForByte()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        const QString base = dataPath("Q12_2026-12-05");
        // The profile comes from the test data folder and must load completely, or the byte
        // comparison would mean nothing.
        const profile_files::LoadResult loaded =
            profile_files::loadProfileFiles(base, profile_files::OpenThreshold);
        QCOMPARE(loaded.status, profile_files::LoadStatus::Loaded);
        QTemporaryDir dir;
        const QString file = dir.filePath("Q12.CSV");
        ExportRun run;
        QVERIFY(
            run.run(PrintSource::fromProfile(base, loaded.content, FolderPreviousTests(), language),
                    file, language));
        QByteArray wanted = contentOf(dataPath(expected));
        // The expected files hold @PROJECT@ where the project path appears, since the absolute
        // test data path differs per machine; it is inserted as Latin-1, like the export itself.
        wanted.replace("@PROJECT@", (base + ".hed").toLatin1());
        QCOMPARE(contentOf(file), wanted);
        // A successful export shows no message, and afterwards neither the job nor export mode
        // stays active.
        QVERIFY(run.prompter.asked.isEmpty());
        QVERIFY(!run.module.job().active());
        QVERIFY(!run.module.exportMode());
    }

    void profileWithoutComments()
    {
        QTemporaryDir dir;
        ExportRun run;
        QVERIFY(run.run(sourceWith(1, {}), dir.filePath("x.csv"), 1));
        // Even without comments, the Kommentar section is written between blank lines, before the
        // record titles that begin with MPunkt.
        QVERIFY(contentOf(dir.filePath("x.csv")).contains("\r\n\r\nKommentar\r\n\r\nMPunkt;"));
    }

    void fieldsThatNeedQuotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain, blanks trimmed")
            << "  Kontakt  sauber " << QByteArray("Kontakt  sauber");
        QTest::newRow("semicolon") << "L1; L2" << QByteArray("\"L1; L2\"");
        // Inside a quoted field, each double quote is doubled.
        QTest::newRow("double quote") << "Typ \"B\"" << QByteArray("\"Typ \"\"B\"\"\"");
        QTest::newRow("line break") << "erste\nzweite" << QByteArray("\"erste\nzweite\"");
        // A character outside Latin-1 is written as a question mark.
        QTest::newRow("outside ISO 8859-1") << "5 Ω" << QByteArray("5 ?");
    }
    void fieldsThatNeedQuotes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        PrintSource source = sourceWith(1, {text});
        // The same text goes into the free comment and into the record's comment column, so both
        // places are checked.
        source.records[0][RecordField::Comment] = text;
        QTemporaryDir dir;
        ExportRun run;
        QVERIFY(run.run(source, dir.filePath("x.csv"), 1));
        const QByteArray csv = contentOf(dir.filePath("x.csv"));
        // In the comment section the field stands alone on its line, padded with empty fields.
        QVERIFY2(csv.contains("\r\nKommentar\r\n" + field + Padding + "\r\n\r\n"), csv);
        // In the record row the field follows the one before it and ends the row with a single
        // trailing separator.
        QVERIFY2(csv.contains(";x690042;" + field + ";\r\n"), csv);
    }

    // Drives the primitives by hand after openExport. Page-oriented calls write nothing, the
    // column titles become one line joined by semicolons with blanks trimmed, printAt and
    // printCell add fields to the current line, and printCRLF ends it.
    void primitivesInExportMode()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("x.csv");
        LayoutFixture f;
        f.module.job().start("Job");
        f.module.job().choose(PrintChoice::All);
        QVERIFY(f.module.openExport(file));
        f.module.printInit(1, "Job"); // nothing in export mode
        f.module.printPageHeader();   // nothing
        f.module.printSeparator();    // nothing
        f.module.printColReset(20);
        f.module.printColDef(0, "A", Alignment::Left, 10);
        f.module.printColDef(1, " B ", Alignment::Right, 10);
        f.module.printColHeader(); // the titles as one line
        f.module.printAt(5, 5, "x", 12, true, false);
        f.module.printCell(QString(), 0, 0); // a null text writes no field
        f.module.printCell("y", 1, 0);
        f.module.printCRLF(-1); // only ends the line
        QVERIFY(f.module.endJob());
        QCOMPARE(contentOf(file), QByteArray("A;B\r\nx;y\r\n"));
        // Only the host's prepare step creates the recorder, and it was never called here, so no
        // printer exists.
        QVERIFY(!f.device);
    }

    void aFailedWriteKeepsTheOldFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit (setrlimit)");
#else
        QTemporaryDir dir;
        const QString file = dir.filePath("Q12.CSV");
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old export\r\n");
        }
        // 2,000 records take about 180 kB, far beyond the limit.
        const int exitCode = inProcessWithFileSizeLimit(16 * 1024, [&file] {
            ExportRun run;
            if (run.run(sourceWith(2000), file, 2))
                return 1;
            // Exactly one error message is expected, and the failed job must not stay active.
            if (run.prompter.asked.size() != 1 || run.module.job().active())
                return 2;
            const Prompter::Message& m = run.prompter.asked[0];
            return m.text == QStringLiteral("The export failed: the file %1 could not be written "
                                            "completely (disk full). An existing file of that "
                                            "name is unchanged.")
                                   .arg(file) &&
                           m.title == "Error!"
                       ? 0
                       : 3;
        });
        QCOMPARE(exitCode, 0);
        // Because the old content survives and the folder holds only that file, hidden ones
        // included, the export wrote elsewhere and left no partial file behind.
        QCOMPARE(contentOf(file), QByteArray("old export\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Q12.CSV"});
#endif
    }

    void aFileThatCannotBeOpenedIsNotStarted()
    {
        QTemporaryDir dir;
        ExportRun run;
        // The folder "missing" does not exist, so openExport fails in the prepare step; the module
        // keeps an error text, no job is active, export mode is off and no file is created.
        QVERIFY(!run.run(sourceWith(1), dir.filePath("missing/x.csv"), 1));
        QVERIFY(!run.module.fileErrorText().isEmpty());
        QVERIFY(!run.module.job().active());
        QVERIFY(!run.module.exportMode());
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(CsvExportTest)
#include "tst_csv_export.moc"
