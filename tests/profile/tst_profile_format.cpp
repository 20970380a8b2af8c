/*
 * Checks the fixed-width text format of profile rows and the byte-level line codec beneath it.
 * print_zones lays fields out in zones 14 characters wide and reads a field back from a 1-based
 * column. row_layouts builds the title lines and full rows on that rule, and picks the short or
 * full layout for reading by comparing a line's length with a threshold. text_lines turns bytes
 * into lines and back as ISO 8859-1 with CR LF, and storable_text lists the characters that
 * encoding cannot carry.
 */
#include "profile/print_zones.h"
#include "profile/row_layouts.h"
#include "profile/storable_text.h"
#include "profile/text_lines.h"

#include <QTest>

namespace {

// A line with `text` placed at the 1-based `column`, blanks before it.
QString placed(QString line, int column, const QString& text)
{
    // Pads with blanks until the line is column - 1 characters long; a line that is already long
    // enough is left as it is, so placed("", 43, "12.5") starts from 42 blanks.
    if (line.size() < column - 1)
        line += QString(column - 1 - line.size(), u' ');
    // Overwrites the characters under the text instead of inserting, and keeps whatever follows,
    // so text can be laid over a line that already has content.
    return line.left(column - 1) + text + line.mid(column - 1 + text.size());
}

// The typical full row: every field in the form the program writes it.
MeasurementRecord typicalRecord()
{
    MeasurementRecord record;
    // Nineteen entries, one per record field in field order: date second, comment last. The loop
    // below indexes them by field number, so the list must be as long as RecordFieldCount.
    const QStringList fields{"Mp:1 ", "03.07.09", "13:39",   "1.675",   "mOhm",  "100",     "100",
                             "10.00", "150.0",    "0.00393", "23.1",    "-2.00", "1500.00", "45.00",
                             "1000",  "3000",     "1000",    "x690042", "bay 3"};
    for (int i = 0; i < RecordFieldCount; ++i)
        record.fields[i] = fields[i];
    return record;
}

} // namespace

