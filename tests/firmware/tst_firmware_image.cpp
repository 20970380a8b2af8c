/*
 * Checks the firmware image side of flashing. Single hex record lines are checked and classed by
 * their flaw. Whole files are parsed into the records to send or into a problem with its line.
 * Records are split into port writes, and loader replies are recognised as errors. The
 * instrument's serial number or firmware version chooses an image name, which is then matched
 * against paths and looked for in an ordered list of folders.
 */
#include "firmware/firmware_image.h"
#include "firmware/flash_protocol.h"
#include "firmware/image_location.h"
#include "firmware/image_names.h"
#include "firmware/serial_number.h"
#include "hex_records.h"

#include <QTemporaryDir>
#include <QTest>

using firmware::ImageProblem;
using Flaw = ImageProblem::Flaw;
using Kind = ImageProblem::Kind;

// The two enums become data columns, so they must be known to the meta-type system.
Q_DECLARE_METATYPE(ImageProblem::Flaw)
Q_DECLARE_METATYPE(ImageProblem::Kind)

namespace {
const QByteArray Stop = firmware::StopRecord;
// A data record of sixteen bytes at address 0, 43 characters long, used as a well-formed line
// throughout.
const QByteArray Data =
    hexRecord(0, 0x0000, QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10"));
} // namespace

class FirmwareImageTest : public QObject {
    Q_OBJECT
private slots:
    void recordCheck_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Flaw>("flaw");
        QTest::newRow("data record") << Data << Flaw::None;
        QTest::newRow("lower-case digits") << Data.toLower() << Flaw::None;
        // Address records and the end-of-file record pass the single-line check just as data
        // records do.
        QTest::newRow("extended address 0") << QByteArray(":020000040000FA") << Flaw::None;
        QTest::newRow("end of file") << QByteArray(":00000001FF") << Flaw::None;
        QTest::newRow("empty") << QByteArray() << Flaw::EmptyLine;
        QTest::newRow("no colon") << Data.mid(1) << Flaw::NoColon;
        QTest::newRow("blank inside") << QByteArray(":02000004 000FA") << Flaw::NotHex;
        // A trailing blank is not trimmed away; it is reported as a non-hex character.
        QTest::newRow("trailing blank") << QByteArray(":020000040000FA ") << Flaw::NotHex;
        QTest::newRow("too short") << QByteArray(":000000FF") << Flaw::Length;
        QTest::newRow("digit missing") << Data.chopped(1) << Flaw::Length;
        // The line has an even number of digits but holds fewer bytes than its count field says,
        // which is a different flaw from a bad length.
        QTest::newRow("count says 3, holds 2") << QByteArray(":030000040000F9") << Flaw::ByteCount;
        QTest::newRow("record type 06") << QByteArray(":00000006FA") << Flaw::RecordType;
        QByteArray flipped = Data;
        // Index 20 lies inside the data digits, so the line keeps its form and only the checksum
        // no longer fits.
        flipped[20] = flipped[20] == '1' ? '2' : '1';
        QTest::newRow("one digit changed") << flipped << Flaw::Checksum;
    }
    void recordCheck()
    {
        QFETCH(QByteArray, line);
        QFETCH(Flaw, flaw);
        QCOMPARE(firmware::checkRecord(line), flaw);
    }

