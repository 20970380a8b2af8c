/*
 * Puts hostile entries beside a profile made by new-profile: FIFOs, links to /dev/zero,
 * directories, oversized files and crafted journals. Each test then checks that limits or restore
 * stops with exit 4, names the path in its message, and leaves the profile's files unchanged.
 * HostileFiles builds on CliFixture: start creates the profile and keeps its base name, put
 * creates the hostile entry, and files takes snapshots to compare before and after. Journal cases
 * are built from journalHeader, which carries the profile's identity, and journalRow, which
 * changes one field of a template row. setAside finds any copy that restore kept beside the
 * profile.
 */
#include "cli_fixture.h"
#include "profile/profile_journal.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// A profile made by new-profile with one measurement, and a side file or journal put beside it
// the way an outsider could.
struct HostileFiles : CliFixture {
    // This is the base name printed by new-profile, and it is empty until start succeeds.
    QString base;

    bool start()
    {
        // English is set so the tests can match the wording of messages.
        globalOptions = {"--lang", "en"};
        if (run({"new-profile", "--folder", dir.path(), "--id", "Q7", "--date", "2026-12-12"},
                false) != 0)
            return false;
        // The trimmed output of new-profile is the base name. If it is empty, start fails.
        base = out.trimmed();
        return !base.isEmpty();
    }
    // Takes the profile's files as bytes, to compare before and after each refused command.
    QByteArray files() const { return profile_rows::filesOf(base); }
    // kind: "fifo", "zero" (a link to /dev/zero), "dir", "big" (2 MiB), or else the bytes.
    bool put(const QString& path, const QString& kind, const QByteArray& bytes) const
    {
        if (kind == "fifo")
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (kind == "zero")
            return QFile::link("/dev/zero", path);
        if (kind == "dir")
            return QDir().mkdir(path);
        QFile file(path);
        // Any other kind, such as foreign or rows, writes the given bytes as a plain file.
        const QByteArray data = kind == "big" ? QByteArray(2 * 1024 * 1024, '#') : bytes;
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }
    QByteArray journalHeader() const
    {
        // The identity is written in hex. A journal whose header carries another identity is
        // reported as belonging to other contents.
        return "ZA Dud journal 1 " + ProfileJournal::identity(base).toHex() + '\n';
    }
    // Files beside the profile whose names begin with the journal's: where it was set aside.
    QStringList setAside() const
    {
        // Matches names of the form <profile file name>.journal.* in the profile's folder.
        return QDir(QFileInfo(base).path())
            .entryList({QFileInfo(base).fileName() + ".journal.*"}, QDir::Files);
    }
};

// A journal row as the program writes it, with one field replaced.
QByteArray journalRow(int field, const QByteArray& value)
{
    // The template has 20 fields. For example, journalRow(ValueField, "abc") replaces 45.2 and
    // gives m;Mp:7 ;12.12.26;10:00;abc;uOhm;...
    QByteArrayList fields{"m",   "Mp:7 ", "12.12.26", "10:00", "45.2",    "uOhm", "100",
                          "100", "",      "",         "",      "",        "",     "",
                          "",    "",      "",         "",      "x690042", ""};
    // Adding one skips the leading m, so field 0 is the slot holding Mp:7.
    fields[field + 1] = value;
    return fields.join(';') + '\n';
}

// ValueField 3 selects 45.2, and CommentField 18 selects the last field, which is empty in the
// template.
constexpr int ValueField = 3;
constexpr int CommentField = 18;

} // namespace

