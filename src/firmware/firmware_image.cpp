/*
 * Reads an Intel HEX firmware file and checks it line by line before any of it is sent. loadImage
 * deals with missing and unreadable files, parseImage splits the text and keeps records until the
 * stop record, and checkRecord judges a single line. The first flaw clears every record kept so
 * far and records which line failed. An image therefore either holds records and no problem, or
 * holds no records and a problem.
 */
#include "firmware/firmware_image.h"

#include <QFile>
#include <QFileInfo>

namespace firmware {

namespace {

constexpr qsizetype ShortestRecord = 11; // ':' + count, address, type and checksum
constexpr int DataRecordType = 0x00;
constexpr int LastRecordType = 0x05;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the byte written as two hex digits starting at position. A non-digit makes the result
// meaningless, so checkRecord checks every digit before calling this.
int byteAt(QByteArrayView line, qsizetype position)
{
    return hexDigit(line[position]) * 16 + hexDigit(line[position + 1]);
}

bool isDataRecord(QByteArrayView line)
{
    // The record type is the byte after the colon, the count and the four address digits.
    return byteAt(line, 7) == DataRecordType;
}

} // namespace

bool containsStopRecord(QByteArrayView line)
{
    // The copy is made upper case, so the stop record also matches in lower-case digits. Any line
    // that contains it counts, not only an exact match.
    return QByteArray(line.data(), line.size()).toUpper().contains(StopRecord);
}

ImageProblem::Flaw checkRecord(QByteArrayView line)
{
    using Flaw = ImageProblem::Flaw;
    if (line.isEmpty())
        return Flaw::EmptyLine;
    if (line[0] != ':')
        return Flaw::NoColon;
    for (qsizetype i = 1; i < line.size(); ++i)
        if (hexDigit(line[i]) < 0)
            return Flaw::NotHex;
    // After the colon every byte takes two digits, so a sound line has an odd length.
    if (line.size() < ShortestRecord || line.size() % 2 == 0)
        return Flaw::Length;
    // For example, a count of 0x10 (16 bytes) needs 16 * 2 + 11 = 43 characters.
    if (byteAt(line, 1) * 2 + ShortestRecord != line.size())
        return Flaw::ByteCount;
    if (byteAt(line, 7) > LastRecordType)
        return Flaw::RecordType;
    int sum = 0;
    // All bytes from the count through the checksum are summed, and a sound record sums to 0
    // modulo 256. In ":00000001FF", 0x01 + 0xFF = 0x100, whose low byte is 0.
    for (qsizetype i = 1; i < line.size(); i += 2)
        sum += byteAt(line, i);
    return (sum & 0xFF) == 0 ? Flaw::None : Flaw::Checksum;
}

FirmwareImage parseImage(const QByteArray& contents, const QString& path)
{
    FirmwareImage image;
    image.path = path;
    QList<QByteArray> lines = contents.split('\n');
    // Blank lines at the end (the last line's end, or left over from editing) hold no record.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    bool hasData = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        // The stop record ends the loop before it is checked, and every line after it is ignored
        // unchecked.
        if (containsStopRecord(line))
            break;
        const ImageProblem::Flaw flaw = checkRecord(line);
        if (flaw != ImageProblem::Flaw::None) {
            image.records.clear();
            // Line numbers count from 1 over the split lines. A blank line between records reports
            // EmptyLine, and a line of blanks only reports NoColon.
            image.problem = {ImageProblem::Kind::Damaged, flaw, int(i + 1)};
            return image;
        }
        // isDataRecord is reached only after checkRecord has passed the line, so the type byte is
        // valid here.
        hasData = hasData || isDataRecord(line);
        image.records.append(line);
    }
    // This also covers an empty file and one whose first line holds the stop record.
    if (!hasData) {
        // Sending it would erase the flash and then report success.
        image.records.clear();
        image.problem.kind = ImageProblem::Kind::NoData;
    }
    return image;
}

FirmwareImage loadImage(const QString& path)
{
    FirmwareImage image;
    image.path = path;
    const QFileInfo info(path);
    // An empty path or one that names nothing is Missing; a folder or an unopenable file is
    // Unreadable.
    if (path.isEmpty() || !info.exists()) {
        image.problem.kind = ImageProblem::Kind::Missing;
        return image;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        image.problem.kind = ImageProblem::Kind::Unreadable;
        return image;
    }
    const QByteArray contents = file.readAll();
    // A read error after a successful open is also reported as Unreadable.
    if (file.error() != QFileDevice::NoError) {
        image.problem.kind = ImageProblem::Kind::Unreadable;
        return image;
    }
    return parseImage(contents, path);
}

QString addressField(QByteArrayView record)
{
    // This skips the colon and the count; ":10ABCD00..." gives "ABCD".
    return QString::fromLatin1(QByteArray(record.data(), record.size()).mid(3, 4));
}

} // namespace firmware
