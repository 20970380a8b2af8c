/*
 * Checks that bounded_file reads or checks a path only when it resolves to a regular file within a
 * byte limit, and that SettingsStore leaves a refused file untouched. make builds each kind of
 * directory entry inside a temporary directory. read returns a status, the bytes and a problem
 * text, and check must report the same status. Status Read comes with the file's bytes; TooLarge,
 * NotAFile and Missing come with no bytes and a problem text that names the path.
 */
#include "platform/bounded_file.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using bounded_file::Status;

// The rows show that 1048576 bytes are read and that one byte more is refused.
constexpr qint64 Limit = bounded_file::SideFileLimit;

// Returns true only if the file opens and every byte is written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What is at path, made by kind: "file:<size>", "fifo", "dir", "zero" (a link to /dev/zero),
// "link" (a link to a small regular file), "dangling".
bool make(const QTemporaryDir& dir, const QString& path, const QString& kind)
{
    // The size after "file:" is parsed with toLongLong, so "file:100" writes 100 'x' bytes.
    if (kind.startsWith("file:"))
        return writeFile(path, QByteArray(kind.mid(5).toLongLong(), 'x'));
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "dir")
        return QDir().mkdir(path);
    if (kind == "zero")
        return QFile::link("/dev/zero", path);
    // The link target is a three-byte file named "target" in the same directory.
    if (kind == "link")
        return writeFile(dir.filePath("target"), "abc") &&
               QFile::link(dir.filePath("target"), path);
    if (kind == "dangling")
        return QFile::link(dir.filePath("nowhere"), path);
    // Unknown kinds fail; "none" never reaches this function because the test skips make for it.
    return false;
}

} // namespace

class BoundedFileTest : public QObject {
    Q_OBJECT
private slots:
    void onlyRegularFilesWithinTheLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Status>("status");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("empty") << "file:0" << Status::Read << qsizetype(0);
        QTest::newRow("small") << "file:100" << Status::Read << qsizetype(100);
        QTest::newRow("exactly the limit") << "file:1048576" << Status::Read << qsizetype(Limit);
        QTest::newRow("one byte more") << "file:1048577" << Status::TooLarge << qsizetype(0);
        QTest::newRow("2 MiB") << "file:2097152" << Status::TooLarge << qsizetype(0);
        // Symbolic links are followed. A link to a file yields that file's 3 bytes. A link to
        // /dev/zero ends at a character device and gives NotAFile, and a dangling link is Missing,
        // just like an absent path.
        QTest::newRow("link to a file") << "link" << Status::Read << qsizetype(3);
        QTest::newRow("FIFO") << "fifo" << Status::NotAFile << qsizetype(0);
        QTest::newRow("directory") << "dir" << Status::NotAFile << qsizetype(0);
        QTest::newRow("link to /dev/zero") << "zero" << Status::NotAFile << qsizetype(0);
        QTest::newRow("dangling link") << "dangling" << Status::Missing << qsizetype(0);
        QTest::newRow("nothing") << "none" << Status::Missing << qsizetype(0);
    }
    void onlyRegularFilesWithinTheLimit()
    {
        QFETCH(QString, kind);
        QFETCH(Status, status);
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("Q1 2026 12 12.limits");
        if (kind != "none")
            QVERIFY(make(dir, path, kind));
        // A FIFO without a writer would block an ordinary open for good.
        const bounded_file::Content content = bounded_file::read(path, Limit);
        QCOMPARE(content.status, status);
        QCOMPARE(content.data.size(), size);
        // check must reach the same verdict as read.
        QCOMPARE(bounded_file::check(path, Limit).status, status);
        if (status == Status::Read) {
            QVERIFY(content.problem().isEmpty());
        } else {
            QVERIFY2(content.problem().contains(path), qPrintable(content.problem()));
            QVERIFY(content.problem(true).contains(path));
        }
    }

    void readingStopsOneByteBeyondTheLimit()
    {
        // Never more than limit + 1 bytes are taken: one beyond the limit is enough to refuse.
        QTemporaryDir dir;
        const QString path = dir.filePath("big");
        QVERIFY(writeFile(path, QByteArray(5000, 'y')));
        // A 5000-byte file is one byte over a limit of 4999 and is refused; with a limit of 5000
        // it is read in full.
        QCOMPARE(bounded_file::read(path, 4999).status, Status::TooLarge);
        QCOMPARE(bounded_file::read(path, 5000).data, QByteArray(5000, 'y'));
    }

    void aRefusedSettingsFileIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("2 MiB") << "file:2097152";
    }
    void aRefusedSettingsFileIsNeitherReadNorWritten()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("zadud.ini");
        QVERIFY(make(dir, path, kind));
        {
            SettingsStore store = SettingsStore::atFile(path);
            QVERIFY2(store.problem().contains(path), qPrintable(store.problem()));
            // With the file refused, get falls back to the default it is given.
            QCOMPARE(store.get("Optionen", "Language", "1"), QStringLiteral("1"));
            // The saved value is kept inside the store even though the file was never loaded.
            store.save("Optionen", "Language", "2");
            QCOMPARE(store.get("Optionen", "Language"), QStringLiteral("2"));
            store.sync();
        }
        // After the store is destroyed, the path still fails the check in the same way, so sync
        // wrote nothing into the FIFO, the device or the large file.
        QCOMPARE(bounded_file::check(path, Limit).status,
                 kind.startsWith("file:") ? Status::TooLarge : Status::NotAFile);
    }

    void anOrdinarySettingsFileHasNoProblem()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zadud.ini");
        QVERIFY(writeFile(path, "[Optionen]\nLanguage=2\n"));
        const SettingsStore store = SettingsStore::atFile(path);
        QVERIFY(store.problem().isEmpty());
        QCOMPARE(store.get("Optionen", "Language"), QStringLiteral("2"));
        // A settings file that does not exist yet is not reported as a problem.
        QVERIFY(SettingsStore::atFile(dir.filePath("new.ini")).problem().isEmpty());
    }
};

QTEST_GUILESS_MAIN(BoundedFileTest)
#include "tst_bounded_file.moc"
