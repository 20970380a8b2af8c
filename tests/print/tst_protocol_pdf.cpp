// The protocol of a real profile as a PDF and as a CSV file, written by zadud-cli, and its layout
// with the real fonts.
#include "cli/cli_main.h"
#include "print_fixture.h"

#include "platform/pdf_device.h"
#include "platform/settings_store.h"
#include "profile/profile_files.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#else
using rlim_t = unsigned long;
#endif

namespace {

// Draws on a real device and notes the box of every text, in millimetres, by page.
class BoxRecorder final : public PrintDevice {
public:
    // One drawn text: the page it fell on and its box, made from the draw position and the
    // measured size of the text.
    struct Box {
        int page;
        QRectF rect;
        QString text;
    };
    // Owns the wrapped device and forwards every call to it; only drawText and newPage also note
    // anything.
    explicit BoxRecorder(std::unique_ptr<PrintDevice> inner) : inner_(std::move(inner)) {}
    QList<Box> boxes;

    void setOrientation(PageOrientation o) override { inner_->setOrientation(o); }
    QSizeF printableSize() const override { return inner_->printableSize(); }
    void setFont(const PrintFont& font) override { inner_->setFont(font); }
    PrintFont font() const override { return inner_->font(); }
    QSizeF textSize(const QString& text) const override { return inner_->textSize(text); }
    void setLineWidth(int width) override { inner_->setLineWidth(width); }
    bool drawText(QPointF at, const QString& text) override
    {
        // Empty strings print nothing, so they get no box.
        if (!text.isEmpty())
            boxes.append({page_, QRectF(at, inner_->textSize(text)), text});
        return inner_->drawText(at, text);
    }
    bool drawLine(QPointF from, QPointF to) override { return inner_->drawLine(from, to); }
    bool drawRect(const QRectF& rect) override { return inner_->drawRect(rect); }
    bool newPage() override
    {
        // Counted before forwarding, so texts drawn after this call belong to the new page even if
        // the inner call fails.
        ++page_;
        return inner_->newPage();
    }
    bool endDocument() override { return inner_->endDocument(); }
    QString errorText() const override { return inner_->errorText(); }

private:
    std::unique_ptr<PrintDevice> inner_;
    // The first page is 1, as in the printed page numbers the PDF test reads.
    int page_ = 1;
};

// A profile written by the program's own writer: `records` measurements and two comments.
QString writeProfile(const QTemporaryDir& dir, int records)
{
    // The base path has no extension; the profile writers add one ending per file.
    const QString base = dir.filePath("Q12_2026-12-05");
    const PrintSource source =
        sourceWith(records, {"Prüfung nach Revision", "Kontakte; gereinigt"});
    // An empty return marks failure; callers check it with QVERIFY before they run the command
    // line.
    if (!profile_files::createProfileFiles(base, source.header).ok ||
        !profile_files::writeProfileData(base, source.comments, source.records).ok)
        return {};
    return base;
}

struct CliRun {
    // Stays -1 when the process times out or does not exit normally.
    int exitCode = -1;
    QByteArray errors;
};

// zadud-cli as a process, without a display or a chosen platform; its files may grow to
// fileSizeLimit bytes at most (0: no limit), as on a full disk.
CliRun runCli(const QStringList& arguments, const QString& home, rlim_t fileSizeLimit = 0,
              const QString& workingDirectory = {})
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
#ifdef Q_OS_UNIX
    // The limit is set in the child before it runs zadud-cli, so only its writes are capped.
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
    // process, which lets the program report it.
    if (fileSizeLimit > 0)
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are equal, so the child cannot raise its own limit.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without display variables or a forced platform, the run shows that the command line needs no
    // display.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    // HOME and XDG_CONFIG_HOME point at the test's folder, so the program's settings are read and
    // written there and not in the user's own.
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZADUD_CLI_PATH), arguments);
    // A process still running after 60 s gives the default CliRun, with exit code -1.
    if (!process.waitForFinished(60000))
        return {};
    // A crash also counts as -1, since the exit code means nothing then.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

QString tool(const QString& name)
{
    // Empty when the tool is not on PATH; pdfOfARealProfile skips in that case.
    return QStandardPaths::findExecutable(name);
}