class ProfileFormatTest : public QObject {
    Q_OBJECT
private slots:
    // Zones start at indexes 0, 14, 28 and so on. A field fills from its zone start, and the next
    // field goes to the next zone start that still leaves at least one blank before it.
    void zoneLinePlacesFieldsAtZoneStarts_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("short fields start at their zones")
            << QStringList{"Mp:1", "Date", "x"}
            << QString("Mp:1" + QString(10, ' ') + "Date" + QString(10, ' ') + "x");
        QTest::newRow("13 characters leave one blank")
            << QStringList{"abcdefghijklm", "b"} << QString("abcdefghijklm b");
        // Fourteen characters fill indexes 0 to 13 and leave no blank, so "b" skips to index 28:
        // 14 + 14 blanks + 1 = 29 characters.
        QTest::newRow("14 characters move the next field a zone on")
            << QStringList{"abcdefghijklmn", "b"}
            << QString("abcdefghijklmn" + QString(14, ' ') + "b");
        QTest::newRow("empty fields leave their zone blank")
            << QStringList{"", "", "c"} << QString(QString(28, ' ') + "c");
        // An empty last field adds nothing of its own; the line stops at that field's zone start,
        // so "a" is followed by 13 blanks.
        QTest::newRow("nothing after the last field")
            << QStringList{"a", ""} << QString("a" + QString(13, ' '));
    }
    // The whole line is compared, so a wrong count of padding blanks fails just as a misplaced
    // field does.
    void zoneLinePlacesFieldsAtZoneStarts()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(print_zones::zoneLine(fields), line);
    }

    void readZoneField_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("readLength");
        QTest::addColumn<bool>("lastZone");
        QTest::addColumn<QString>("field");
        // "12.5" starts at column 43 (index 42), and the "x" after 20 blanks stands for a later
        // field that the read must not reach.
        const QString value = placed(QString(), 43, "12.5") + QString(20, ' ') + "x";
        // With read length 5, the four characters come back with one blank added.
        QTest::newRow("a shorter value comes back padded to its read length")
            << value << 43 << 5 << false << "12.5 ";
        // "1234.5" is longer than read length 5 but still inside its zone, so all six characters
        // are returned without the blanks after them.
        QTest::newRow("a longer value is read up to the next zone")
            << placed(QString(), 43, "1234.5") + QString(20, ' ') + "x" << 43 << 5 << false
            << "1234.5";
        // A 14-character field runs up to the next zone at column 127, where "Z" begins; "Z" is
        // not included.
        QTest::newRow("a field of a whole zone")
            << placed("", 113, "abcdefghijklmn") + "Z" << 113 << 3 << false << "abcdefghijklmn";
        // Padding to the read length happens only where the line goes on; a line cut short inside
        // the field gives "12" with nothing added.
        QTest::newRow("a line ending inside the field gives what is there")
            << placed("", 43, "12") << 43 << 5 << false << "12";
        QTest::newRow("a line ending before the field gives nothing")
            << QString(20, ' ') << 43 << 5 << false << "";
        QTest::newRow("measuring point keeps its blanks")
            << placed(QString(), 1, "Mp:1") + QString(20, ' ') + "x" << 1 << 10 << false
            << "Mp:1      ";
        // With lastZone set, no following zone bounds the read: 70 characters past a read length
        // of 60 come back whole, and only the trailing blanks beyond them are dropped.
        QTest::newRow("the last zone reaches to the end of the line")
            << placed("", 253, QString(70, 'c') + "  ") << 253 << 60 << true << QString(70, 'c');
        // Blanks within the read length are kept as they stand on the line, but the result is not
        // padded up to 60.
        QTest::newRow("a last field within its read length keeps its trailing blanks")
            << placed("", 253, "abc  ") << 253 << 60 << true << "abc  ";
    }
    void readZoneField()
    {
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(int, readLength);
        QFETCH(bool, lastZone);
        QFETCH(QString, field);
        QCOMPARE(print_zones::readZoneField(line, column, readLength, lastZone), field);
    }

    // The full title has one heading per zone, ending with Comment at index 252, the start of zone
    // 18 of 14 characters each.
    void titleLines()
    {
        const QString full = row_layouts::fullTitleLine();
        QVERIFY(full.startsWith("MeasPnt       Date          Time          Value         Unit"));
        QCOMPARE(full.indexOf("Comment"), 252);
        QVERIFY(full.endsWith("Comment"));
        // The short title follows the same zone rule, so a heading longer than 14 characters
        // pushes every heading after it one zone on.
        const QString shortTitle = row_layouts::shortTitleLine();
        // "Measuring Point" fills more than a zone, so "Value" lands in the third one.
        QCOMPARE(shortTitle.indexOf("Value"), 28);
        QCOMPARE(shortTitle, "Measuring Point" + QString(13, ' ') + "Value" + QString(9, ' ') +
                                 "Unit" + QString(10, ' ') + "Current [A]" + QString(3, ' ') +
                                 "Date" + QString(10, ' ') + "Time" + QString(10, ' ') + "Comment");
    }

    // Every field is written, and the line is read back with threshold 130; each field is expected
    // left-justified to its read length, except Comment, which comes back exactly as written.
    void fullRowRoundTripPadsToReadLengths()
    {
        const MeasurementRecord written = typicalRecord();
        const QString line = row_layouts::fullRowLine(written);
        // The date at index 14 and the comment at 252 show that a typical row keeps every field at
        // its zone start.
        QCOMPARE(line.indexOf("03.07.09"), 14);
        QCOMPARE(line.indexOf("bay 3"), 252);
        QVERIFY(line.endsWith("bay 3"));
        const MeasurementRecord read = row_layouts::readRowLine(line, 130);
        for (const row_layouts::ZoneReading& zone : row_layouts::fullLayout()) {
            const QString& original = written[zone.field];
            // leftJustified pads but does not truncate, so a value already longer than its read
            // length is expected unchanged.
            const QString expected = zone.field == RecordField::Comment
                                         ? original
                                         : original.leftJustified(zone.readLength, u' ');
            QCOMPARE(read[zone.field], expected);
        }
    }

    void fullRowKeepsValuesLongerThanTheirReadLength()
    {
        MeasurementRecord written = typicalRecord();
        written[RecordField::Value] = "1234.5";
        written[RecordField::Current] = "1000";
        written[RecordField::CTCurr] = "100.0";
        written[RecordField::UEUT] = "1234.56";
        written[RecordField::trise] = "10000";
        written[RecordField::Serial] = "x6912345";
        // A 61-character comment is included, together with values that are longer than their read
        // lengths but not longer than their zones.
        written[RecordField::Comment] = QString(61, 'k');
        const MeasurementRecord read =
            row_layouts::readRowLine(row_layouts::fullRowLine(written), 130);
        for (RecordField field :
             {RecordField::Value, RecordField::Current, RecordField::CTCurr, RecordField::UEUT,
              RecordField::trise, RecordField::Serial, RecordField::Comment})
            QCOMPARE(read[field], written[field]);
        // The field right after Value still reads as "mOhm", so the longer value did not run into
        // it.
        QCOMPARE(read[RecordField::Unit], "mOhm");
    }

    // Unlike zoneLine, the full row cuts a field that would fill its zone: the date and comment
    // stay at 14 and 252 even with a 17-character point and a 14-character value.
    void fullRowKeepsEveryFieldInItsZone()
    {
        MeasurementRecord written = typicalRecord();
        written[RecordField::MeasPnt] = "Measuring point 7";
        written[RecordField::Value] = "12345678901234";
        const QString line = row_layouts::fullRowLine(written);
        QCOMPARE(line.indexOf("03.07.09"), 14);
        QCOMPARE(line.indexOf("bay 3"), 252);
        const MeasurementRecord read = row_layouts::readRowLine(line, 130);
        // Both are cut to 13 characters, the most that still leaves one blank before the next
        // zone.
        QCOMPARE(read[RecordField::MeasPnt], "Measuring poi");
        QCOMPARE(read[RecordField::Value], "1234567890123");
        QCOMPARE(read[RecordField::Unit], "mOhm");
    }

    // The seven short-layout fields, in the order zoneLine writes them here: point, value, unit,
    // current, date, time, comment.
    void shortRowFillsItsSevenColumns()
    {
        // An older profile's row, 100 characters long.
        const QString line = print_zones::zoneLine(
            {"Mp:3", "1.675", "mOhm", "100", "03.07.09", "13:39", QString(2, 'c')});
        // Six zones of 14 make 84 characters, plus the two-character comment.
        QCOMPARE(line.size(), 86);
        // Fourteen blanks bring the line to 100, below the threshold of 130, so readRowLine uses
        // the short layout.
        const QString padded = line + QString(14, ' ');
        const MeasurementRecord read = row_layouts::readRowLine(padded, 130);
        // Fields that the short layout has no column for stay empty in the expected record.
        MeasurementRecord expected;
        expected[RecordField::MeasPnt] = "Mp:3      ";
        expected[RecordField::Value] = "1.675";
        expected[RecordField::Unit] = "mOhm";
        expected[RecordField::Current] = "100";
        expected[RecordField::Date] = "03.07.09";
        // The padding shows the read lengths: 10 for the point and 7 for the time, while Value,
        // Unit and Current come back as written.
        expected[RecordField::Time] = "13:39  ";
        // The comment takes everything from index 84 to the end, including the 14 blanks of
        // padding.
        expected[RecordField::Comment] = "cc" + QString(14, ' ');
        QCOMPARE(read.toStringList(), expected.toStringList());
    }

    // Only the line's length picks the layout: a line shorter than the threshold is read as short,
    // and one at or above it is read as full.
    void shortRowLayoutByThreshold_data()
    {
        QTest::addColumn<int>("commentLength");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("readAsShort");
        // 84 + 45 = 129 characters, one below 130.
        QTest::newRow("45 characters stay under 130") << 45 << 130 << true;
        // 84 + 46 = 130 equals the threshold, so the full layout is used.
        QTest::newRow("46 characters reach 130 when opening") << 46 << 130 << false;
        QTest::newRow("46 characters stay under 150 when creating") << 46 << 150 << true;
    }
    void shortRowLayoutByThreshold()
    {
        QFETCH(int, commentLength);
        QFETCH(int, threshold);
        QFETCH(bool, readAsShort);
        const QString comment(commentLength, 'c');
        const QString line =
            print_zones::zoneLine({"Mp:3", "1.675", "mOhm", "100", "03.07.09", "13:39", comment});
        // Six zones of 14 come before the comment, which is written whole from index 84.
        QCOMPARE(line.size(), 84 + commentLength);
        const MeasurementRecord read = row_layouts::readRowLine(line, threshold);
        QCOMPARE(read[RecordField::Comment] == comment, readAsShort);
        // Read in the full layout, the short row's value lands in the date column.
        QCOMPARE(read[RecordField::Date] == "1.675   ", !readAsShort);
    }

    // A line ends at CR LF, a lone LF or a lone CR; a break after the last line adds no empty
    // line, and bytes are read as ISO 8859-1.
    void decodesLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // The second CR LF ends an empty line, so the two breaks give two lines, not three.
        QTest::newRow("CR LF") << QByteArray("A\r\n\r\n") << QStringList{"A", ""};
        QTest::newRow("LF and CR alone") << QByteArray("A\nB\rC") << QStringList{"A", "B", "C"};
        // No bytes give no lines, while a single break gives one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("ISO 8859-1") << QByteArray("Pr\xfc"
                                                  "fling 23\xb0"
                                                  "C\r\n")
                                    << QStringList{QString::fromUtf8("Prüfling 23°C")};
        QTest::newRow("tab is text") << QByteArray("a\tb\r\n") << QStringList{"a\tb"};
        // Older tools ended their files with Ctrl+Z.
        QTest::newRow("end-of-file byte after the last line")
            << QByteArray("A\r\n\x1a") << QStringList{"A"};
        // A trailing 0x1A also ends a last line that has no break of its own.
        QTest::newRow("end-of-file byte ending the last line")
            << QByteArray("A\r\nB\x1a") << QStringList{"A", "B"};
        // A lone 0x1A is dropped like any trailing one, which leaves an empty file.
        QTest::newRow("end-of-file byte alone") << QByteArray("\x1a") << QStringList{};
    }
    void decodesLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(text_lines::decode(bytes), std::optional<QStringList>(lines));
    }

    // For each of these, decode returns nullopt rather than the lines it could read.
    void refusesWhatIsNotText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length 7 keeps the NUL and the bytes after it; without it the array would
        // end at the NUL.
        QTest::newRow("NUL byte") << QByteArray("ab\0cd\r\n", 7);
        QTest::newRow("control character") << QByteArray("ab\x1b[0m\r\n");
        // Only one 0x1A is allowed, and only as the very last byte.
        QTest::newRow("two end-of-file bytes") << QByteArray("A\r\n\x1a\x1a");
        QTest::newRow("end-of-file byte inside") << QByteArray("A\x1a\r\nB\r\n");
        // One character over the limit; encodesLatin1WithCrLf checks that exactly MaxLineLength is
        // accepted.
        QTest::newRow("line too long") << QByteArray(text_lines::MaxLineLength + 1, 'x');
    }
    void refusesWhatIsNotText()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(text_lines::decode(bytes), std::nullopt);
    }

    // The one rule the editors, the profile dialogs and the command line refuse text by.
    void findsWhatTheFilesCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("unstorable");
        QTest::addColumn<QString>("named"); // as the message names them
        // Every ISO 8859-1 character can be stored, up to ÿ (0xFF).
        QTest::newRow("ISO 8859-1 is stored")
            << QString::fromUtf8("Prüfling 23°C ±5 µm ÿ") << QStringList{} << "";
        QTest::newRow("tab and line breaks are stored") << "a\tb\r\nc" << QStringList{} << "";
        // Each unstorable character is listed once, however often it appears.
        QTest::newRow("euro, each once")
            << QString::fromUtf8("5 € or 6 €") << QStringList{QString::fromUtf8("€")}
            << QString::fromUtf8("€");
        QTest::newRow("in order of appearance")
            << QString::fromUtf8("Ω – Ω")
            << QStringList{QString::fromUtf8("Ω"), QString::fromUtf8("–")}
            << QString::fromUtf8("Ω –");
        // A character outside the basic plane is two QChars in a QString but is listed as one
        // entry.
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("ok 😀") << QStringList{QString::fromUtf8("😀")}
            << QString::fromUtf8("😀");
        // Control characters other than tab, CR and LF cannot be stored, and describe names them
        // by code point because they cannot be shown.
        QTest::newRow("control characters by their code")
            << "a\x07"
               "b\x1b"
            << QStringList{"\x07", "\x1b"} << "U+0007 U+001B";
        // U+2003 is a space, so describe names it by code point too; printable characters are
        // named as themselves, joined by a blank.
        QTest::newRow("a space the files cannot hold")
            << QString::fromUtf8("a\u2003b") << QStringList{QString::fromUtf8("\u2003")}
            << "U+2003";
    }
    void findsWhatTheFilesCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, unstorable);
        QFETCH(QString, named);
        QCOMPARE(storable_text::unstorableCharacters(text), unstorable);
        QCOMPARE(storable_text::describe(unstorable), named);
        // What passes is written as it is and reads back the same.
        const QString oneLine = QString(text).remove(u'\r').remove(u'\n');
        // Only text found storable is written, and it must decode back unchanged.
        if (unstorable.isEmpty())
            QCOMPARE(text_lines::decode(text_lines::encode({oneLine})),
                     std::optional<QStringList>(QStringList{oneLine}));
    }

    void encodesLatin1WithCrLf()
    {
        // Each line, the last included, ends with CR LF, and each CR or LF inside a line becomes
        // one blank, so "two\r\nlines" is written as "two  lines".
        QCOMPARE(text_lines::encode({QString::fromUtf8("Prüfling 23°C"), "", "two\r\nlines"}),
                 QByteArray("Pr\xfc"
                            "fling 23\xb0"
                            "C\r\n\r\ntwo  lines\r\n"));
        // A line of exactly MaxLineLength characters is accepted whole.
        QCOMPARE(text_lines::decode(QByteArray(text_lines::MaxLineLength, 'x'))->first().size(),
                 text_lines::MaxLineLength);
    }
};

// Runs the tests with a core application object only, without a GUI.
QTEST_GUILESS_MAIN(ProfileFormatTest)
#include "tst_profile_format.moc"
