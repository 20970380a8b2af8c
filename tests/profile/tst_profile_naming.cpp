/*
 * Tests the naming and location helpers for profiles: which object ids may name a folder, the
 * dated base name, creating a profile folder and the status it returns, choosing an .mvs file to
 * open, listing measurement files, matching a path to its drive root, and remembering the previous
 * location in settings. Temporary directories and a TempSettings store keep each test's files and
 * keys away from the real system.
 */
#include "profile/drive_roots.h"
#include "profile/folder_creation.h"
#include "profile/object_id.h"
#include "profile/open_choice.h"
#include "profile/previous_location.h"
#include "profile/profile_location.h"
#include "temp_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ProfileNamingTest : public QObject {
    Q_OBJECT
private slots:
    // Valid ids may hold blanks, inner dots, umlauts and percent signs. Rejected are empty ids,
    // slashes, backslashes, "..", colons, the other reserved Windows characters, control
    // characters, a trailing dot or blank, device names even with an extension, and characters
    // outside ISO 8859-1. A device name used only as a prefix stays valid.
    void objectIdValidity_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters and digits") << "Q12" << true;
        QTest::newRow("blanks, dots and umlauts inside")
            << QString::fromUtf8("Feld 3.1 Süd") << true;
        QTest::newRow("percent sign") << "A%2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("two dots inside") << "a..b" << false;
        QTest::newRow("colon") << "C:x" << false;
        // Iterating the QByteArray yields its six characters, each placed between "a" and "b".
        for (const char c : QByteArray("<>\"|?*"))
            QTest::addRow("Windows forbids %c", c) << QStringLiteral("a%1b").arg(QChar(c)) << false;
        QTest::newRow("control character") << "a\tb" << false;
        QTest::newRow("trailing dot") << "Q12." << false;
        QTest::newRow("trailing blank") << "Q12 " << false;
        QTest::newRow("device name") << "con" << false;
        QTest::newRow("device name with extension") << "COM1.txt" << false;
        QTest::newRow("device name as a prefix") << "CONTROL" << true;
        QTest::newRow("not in ISO 8859-1") << QString::fromUtf8("Шкаф") << false;
    }
    void objectIdValidity()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(object_id::isValid(id), valid);
    }

    // Id, year, month and day are joined by single blanks without zero padding: 3 July 2009 gives
    // "Q12 2009 7 3".
    void baseNameHasNoLeadingZeros()
    {
        QCOMPARE(object_id::profileBaseName("Q12", QDate(2009, 7, 3)), "Q12 2009 7 3");
        QCOMPARE(object_id::profileBaseName("A%2", QDate(2024, 12, 31)), "A%2 2024 12 31");
    }

    // A new folder gives Ok and an existing one AlreadyExists even when empty. Names leaving the
    // parent give BadFileName, a missing parent PathNotFound, and a plain file of that name
    // AccessError; the final listing shows only the expected entries were made.
    void createsProfileFolder()
    {
        QTemporaryDir dir;
        QCOMPARE(createProfileFolder(dir.path(), "Q12"), dialog_status::Ok);
        QVERIFY(QFileInfo(dir.filePath("Q12")).isDir());
        // Again, even with no files in it: the folder exists already.
        QCOMPARE(createProfileFolder(dir.path(), "Q12"), dialog_status::AlreadyExists);
        QCOMPARE(createProfileFolder(dir.path(), "../escape"), dialog_status::BadFileName);
        QCOMPARE(createProfileFolder(dir.path(), ".."), dialog_status::BadFileName);
        QCOMPARE(createProfileFolder(dir.filePath("missing"), "Q12"), dialog_status::PathNotFound);
        QFile blocker(dir.filePath("taken"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(createProfileFolder(dir.path(), "taken"), dialog_status::AccessError);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Q12", "taken"}));
    }

    // A name needs the ".mvs" extension, at least one character before it and no folder part.
    // basePath is the full path without the extension and is set even when the file is missing.
    void openChoice_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("baseName");
        QTest::newRow("existing profile")
            << "Q12 2009 7 3.mvs" << dialog_status::Ok << "Q12 2009 7 3";
        QTest::newRow("no such file") << "Q99.mvs" << dialog_status::FileNotFound << "Q99";
        QTest::newRow("without extension") << "Q12 2009 7 3" << dialog_status::BadFileName << "";
        QTest::newRow("only the extension") << ".mvs" << dialog_status::BadFileName << "";
        QTest::newRow("too short") << "mvs" << dialog_status::BadFileName << "";
        QTest::newRow("another folder") << "../x.mvs" << dialog_status::BadFileName << "";
    }
    void openChoice()
    {
        QFETCH(QString, fileName);
        QFETCH(int, status);
        QFETCH(QString, baseName);
        QTemporaryDir dir;
        for (const char* name : {"Q12 2009 7 3.mvs", "notes.txt", "old.MVS"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const OpenChoice choice = chooseProfileFile(dir.path(), fileName);
        QCOMPARE(choice.status, status);
        QCOMPARE(choice.basePath, baseName.isEmpty() ? QString() : dir.filePath(baseName));
        // Only .mvs files are listed, with the extension matched regardless of case; "old.MVS"
        // precedes "Q12 …", so the order also ignores case.
        QCOMPARE(listMeasurementFiles(dir.path()), (QStringList{"old.MVS", "Q12 2009 7 3.mvs"}));
    }

    // The deepest root that equals the path or contains it at a separator wins, so "/homework"
    // falls back to "/". Drive letters match regardless of case and come back as listed, and a
    // path under no root gives an empty string.
    void driveOfPath_data()
    {
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drive");
        const QStringList roots{"/", "/home", "/media/usb"};
        QTest::newRow("deepest root") << roots << "/home/tech/profiles"
                                      << "/home";
        QTest::newRow("the root itself") << roots << "/home"
                                         << "/home";
        QTest::newRow("a name that only starts alike") << roots << "/homework"
                                                       << "/";
        QTest::newRow("drive letters") << QStringList{"c:", "d:"} << "D:/Profiles"
                                       << "d:";
        QTest::newRow("no drive holds it") << QStringList{"c:"} << "e:/x"
                                           << "";
    }
    void driveOfPath()
    {
        QFETCH(QStringList, drives);
        QFETCH(QString, path);
        QFETCH(QString, drive);
        QCOMPARE(drive_roots::driveOf(path, drives), drive);
    }

    // On the running system, the list of roots is not empty and holds both the file-system root
    // and the temporary folder.
    void systemHasItsRootAsADrive()
    {
        const QStringList drives = drive_roots::available();
        QVERIFY(!drives.isEmpty());
        QVERIFY(!drive_roots::driveOf(QDir::rootPath(), drives).isEmpty());
        QVERIFY(!drive_roots::driveOf(QDir::tempPath(), drives).isEmpty());
    }

    // storeOpened writes path and drive with native separators plus the file name under "Previous
    // Filename"; a later storeFolder replaces path and drive but keeps the file name, and an empty
    // store loads an empty path.
    void previousLocationInSettings()
    {
        TempSettings temp;
        QCOMPARE(PreviousLocation::load(temp.store).path, QString());
        PreviousLocation::storeOpened(temp.store, "/data/Q12", "/data", "Q12 2009 7 3.mvs");
        QCOMPARE(temp.store.get("Previous Filename", "Path"),
                 QDir::toNativeSeparators("/data/Q12"));
        QCOMPARE(temp.store.get("Previous Filename", "Drive"), QDir::toNativeSeparators("/data"));
        QCOMPARE(temp.store.get("Previous Filename", "Filename"), "Q12 2009 7 3.mvs");
        PreviousLocation::storeFolder(temp.store, "/other", "/");
        const PreviousLocation loaded = PreviousLocation::load(temp.store);
        QCOMPARE(loaded.path, "/other");
        QCOMPARE(loaded.drive, "/");
        QCOMPARE(loaded.fileName, "Q12 2009 7 3.mvs");
    }
};

QTEST_GUILESS_MAIN(ProfileNamingTest)
#include "tst_profile_naming.moc"
