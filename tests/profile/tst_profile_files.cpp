/*
 * Tests how profile_files reads and writes a profile: three CRLF-lined files sharing one base
 * path, a header (.hed), comments (.cmt) and measured values (.mvs). Helpers build measurement
 * records with fixed field texts and a temporary folder holding a freshly created profile. Tests
 * write with writeProfileData, read with loadProfileFiles or the encode helpers, and compare raw
 * bytes through contentOf. They cover byte-exact round trips, older short rows, and extension
 * spellings from other tools. They also check that damaged, missing, non-regular or oversized
 * files load nothing, and that failed writes leave the earlier files untouched.
 */
#include "file_size_limit.h"
#include "profile/profile_files.h"
#include "profile/row_layouts.h"
#include "profile_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using namespace profile_files;

namespace {

using profile_rows::contentOf;

// Replaces whatever is at `path` with exactly `bytes`, since a write-only QFile truncates. A test
// failure is recorded if opening fails or fewer bytes are written.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every record is the same except its first field, "Mp:<number> ", and its comment's phase digit,
// which cycles as number % 3 + 1: 1 gives L2, 2 gives L3 and 3 gives L1. The degree sign puts a
// non-ASCII character into every row.
MeasurementRecord measurement(int number)
{
    MeasurementRecord record;
    const QStringList fields{QStringLiteral("Mp:%1 ").arg(number),
                             "03.07.09",
                             "01:39pm",
                             "1234.5",
                             "uOhm",
                             "600",
                             "1000",
                             "10.00",
                             "100.0",
                             "0.00393",
                             "-12.5",
                             "1234.56",
                             "1500.00",
                             "45.00",
                             "10000",
                             "3000",
                             "1000",
                             "x6912345",
                             QString::fromUtf8("Kontakt Phase L%1, 23°C").arg(number % 3 + 1)};
    // Only the first RecordFieldCount entries of the list are copied, in order.
    for (int i = 0; i < RecordFieldCount; ++i)
        record.fields[i] = fields[i];
    return record;
}

QList<MeasurementRecord> measurements(int count)
{
    QList<MeasurementRecord> rows;
    // Records are numbered from 1, so a count of 0 yields an empty list.
    for (int i = 1; i <= count; ++i)
        rows.append(measurement(i));
    return rows;
}

// A profile folder with one written profile in it.
struct ProfileFolder {
    // `dir` is declared before `base` so it is constructed first; base's initializer calls
    // dir.filePath and needs the folder to exist.
    QTemporaryDir dir;
    QString base = dir.filePath(QStringLiteral("Q12 2009 7 3"));