class HostileFilesCliTest : public QObject {
    Q_OBJECT
private slots:
    // The C locale keeps this process's number formatting independent of the system locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Side files that are no files, or too large: refused by name, at once, nothing written.
    void sideFilesThatAreNoFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("FIFO") << "fifo"
                              << "is not a regular file";
        QTest::newRow("/dev/zero") << "zero"
                                   << "is not a regular file";
        QTest::newRow("directory") << "dir"
                                   << "is not a regular file";
        QTest::newRow("2 MiB") << "big"
                               << "is larger than 1 MiB";
    }
    void sideFilesThatAreNoFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        HostileFiles cli;
        QVERIFY(cli.start());
        const QByteArray before = cli.files();
        const QString limits = cli.base + ".limits";
        QVERIFY(cli.put(limits, kind, {}));
        // Reading, checking and writing limits each have to stop on the same side file.
        for (const QStringList& command :
             {QStringList{"limits", cli.base}, QStringList{"limits", cli.base, "--check"},
              QStringList{"limits", cli.base, "--default", "2", "mOhm"}}) {
            QCOMPARE(cli.run(command, false), 4);
            QVERIFY2(cli.errors.contains(limits) && cli.errors.contains(message),
                     qPrintable(cli.errors));
        }
        QCOMPARE(cli.files(), before);
        // The entry stays as it was put: a link, something that is not a file, or the same 2 MiB
        // file.
        QVERIFY(QFileInfo(limits).isSymLink() || !QFileInfo(limits).isFile() ||
                QFileInfo(limits).size() == 2 * 1024 * 1024);
    }

    // restore with a journal an outsider could have left: a message and an exit code each, the
    // profile unchanged, and the journal either left alone or kept aside whole.
    void hostileJournals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("rows"); // after the profile's own header
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keptAside");
        const QByteArray noHeader;
        // For these kinds put ignores the content, so no header is given.
        QTest::newRow("FIFO") << "fifo" << noHeader << "is not a regular file" << false;
        QTest::newRow("/dev/zero") << "zero" << noHeader << "is not a regular file" << false;
        QTest::newRow("directory") << "dir" << noHeader << "is not a regular file" << false;
        QTest::newRow("2 MiB") << "big" << noHeader << "is larger than 1 MiB" << false;
        // The header names the identity 0123abcd instead of the profile's, and restore keeps that
        // journal aside.
        QTest::newRow("foreign header")
            << "foreign" << journalRow(0, "Mp:7 ") << "belongs to other contents" << true;
        // A damaged line is reported but the journal is not kept aside.
        QTest::newRow("damaged line")
            << "rows" << QByteArray("Mp:7 ;12.12.26;garbage\n") << "could not be restored" << false;
        QTest::newRow("NUL byte") << "rows" << journalRow(CommentField, QByteArray("a\0b", 3))
                                  << "cannot be stored" << true;
        QTest::newRow("control byte")
            << "rows" << journalRow(CommentField, "bell\x07") << "cannot be stored" << true;
        QTest::newRow("euro sign")
            << "rows" << journalRow(CommentField, "5 \xe2\x82\xac") << "cannot be stored" << true;
        QTest::newRow("Latin-1 byte")
            << "rows" << journalRow(CommentField, "Pol \xc4") << "cannot be stored" << true;
        QTest::newRow("line break in a comment")
            << "rows" << journalRow(CommentField, "two\\nlines") << "line break" << true;
        QTest::newRow("5000-character comment")
            << "rows" << journalRow(CommentField, QByteArray(5000, 'c')) << "longer than" << true;
        QTest::newRow("abc as value")
            << "rows" << journalRow(ValueField, "abc") << "not a number" << true;
        QTest::newRow("NaN as value")
            << "rows" << journalRow(ValueField, "nan") << "not a number" << true;
        QTest::newRow("huge number as value")
            << "rows" << journalRow(ValueField, "1e999") << "not a number" << true;
        QTest::newRow("long number as value")
            << "rows" << journalRow(ValueField, "123456789012345678") << "longer than" << true;
        // The leading m of the template row is replaced with r100, which puts the row in slot 100.
        QTest::newRow("slot out of range")
            << "rows" << QByteArray("r100" + journalRow(0, "Mpi:100").mid(1))
            << "could not be restored" << false;
    }
    void hostileJournals()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, rows);
        QFETCH(QString, message);
        QFETCH(bool, keptAside);
        HostileFiles cli;
        QVERIFY(cli.start());
        const QByteArray before = cli.files();
        const QString journal = ProfileJournal::pathFor(cli.base);
        // Only the foreign case gets a header whose identity is not the profile's.
        const QByteArray content =
            kind == "foreign" ? "ZA Dud journal 1 0123abcd\n" + rows : cli.journalHeader() + rows;
        QVERIFY(cli.put(journal, kind, content));

        QCOMPARE(cli.run({"restore", cli.base}, false), 4);
        QVERIFY2(cli.errors.contains(message), qPrintable(cli.errors));
        QVERIFY2(cli.errors.contains(journal), qPrintable(cli.errors));
        QCOMPARE(cli.files(), before);
        // When the journal is kept aside, exactly one copy lies beside the profile. The copy holds
        // the journal's bytes unchanged, and the message names its path.
        if (keptAside) {
            const QStringList aside = cli.setAside();
            QCOMPARE(aside.size(), 1);
            const QString path = QFileInfo(cli.base).path() + '/' + aside.first();
            QVERIFY2(cli.errors.contains(path), qPrintable(cli.errors));
            QCOMPARE(contentOf(path), content);
        }
    }

    void aSettingsFileThatIsNoFileStopsEveryCommand_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("/dev/zero") << "zero";
        QTest::newRow("2 MiB") << "big";
    }
    void aSettingsFileThatIsNoFileStopsEveryCommand()
    {
        QFETCH(QString, kind);
        HostileFiles cli;
        QVERIFY(cli.start());
        const QString settings = cli.dir.filePath("zadud.ini");
        // The settings file is removed first, because mkfifo and QFile::link fail on a path that
        // already exists.
        QFile::remove(settings);
        QVERIFY(cli.put(settings, kind, {}));
        // Even a command that only reads, such as limits, stops with exit 4 and names the settings
        // path.
        QCOMPARE(cli.run({"limits", cli.base}, false), 4);
        QVERIFY2(cli.errors.contains(settings), qPrintable(cli.errors));
    }
};

QTEST_GUILESS_MAIN(HostileFilesCliTest)
#include "tst_hostile_files_cli.moc"
