#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The instrument's ASCII telegrams: an 11-character request ":" + code + four hex digits +
// checksum + CR LF, answered by an acknowledge line, an error line, or a data line followed by
// the acknowledge line. Pure functions: both the link and the simulator use them.
namespace telegram {

inline constexpr int LineLength = 11;
inline constexpr int DataAnswerLength = 2 * LineLength;
inline constexpr QByteArrayView AcknowledgeLine = ":RETORE2F\r\n";
inline constexpr QByteArrayView ErrorLine = ":Fehler4A\r\n";

// Value that opens a write phase with "T8".
inline constexpr int WritePhaseKey = 22354;

// Sum of the character codes at 1-based positions 2..7 of text, low 8 bits. Positions beyond the
// text count as nothing.
int telegramCharSum(QByteArrayView text);

// Digit value of the character at 1-based position: code - 48 below ':' else code - 55. Only
// '0'-'9' and 'A'-'F' give meaningful values; lower-case letters are not hex digits here.
int hexDigitValue(QByteArrayView text, int position);

// Checksum character pair for text whose positions 2..7 are filled: (256 - sum) mod 256.
QByteArray checksumDigits(QByteArrayView text);

// The whole request: ":" + code + low 16 bits of value as 4 upper-case hex digits + checksum + CR
// LF.
QByteArray frame(QByteArrayView code, qint32 value);

// A data line as the instrument sends it: "!" + tag (2 characters) + value + checksum + CR LF.
QByteArray frameDataLine(QByteArrayView tag, qint32 value);

// Codes answered by a data line plus the acknowledge line.
bool isDataTelegram(QByteArrayView code);

// Length of a complete answer to code: 22 for data telegrams, else 11.
int expectedAnswerLength(QByteArrayView code);

// The instrument's start keys ("A0" … "A3") take longer to answer than the other codes.
bool isStartKey(QByteArrayView code);
// Per-attempt receive time-out: start keys get 2500 ms, every other code 500 ms.
int attemptTimeoutMs(QByteArrayView code);

struct DataAnswer {
    qint32 value = 0; // signed 16-bit; 0 when the line is too short or does not start with '!'
    bool valid = false;
};

// Decodes the line just before the last line of received text. The value is reported even when
// the checksum fails; valid is true only when it holds. A line whose positions 4 to 9 are not
// all "0"-"9" or "A"-"F" is invalid whatever its checksum, with value 0.
DataAnswer checkDataAnswer(QByteArrayView received);

// Signed 16-bit reading of a 4-digit hex value at 1-based positions 4..7.
qint32 decodeValue(QByteArrayView line);

} // namespace telegram