QString toolOutput(const QString& name, const QStringList& arguments)
{
    QProcess process;
    // Output is read after up to 30 s; a tool that fails leaves an empty string, so the callers'
    // contains checks fail.
    process.start(tool(name), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ProtocolPdfTest : public QObject {
    Q_OBJECT
private slots:
    // "Proj. Name" is the header file's full path, however the profile was named.
    void csvExportByTheCommandLine_data()
    {
        // Whether the profile is named as ./name from its own folder or by its absolute path.
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute path") << false;
        QTest::newRow("relative path") << true;
    }
    void csvExportByTheCommandLine()
    {
        QFETCH(bool, relative);
        QTemporaryDir dir;
        const QString file = dir.filePath("protokoll"); // taken as named, no extension added
        // An existing longer file goes there first: if any of its bytes survived past the new
        // content, the exact comparison below would fail.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an old, longer file that is replaced as a whole\r\n");
        old.close();
        const QString base = dataPath("Q12_2026-12-05");
        const QFileInfo baseInfo(base);
        // In the relative case the process runs in the profile's folder with a ./ path, so the
        // command line must turn it into a full path before writing it into the CSV.
        const CliRun run =
            relative ? runCli({"--lang", "de", "export-csv", "./" + baseInfo.fileName(), file},
                              dir.path(), 0, baseInfo.absolutePath())
                     : runCli({"--lang", "de", "export-csv", base, file}, dir.path());
        QCOMPARE(run.exitCode, 0);
        // The data path is absolute, so the expected CSV below holds a full path in both rows.
        QVERIFY(QFileInfo(base).isAbsolute());
        QByteArray wanted = contentOf(dataPath("Q12_de.csv"));
        // The expected CSV has @PROJECT@ where the Proj. Name value goes; it is replaced by the
        // absolute .hed path in Latin-1, as the file is written.
        wanted.replace("@PROJECT@", (base + ".hed").toLatin1());
        QCOMPARE(contentOf(file), wanted);
        // Only the output is in the folder: no temporary or backup file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"protokoll"});
    }

    void failuresExitWithFileError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        const QString base = dataPath("Q12_2026-12-05");
        // Each @ becomes the test's temporary folder, so every path lies inside it and "none"
        // never exists.
        QTest::newRow("no such profile, csv")
            << QStringList{"export-csv", "@/none", "@/out.csv"} << 4;
        QTest::newRow("no such profile, pdf")
            << QStringList{"print-pdf", "@/none", "@/out.pdf"} << 4;
        QTest::newRow("no such folder, csv")
            << QStringList{"export-csv", base, "@/no/out.csv"} << 4;
        QTest::newRow("no such folder, pdf") << QStringList{"print-pdf", base, "@/no/out.pdf"} << 4;
        // A missing output argument is a usage error with exit code 2, unlike the 4 of file
        // errors.
        QTest::newRow("file missing") << QStringList{"export-csv", base} << 2;
    }
    void failuresExitWithFileError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        // replaceInStrings swaps every @ in every argument.
        arguments.replaceInStrings("@", dir.path());
        const CliRun run = runCli(arguments, dir.path());
        QCOMPARE(run.exitCode, exitCode);
        // Every failure is reported on stderr with the program's name as prefix.
        QVERIFY2(run.errors.contains("zadud-cli: "), run.errors);
        // Hidden files are listed too, so even a leftover dot-named partial file would fail the
        // check.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aFullDiskLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        // %1 is filled with the output path in the test.
        QTest::newRow("csv") << "export-csv"
                             << "The export failed: the file %1 could not be written";
        QTest::newRow("pdf") << "print-pdf"
                             << "The PDF could not be saved: the file %1 could not be written";
    }
    void aFullDiskLeavesTheOldFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit (setrlimit)");
#else
        QFETCH(QString, command);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // 400 records make the output pass the 16 KiB cap below; the profile itself is written by
        // this process, which has no cap.
        const QString base = writeProfile(dir, 400); // written here, without the limit
        QVERIFY(!base.isEmpty());
        const QString file = dir.filePath("old.out");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
        old.close();
        // The folder listing before the run; after the failed write it must be the same, so no
        // partial or temporary file stays.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // 16 * 1024 bytes is the most the child may write to any one file.
        const CliRun run = runCli({"--lang", "en", command, base, file}, dir.path(), 16 * 1024);
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.errors.contains(message.arg(file).toUtf8()), run.errors);
        // The old file is still there and still holds its old bytes after the failure.
        QCOMPARE(contentOf(file), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
#endif
    }

    void storedLanguageWithoutOption_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("firstLine");
        // The stored Sprache values 1 to 4 pick German, English, French and Italian, as the first
        // CSV line shows.
        QTest::newRow("German") << "1" << QByteArray("Projektkopf:");
        QTest::newRow("English") << "2" << QByteArray("Project header:");
        // Latin-1, as the file is written.
        QTest::newRow("French") << "3" << QByteArray("En-t\xEAte du projet :");
        QTest::newRow("Italian") << "4" << QByteArray("Intestazione progetto:");
    }
    void storedLanguageWithoutOption()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, firstLine);
        QTemporaryDir dir;
        {
            // Inside its own scope, so the store is synced and gone before the command line reads
            // the same file.
            SettingsStore settings = SettingsStore::atFile(dir.filePath("zadud.ini"));
            settings.save("Optionen", "Sprache", stored);
            QVERIFY(settings.sync());
        }
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        const QString file = dir.filePath("x.csv");
        CliEnvironment environment;
        environment.settingsFile = dir.filePath("zadud.ini");
        // Called in the same process through the global ::runCli, with the settings file given by
        // CliEnvironment and no --lang, so the stored language decides.
        QCOMPARE(::runCli({"export-csv", dataPath("Q12_2026-12-05"), file}, outStream, errorStream,
                          false, environment),
                 0);
        // The title of the first line, then its two separators.
        QVERIFY(contentOf(file).startsWith(firstLine + ";;"));
    }

    void pdfOfARealProfile()
    {
        if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed; "
                  "scripts/install-deps.sh installs them");
        QTemporaryDir dir;
        // 40 records span several pages, which the page checks below need.
        const QString base = writeProfile(dir, 40);
        QVERIFY(!base.isEmpty());
        const QString file = dir.filePath("Q12.pdf");
        const CliRun run = runCli({"--lang", "de", "print-pdf", base, file}, dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(contentOf(file).startsWith("%PDF-"));

        // As many pages as the layout broke, each with its header.
        ScriptedPrompter prompter;
        SystemClock clock;
        // The same layout is run in this process to learn how many pages 40 records break into.
        PrintModule module(prompter, clock);
        ScriptedHost host(module);
        // The in-process run goes to its own PDF, so the file written by the command line is not
        // touched.
        host.prepare = [&](PrintModule& m) { return m.usePdf(dir.filePath("again.pdf"), "x"); };
        // Language 1 is German, like --lang de above.
        QVERIFY(printListe(module, sourceWith(40), host, 1));
        const int pages = module.job().pageNo();
        QVERIFY(pages >= 3);
        // pdfinfo prints the page count on its own line; matching up to the newline keeps 3 from
        // also matching 30.
        QVERIFY(toolOutput("pdfinfo", {file})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
        // "Serie Nr." is 11.1 mm wide in Arial 8 and loses its point in the 12 mm column.
        const QString text = toolOutput("pdftotext", {"-layout", file, "-"});
        // Each page carries its number, so every page from 1 to the count must appear.
        for (int page = 1; page <= pages; ++page)
            QVERIFY2(text.contains(QStringLiteral("Seite %1").arg(page)), qPrintable(text));
        // The identification line is printed once on every page.
        QCOMPARE(text.count("ID: Q12, SF6 Leistungsschalter"), pages);
        for (const char* expected :
             {"Projektkopf:", "Objekt Id:", "Proj. Name:", "Prüfung nach Revision",
              "Kontakte; gereinigt", "MPunkt", "I CTsens[mV/A]", "Alpha[1/K]", "T[°C]", "Serie Nr",
              "Kommentar", "05.12.26", "0.00393", "x690042", "Mp:1", "Mp:40"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void columnsDoNotOverlap_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 1;
        QTest::newRow("English") << 2;
    }
    void columnsDoNotOverlap()
    {
        QFETCH(int, language);
        ScriptedPrompter prompter;
        SystemClock clock;
        PrintModule module(prompter, clock);
        ScriptedHost host(module);
        BoxRecorder* recorder = nullptr;
        host.prepare = [&](PrintModule& m) {
            // The recorder wraps a real PdfDevice, so text sizes come from the real fonts; the raw
            // pointer is used after printing, while the module still holds the recorder.
            auto boxes = std::make_unique<BoxRecorder>(std::make_unique<PdfDevice>("x"));
            recorder = boxes.get();
            m.usePrinter(std::move(boxes));
            return true;
        };
        PrintSource source = sourceWith(15);
        // A comment of 45 W characters fills the comment column.
        source.records[0][RecordField::Comment] = QString(45, 'W'); // the longest comment
        QVERIFY(printListe(module, source, host, language));
        // The minimum count guards against a print that draws little and so has nothing to
        // overlap.
        QVERIFY(recorder->boxes.size() > 15 * 38);
        // A fresh PdfDevice gives the page size in millimetres, like the boxes.
        const QSizeF page = PdfDevice("x").printableSize();
        // Each pair is compared once, i before j; boxes on different pages never conflict.
        for (int i = 0; i < recorder->boxes.size(); ++i) {
            const BoxRecorder::Box& a = recorder->boxes[i];
            QVERIFY2(a.rect.right() <= page.width() && a.rect.bottom() <= page.height(),
                     qPrintable(a.text));
            for (int j = i + 1; j < recorder->boxes.size(); ++j) {
                const BoxRecorder::Box& b = recorder->boxes[j];
                // Boxes of one line may touch: shrink them a hair before comparing.
                const QRectF overlap = a.rect.adjusted(0.05, 0.05, -0.05, -0.05)
                                           .intersected(b.rect.adjusted(0.05, 0.05, -0.05, -0.05));
                QVERIFY2(a.page != b.page || overlap.isEmpty(),
                         qPrintable(QStringLiteral("'%1' overlaps '%2'").arg(a.text, b.text)));
            }
        }
        // The titles fit their columns uncut, as on the program's paper.
        for (const QString title : {"I CTsens[mV/A]", "Alpha[1/K]", "Isoll[A]", "Iset[A]"})
            if (language == 1 ? title != QString("Iset[A]") : title != QString("Isoll[A]")) {
                bool found = false;
                for (const BoxRecorder::Box& box : recorder->boxes)
                    found = found || box.text == title;
                QVERIFY2(found, qPrintable(title));
            }
    }
};

QTEST_MAIN(ProtocolPdfTest)
#include "tst_protocol_pdf.moc"
