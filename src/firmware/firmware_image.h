#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A firmware image: an Intel HEX text file, one record a line. Only the records before the stop
// record go to the boot loader, unchanged; they are checked before anything is sent, because a
// damaged image leaves the instrument without working firmware.
namespace firmware {

// The extended linear address record that ends what is sent (compared without regard to case).
inline constexpr char StopRecord[] = ":020000040020DA";

struct ImageProblem {
    enum class Kind {
        None,
        Missing,    // no such file
        Unreadable, // it exists but cannot be read
        Damaged,    // a line is no valid record
        NoData,     // no data record before the stop record
    };
    enum class Flaw {
        None,
        EmptyLine,
        NoColon,    // the line does not start with ':'
        NotHex,     // a character other than a hexadecimal digit
        Length,     // too short, or an odd number of digits
        ByteCount,  // the byte count does not fit the length
        RecordType, // no Intel HEX record type (00..05)
        Checksum,
    };
    Kind kind = Kind::None;
    Flaw flaw = Flaw::None;
    int lineNumber = 0; // counted from 1, for Damaged

    bool operator==(const ImageProblem&) const = default;
};

struct FirmwareImage {
    QString path;
    QList<QByteArray> records; // the lines before the stop record, without line ends
    ImageProblem problem;

    bool isUsable() const { return problem.kind == ImageProblem::Kind::None; }
};

// True when line holds the stop record.
bool containsStopRecord(QByteArrayView line);

// What is wrong with one record line (without its line end); Flaw::None when it is sound.
ImageProblem::Flaw checkRecord(QByteArrayView line);

// Splits the file's text into lines (LF or CR LF) and checks every line up to the stop record.
// Blank lines at the end are ignored; one between records is a flaw.
FirmwareImage parseImage(const QByteArray& contents, const QString& path = {});

// Reads and checks the file at path.
FirmwareImage loadImage(const QString& path);

// The record's address field (its characters 4 to 7), which the transfer shows as progress.
QString addressField(QByteArrayView record);

} // namespace firmware