    // The new profile has object id Q12, type "SF6 breaker" and an empty operator.
    ProfileFolder() { QVERIFY(createProfileFiles(base, {"Q12", "SF6 breaker", ""}).ok); }
    QString file(const QString& extension) const { return base + extension; }
    QStringList entries() const
    {
        // Hidden files are included and names are sorted, so comparing two listings reveals any
        // temporary file a write leaves behind.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

class ProfileFilesTest : public QObject {
    Q_OBJECT
private slots:
    // A new profile has six header lines of label/value pairs, one empty comment line and only the
    // short title line for values. Loading it gives the header back, a single empty comment and no
    // rows.
    void newProfileFilesAndLoad()
    {
        ProfileFolder folder;
        QCOMPARE(contentOf(folder.file(".hed")),
                 QByteArray("Object Id\r\nQ12\r\nObject Type\r\nSF6 breaker\r\nOperator\r\n\r\n"));
        QCOMPARE(contentOf(folder.file(".cmt")), QByteArray("\r\n"));
        QCOMPARE(contentOf(folder.file(".mvs")), row_layouts::shortTitleLine().toLatin1() + "\r\n");
        const LoadResult loaded = loadProfileFiles(folder.base, CreateThreshold);
        QCOMPARE(loaded.status, LoadStatus::Loaded);
        QCOMPARE(loaded.content.header, (ProfileHeader{"Q12", "SF6 breaker", ""}));
        QCOMPARE(loaded.content.comments, QStringList{""});
        QVERIFY(loaded.content.rows.isEmpty());
    }

    void commentsRoundTrip_data()
    {
        QTest::addColumn<QStringList>("comments");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a text and an empty comment")
            << QStringList{"A", ""} << QByteArray("A\r\n\r\n");
        // An empty list writes an empty file and loads back as an empty list, unlike a new
        // profile, whose "\r\n" loads as one empty comment.
        QTest::newRow("no comments") << QStringList{} << QByteArray();
        QTest::newRow("umlauts and degrees") << QStringList{QString::fromUtf8("Prüfung bei 23°C")}
                                             << QByteArray("Pr\xfc"
                                                           "fung bei 23\xb0"
                                                           "C\r\n");
    }
    void commentsRoundTrip()
    {
        QFETCH(QStringList, comments);
        QFETCH(QByteArray, bytes);
        ProfileFolder folder;
        QVERIFY(writeProfileData(folder.base, comments, {}).ok);
        QCOMPARE(contentOf(folder.file(".cmt")), bytes);
        QCOMPARE(loadProfileFiles(folder.base, OpenThreshold).content.comments, comments);
    }

    void profileSavedAgainIsByteForByteTheSame()
    {
        ProfileFolder folder;
        const QByteArray header = contentOf(folder.file(".hed"));
        QVERIFY(writeProfileData(folder.base, {"A", "", "trailing blanks  "}, measurements(3)).ok);
        const QByteArray comments = contentOf(folder.file(".cmt"));
        const QByteArray values = contentOf(folder.file(".mvs"));
        // Once rows are written, the full title line replaces the short one. The title plus three
        // rows gives four CRLF pairs.
        QVERIFY(values.startsWith(row_layouts::fullTitleLine().toLatin1() + "\r\n"));
        QCOMPARE(values.count("\r\n"), 4);

        const LoadResult loaded = loadProfileFiles(folder.base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::Loaded);
        QCOMPARE(loaded.content.rows.size(), 3);
        QCOMPARE(loaded.content.rows[0][RecordField::Value], "1234.5");
        QCOMPARE(loaded.content.rows[0][RecordField::Unit], "uOhm");
        QCOMPARE(loaded.content.rows[0][RecordField::Date], "03.07.09");
        // "Mp:1 " comes back padded to ten characters, and keeping that padding is what lets the
        // rewrite below reproduce identical bytes.
        QCOMPARE(loaded.content.rows[0][RecordField::MeasPnt], "Mp:1      ");
        // Rewriting the loaded comments and rows must leave all three files byte for byte the
        // same, including the header, which is not passed in.
        QVERIFY(writeProfileData(folder.base, loaded.content.comments, loaded.content.rows).ok);
        QCOMPARE(contentOf(folder.file(".cmt")), comments);
        QCOMPARE(contentOf(folder.file(".mvs")), values);
        QCOMPARE(contentOf(folder.file(".hed")), header);
    }

    void olderProfileWithShortRows()
    {
        ProfileFolder folder;
        // Each short-layout column is fourteen characters wide: "Mp:1" plus ten blanks, "200" plus
        // eleven, and "13:39" plus nine, with the comment last.
        const QString shortRow = "Mp:1" + QString(10, ' ') + "12.5" + QString(10, ' ') + "uOhm" +
                                 QString(10, ' ') + "200" + QString(11, ' ') + "03.07.09" +
                                 QString(6, ' ') + "13:39" + QString(9, ' ') + "old comment";
        writeFile(folder.file(".mvs"),
                  (row_layouts::shortTitleLine() + "\r\n" + shortRow + "\r\n").toLatin1());
        const LoadResult loaded = loadProfileFiles(folder.base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::Loaded);
        QCOMPARE(loaded.content.rows.size(), 1);
        const MeasurementRecord& row = loaded.content.rows.first();
        // Fields keep the trailing blanks of their short-layout widths, so Value is "12.5 " and
        // Time is "13:39  ". Serial, which this layout lacks, comes back empty.
        QCOMPARE(row[RecordField::Value], "12.5 ");
        QCOMPARE(row[RecordField::Current], "200");
        QCOMPARE(row[RecordField::Time], "13:39  ");
        QCOMPARE(row[RecordField::Comment], "old comment");
        QCOMPARE(row[RecordField::Serial], "");
    }

    void damagedFilesLoadNothing_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");
        // Each row damages one file of an otherwise valid profile. The header lacks its sixth
        // line, and the comment line is 1 << 20 = 1,048,576 bytes with no line end. The values
        // file is wholly empty, and one measurement comment is one character over
        // MaxCommentLength.
        QTest::newRow("header with five lines")
            << ".hed" << QByteArray("Object Id\r\nQ12\r\nObject Type\r\nx\r\nOperator\r\n");
        QTest::newRow("binary header") << ".hed"
                                       << QByteArray("\x7f"
                                                     "ELF\x02\x01\x01\0\0\0",
                                                     10);
        QTest::newRow("binary comments") << ".cmt" << QByteArray("\0\0\0\0", 4);
        QTest::newRow("very long comment line") << ".cmt" << QByteArray(1 << 20, 'x');
        QTest::newRow("empty measured values") << ".mvs" << QByteArray();
        QTest::newRow("measured values with escape codes")
            << ".mvs" << QByteArray("title\r\n\x1b[2J\r\n");
        QTest::newRow("measurement comment beyond any editor")
            << ".mvs"
            << QByteArray("title\r\n" + QByteArray(252, ' ') +
                          QByteArray(MaxCommentLength + 1, 'c') + "\r\n");
    }
    // Loading must fail as Corrupt, name the damaged file's extension and return nothing at all,
    // not even the contents of the intact files.
    void damagedFilesLoadNothing()
    {
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        ProfileFolder folder;
        QVERIFY(writeProfileData(folder.base, {"kept"}, measurements(2)).ok);
        writeFile(folder.file(extension), bytes);
        const LoadResult loaded = loadProfileFiles(folder.base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::Corrupt);
        QCOMPARE(loaded.failedExtension, extension);
        QVERIFY(loaded.content.comments.isEmpty());
        QVERIFY(loaded.content.rows.isEmpty());
        QCOMPARE(loaded.content.header, ProfileHeader{});
    }

    // Profiles other tools wrote: capital extensions, a Ctrl+Z after the last line. They load,
    // and saving writes back to the same three files, never a second set beside them.
    void profilesOfOtherToolsLoadAndSaveBack_data()
    {
        QTest::addColumn<QStringList>("extensions"); // as spelled on disk: header, comments, values
        QTest::addColumn<QByteArray>("ending");      // after the last line of each file
        QTest::newRow("end-of-file byte")
            << QStringList{".hed", ".cmt", ".mvs"} << QByteArray("\x1a");
        QTest::newRow("capital extensions") << QStringList{".HED", ".CMT", ".MVS"} << QByteArray();
        QTest::newRow("mixed spellings and end-of-file byte")
            << QStringList{".Hed", ".cmt", ".MVS"} << QByteArray("\x1a");
    }
    void profilesOfOtherToolsLoadAndSaveBack()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QByteArray, ending);
        QTemporaryDir dir;
        const QString base = dir.filePath("Q12 2026 3 14");
        // The optional ending byte follows the last line of every file.
        writeFile(base + extensions[0], encodeHeaderFile({"Q12", "SF6", "Ute"}) + ending);
        writeFile(base + extensions[1], encodeCommentFile({"A"}) + ending);
        writeFile(base + extensions[2], encodeMeasurementFile(measurements(2)) + ending);
        const ProfileFileNames onDisk{base + extensions[0], base + extensions[1],
                                      base + extensions[2]};