    void imageCheck_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("records");
        const QByteArray ext0 = ":020000040000FA";
        // Three records come back: the address record is kept, the stop record is not, and nothing
        // after the stop is read.
        QTest::newRow("records, stop, rest ignored")
            << joinLines({ext0, Data, Data, Stop, "garbage after the stop"}) << Kind::None << 0
            << 3;
        QTest::newRow("stop compared without case")
            << joinLines({Data, Stop.toLower()}) << Kind::None << 0 << 1;
        // Lines may end in "\n" as well as "\r\n", and without a stop record the file's end closes
        // the list.
        QTest::newRow("no stop record: all lines")
            << joinLines({Data, Data}, "\n") << Kind::None << 0 << 2;
        QTest::newRow("last line without its end")
            << (Data + "\r\n" + Data) << Kind::None << 0 << 2;
        // Line numbers count from 1, and a damaged file yields no records at all, not the ones
        // read before the damage.
        QTest::newRow("bad checksum in line 3")
            << joinLines({Data, Data, Data.left(41) + "00", Stop}) << Kind::Damaged << 3 << 0;
        QTest::newRow("empty line in line 2")
            << joinLines({Data, "", Data, Stop}) << Kind::Damaged << 2 << 0;
        // Blank lines, even ones holding only spaces, are allowed at the end of the file but not
        // between records.
        QTest::newRow("blank lines at the end, no stop record")
            << (joinLines({Data, Data}) + "\r\n\n  \r\n\n") << Kind::None << 0 << 2;
        QTest::newRow("blank line between records, blank lines at the end")
            << (joinLines({Data, "", Data}) + "\n\n") << Kind::Damaged << 2 << 0;
        QTest::newRow("malformed line before blank lines at the end")
            << (joinLines({Data, "x"}) + "\n\n") << Kind::Damaged << 2 << 0;
        QTest::newRow("cut short: line 2")
            << joinLines({Data, Data.left(20)}) << Kind::Damaged << 2 << 0;
        // Records after a leading stop record are never read, so the file counts as holding no
        // data.
        QTest::newRow("starts with the stop record")
            << joinLines({Stop, Data}) << Kind::NoData << 0 << 0;
        // Address records alone do not count as data.
        QTest::newRow("address records only") << joinLines({ext0, Stop}) << Kind::NoData << 0 << 0;
        QTest::newRow("empty file") << QByteArray() << Kind::NoData << 0 << 0;
    }
    void imageCheck()
    {
        QFETCH(QByteArray, contents);
        QFETCH(Kind, kind);
        QFETCH(int, line);
        QFETCH(int, records);
        const firmware::FirmwareImage image = firmware::parseImage(contents);
        QCOMPARE(image.problem.kind, kind);
        QCOMPARE(image.problem.lineNumber, line);
        QCOMPARE(image.records.size(), records);
        // Line endings are stripped from every record kept.
        for (const QByteArray& record : image.records)
            QVERIFY(!record.endsWith('\r') && !record.endsWith('\n'));
    }

    void missingAndUnreadableFiles()
    {
        QTemporaryDir dir;
        // A path that names nothing and an empty path are both reported as missing.
        QCOMPARE(firmware::loadImage(dir.filePath("MOD06.duz")).problem.kind, Kind::Missing);
        QCOMPARE(firmware::loadImage(QString()).problem.kind, Kind::Missing);
        // A folder exists but cannot be read as a file, so it is unreadable rather than missing.
        QCOMPARE(firmware::loadImage(dir.path()).problem.kind, Kind::Unreadable); // a folder
        QFile file(dir.filePath("MOD06.duz"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(joinLines({Data, Stop}));
        file.close();
        const firmware::FirmwareImage image = firmware::loadImage(file.fileName());
        QVERIFY(image.isUsable());
        // The loaded records exclude the stop record.
        QCOMPARE(image.records, QList<QByteArray>{Data});
    }

    void recordWrites_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("parts");
        QTest::newRow("11") << 11 << QList<int>{11};
        QTest::newRow("26: one write") << 26 << QList<int>{26};
        QTest::newRow("27: one write") << 27 << QList<int>{27};
        // Up to 27 characters go out in one write; longer records are cut into 25-character parts
        // with the rest last, so 51 gives 25 + 25 + 1.
        QTest::newRow("28: 25 + 3") << 28 << QList<int>{25, 3};
        QTest::newRow("29: 25 + 4") << 29 << QList<int>{25, 4};
        QTest::newRow("43: 25 + 18") << 43 << QList<int>{25, 18};
        QTest::newRow("50: 25 + 25") << 50 << QList<int>{25, 25};
        QTest::newRow("51: 25 + 25 + 1") << 51 << QList<int>{25, 25, 1};
        QTest::newRow("75: three parts") << 75 << QList<int>{25, 25, 25};
    }
    void recordWrites()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, parts);
        QByteArray record(length, 'A');
        // The record is filler after the colon; the rows only set its length.
        record[0] = ':';
        const QList<QByteArray> writes = firmware::recordWrites(record);
        QList<int> sizes;
        for (const QByteArray& write : writes)
            sizes.append(int(write.size()));
        QCOMPARE(sizes, parts);
        // Joining the parts must give back the record, so no byte is lost or repeated by the
        // split.
        QCOMPARE(writes.join(), record);
    }

    void errorReplies()
    {
        // A reply holding '!' after other text still counts as an error, and '$' alone does too.
        QVERIFY(firmware::containsErrorReply("ok!"));
        QVERIFY(firmware::containsErrorReply("$"));
        QVERIFY(!firmware::containsErrorReply("8635:2"));
    }

    void addressField()
    {
        // The address field comes back as four upper-case hex digits even though it is built from
        // a number.
        QCOMPARE(firmware::addressField(hexRecord(0, 0x1A30, "ab")), QStringLiteral("1A30"));
    }

    void serialNumbers_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("firmware"); // 0: refused with the input error box
        // Serials 0 to 26 map to 330, 27 to 37 to 400, and 38 to 3999 to 500; leading zeros are
        // fine up to four digits.
        QTest::newRow("0") << "0" << 330;
        QTest::newRow("0026") << "0026" << 330;
        QTest::newRow("0027") << "0027" << 400;
        QTest::newRow("0037") << "0037" << 400;
        QTest::newRow("0038") << "0038" << 500;
        QTest::newRow("0085") << "0085" << 500;
        QTest::newRow("3999") << "3999" << 500;
        QTest::newRow("4000") << "4000" << 0;
        QTest::newRow("9999") << "9999" << 0;
        // Only one to four ASCII decimal digits are taken, so a fifth digit, signs, blanks,
        // exponents, hex and non-ASCII digits are refused.
        QTest::newRow("00085: five digits") << "00085" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("-5") << "-5" << 0;
        QTest::newRow("+5") << "+5" << 0;
        QTest::newRow("3.8") << "3.8" << 0;
        QTest::newRow("2e1") << "2e1" << 0;
        QTest::newRow("blanks around") << " 85 " << 0;
        QTest::newRow("hex") << "0x1F" << 0;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٨٥") << 0;
    }
    void serialNumbers()
    {
        QFETCH(QString, entry);
        QFETCH(int, firmware);
        const std::optional<int> version = firmware::firmwareForSerialNumber(entry);
        // A refused entry yields no value, which value_or turns into the 0 the rows use.
        QCOMPARE(version.value_or(0), firmware);
    }

    void imageNamesAndAnnouncedVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("announced");
        // All versions of one hundreds range share one image, and each range announces one fixed
        // version, for example 439 gives MOD04.duz and "4.40".
        QTest::newRow("300") << 300 << "MOD02.duz"
                             << "3.40";
        QTest::newRow("330") << 330 << "MOD02.duz"
                             << "3.40";
        QTest::newRow("400") << 400 << "MOD04.duz"
                             << "4.40";
        QTest::newRow("439") << 439 << "MOD04.duz"
                             << "4.40";
        QTest::newRow("500") << 500 << "MOD06.duz"
                             << "5.50";
    }
    void imageNamesAndAnnouncedVersions()
    {
        QFETCH(int, version);
        QFETCH(QString, image);
        QFETCH(QString, announced);
        // The default locale is set to C so the announced versions with '.' hold on any machine.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(firmwareImageFor(version), image);
        QCOMPARE(announcedVersionFor(version), announced);
    }

    void onlyTheChosenImageNameIsTaken_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the name") << "/media/stick/MOD06.duz" << true;
        // Only the file name part is compared, and without regard to case.
        QTest::newRow("other case") << "/tmp/mod06.DUZ" << true;
        QTest::newRow("name alone") << "MOD06.duz" << true;
        QTest::newRow("other generation") << "/tmp/MOD02.duz" << false;
        QTest::newRow("hex file") << "/tmp/firmware.hex" << false;
        // The name has to be the whole last path element; as a folder or with a further suffix it
        // is not taken.
        QTest::newRow("name as folder") << "/tmp/MOD06.duz/x.hex" << false;
        QTest::newRow("name with more") << "/tmp/MOD06.duz.bak" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyTheChosenImageNameIsTaken()
    {
        QFETCH(QString, path);
        QFETCH(bool, taken);
        QCOMPARE(firmware::hasImageName(path, QStringLiteral("MOD06.duz")), taken);
    }

    void imagesAreLookedForInTheProgramFolderFirst()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // The temporary QFile is closed at the end of the statement and leaves an empty file,
        // enough for it to be found.
        QFile(second.filePath("MOD04.duz")).open(QIODevice::WriteOnly);
        QCOMPARE(firmware::findImage("MOD04.duz", {first.path(), second.path()}),
                 second.filePath("MOD04.duz"));
        // Once both folders hold the name, the earlier folder in the list wins.
        QFile(first.filePath("MOD04.duz")).open(QIODevice::WriteOnly);
        QCOMPARE(firmware::findImage("MOD04.duz", {first.path(), second.path()}),
                 first.filePath("MOD04.duz"));
        QVERIFY(firmware::findImage("MOD06.duz", {first.path(), second.path()}).isEmpty());
        const QStringList folders = firmware::imageFolders();
        // The program's own folder is searched first, followed by at least two further folders.
        QCOMPARE(folders.first(), firmware::parentPath());
        QVERIFY(folders.filter("zadud/firmware").size() >= 2);
    }
};

QTEST_MAIN(FirmwareImageTest)
#include "tst_firmware_image.moc"