        const LoadResult loaded = loadProfileFiles(base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::Loaded);
        QCOMPARE(loaded.content.header, (ProfileHeader{"Q12", "SF6", "Ute"}));
        QCOMPARE(loaded.content.comments, QStringList{"A"});
        QCOMPARE(loaded.content.rows.size(), 2);
        // loaded.files keeps each name exactly as it is spelled on disk.
        QCOMPARE(loaded.files, onDisk);

        // Writing through the lower-case base path must find the existing spellings rather than
        // create lower-case files beside them.
        QVERIFY(writeProfileData(base, {"A", "B"}, measurements(3)).ok);
        QVERIFY(writeProfileData(loaded.files, {"A", "B", "C"}, measurements(4)).ok);
        QStringList names;
        for (const QString& extension : extensions)
            names.append("Q12 2026 3 14" + extension);
        // The names are sorted so they can be compared with the listing's name order.
        names.sort();
        // Exactly the three original names remain after both writes.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
        QCOMPARE(contentOf(onDisk.comments), QByteArray("A\r\nB\r\nC\r\n"));
        // Four rows show that the second write's values reached the file as spelled on disk.
        QCOMPARE(loadProfileFiles(onDisk, OpenThreshold).content.rows.size(), 4);
    }

    void missingFileLoadsNothing_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("header") << ".hed";
        QTest::newRow("comments") << ".cmt";
        QTest::newRow("measured values") << ".mvs";
    }
    // Removing any one file makes the load fail as CannotOpen with that file's extension. An empty
    // base path also gives CannotOpen.
    void missingFileLoadsNothing()
    {
        QFETCH(QString, extension);
        ProfileFolder folder;
        QVERIFY(QFile::remove(folder.file(extension)));
        const LoadResult loaded = loadProfileFiles(folder.base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::CannotOpen);
        QCOMPARE(loaded.failedExtension, extension);
        QVERIFY(loaded.content.comments.isEmpty());
        QCOMPARE(loadProfileFiles(QString(), OpenThreshold).status, LoadStatus::CannotOpen);
    }

    // A profile file that is a FIFO, a device or a folder is never opened for reading (a FIFO
    // would block, /dev/zero fill the memory), nor one above the size limit; the result names it.
    void filesThatAreNoFilesAreRefused_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO header") << ".hed"
                                     << "fifo";
        QTest::newRow("FIFO comments") << ".cmt"
                                       << "fifo";
        QTest::newRow("/dev/zero measured values") << ".mvs"
                                                   << "zero";
        QTest::newRow("folder as measured values") << ".mvs"
                                                   << "dir";
        QTest::newRow("measured values above 64 MiB") << ".mvs"
                                                      << "big";
    }
    void filesThatAreNoFilesAreRefused()
    {
        QFETCH(QString, extension);
        QFETCH(QString, kind);
        ProfileFolder folder;
        const QString path = folder.file(extension);
        QVERIFY(QFile::remove(path));
        // A FIFO with owner-only rights, a link to /dev/zero, a folder, or a regular file grown
        // past MaxFileSize takes the file's place.
        if (kind == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "dir")
            QVERIFY(QDir().mkdir(path));
        else if (writeFile(path, "x"); true)
            QVERIFY(QFile::resize(path, MaxFileSize + 1)); // sparse: no disk is filled
        const LoadResult loaded = loadProfileFiles(folder.base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::Refused);
        QCOMPARE(loaded.failedExtension, extension);
        // The refusal message must contain the full path; QVERIFY2 prints it if the check fails.
        QVERIFY2(loaded.refusal.problem().contains(path), qPrintable(loaded.refusal.problem()));
        QVERIFY(loaded.content.rows.isEmpty());
    }

    // The size limit leaves room far beyond real profiles.
    void tenThousandRowsLoad()
    {
        ProfileFolder folder;
        QVERIFY(writeProfileData(folder.base, {"A"}, measurements(10000)).ok);
        // Ten thousand rows stay under a tenth of MaxFileSize, and all of them load.
        QVERIFY(QFileInfo(folder.file(".mvs")).size() < MaxFileSize / 10);
        const LoadResult loaded = loadProfileFiles(folder.base, OpenThreshold);
        QCOMPARE(loaded.status, LoadStatus::Loaded);
        QCOMPARE(loaded.content.rows.size(), 10000);
    }

    void noProfileOpenWritesNothing()
    {
        QTemporaryDir dir;
        const QString workingFolder = QDir::currentPath();
        // The empty temporary folder becomes the working folder, so any file written relative to
        // it would show up in the check below.
        QVERIFY(QDir::setCurrent(dir.path()));
        const WriteResult result = writeProfileData(QString(), {"A"}, measurements(1));
        // The old working folder is restored before any check, because a failing check returns
        // from the test at once.
        QDir::setCurrent(workingFolder);
        QVERIFY(!result.ok);
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void unwritableFolderFailsAndMakesNothing_data()
    {
        QTest::addColumn<bool>("folderIsAFile");
        // As root a read-only folder is writable; a path through a regular file never is.
        QTest::newRow("folder is a file") << true;
        QTest::newRow("folder vanished") << false;
    }
    void unwritableFolderFailsAndMakesNothing()
    {
        QFETCH(bool, folderIsAFile);
        QTemporaryDir dir;
        const QString folder = dir.filePath("profiles");
        if (folderIsAFile) {
            writeFile(folder, "not a folder");
        } else {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(QDir(folder).removeRecursively());
        }
        const QString base = QDir(folder).filePath("Q12 2009 7 3");
        const WriteResult result = writeProfileData(base, {"A"}, measurements(1));
        QVERIFY(!result.ok);
        // The comments file is expected to be the one named as failing, with a non-empty reason.
        QCOMPARE(result.failedFile, base + ".cmt");
        QVERIFY(!result.reason.isEmpty());
        // Afterwards the temporary folder holds only the untouched blocking file, or nothing at
        // all.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 folderIsAFile ? QStringList{"profiles"} : QStringList{});
        QCOMPARE(contentOf(folder), folderIsAFile ? QByteArray("not a folder") : "<missing>");
    }

    // Writes a good profile and records its bytes and folder listing. A write of 200 rows then
    // runs under a per-file size limit, and the earlier state must survive unchanged. The same
    // write is then repeated without a limit.
    void fullDiskNeverReplacesAGoodFile()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a file size limit (setrlimit)");
#else
        ProfileFolder folder;
        QVERIFY(writeProfileData(folder.base, {"good"}, measurements(5)).ok);
        const QByteArray goodComments = contentOf(folder.file(".cmt"));
        const QByteArray goodValues = contentOf(folder.file(".mvs"));
        const QStringList goodEntries = folder.entries();

        // 200 rows take about 60 kB; the limit lets the comment file through but not them.
        const QString base = folder.base;
        // The lambda's return value comes back as the exit code. The limit is 16 * 1024 = 16,384
        // bytes, which the 200 rows exceed.
        const int exitCode = inProcessWithFileSizeLimit(16 * 1024, [&base] {
            const WriteResult result = writeProfileData(base, {"new"}, measurements(200));
            if (result.ok)
                return 0;
            // Code 2 means the write failed naming the values file with an empty reason. Code 3
            // means any other failure, and 0 means success.
            return result.failedFile == base + ".mvs" && result.reason.isEmpty() ? 2 : 3;
        });
        QCOMPARE(exitCode, 2);
        // The comments file is expected unchanged too, although its new single line fit under the
        // limit, so no file of the set is replaced when one of them fails.
        QCOMPARE(contentOf(folder.file(".cmt")), goodComments);
        QCOMPARE(contentOf(folder.file(".mvs")), goodValues);
        QCOMPARE(folder.entries(), goodEntries); // no temporary files left behind

        // The same write with room to spare goes through.
        QCOMPARE(
            inProcessWithFileSizeLimit(
                RLIM_INFINITY,
                [&base] { return writeProfileData(base, {"new"}, measurements(200)).ok ? 0 : 1; }),
            0);
        // After the unlimited write, all 200 rows load.
        QCOMPARE(loadProfileFiles(folder.base, OpenThreshold).content.rows.size(), 200);
#endif
    }
};

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(ProfileFilesTest)
#include "tst_profile_files.moc"
