/*
 * Builds and checks the instrument's fixed-length telegrams. frame and frameDataLine assemble a
 * head, and checksumDigits appends two digits that bring the sum of positions 2..7 plus the
 * checksum to a multiple of 256. checkDataAnswer applies the same rule to the data line inside a
 * received answer. Expected lengths and time-outs are chosen by code.
 */
#include "link/telegram.h"

namespace telegram {

int telegramCharSum(QByteArrayView text)
{
    int sum = 0;
    // Only positions 2..7 count; the leading ':' or '!', the checksum and the line end are left
    // out of the sum.
    for (int i = 1; i <= 6 && i < text.size(); ++i)
        sum += static_cast<unsigned char>(text[i]);
    return sum & 0xFF;
}

int hexDigitValue(QByteArrayView text, int position)
{
    if (position < 1 || position > text.size())
        return 0;
    const int code = static_cast<unsigned char>(text[position - 1]);
    // Maps '0'..'9' (48..57) to 0..9 and 'A'..'F' (65..70) to 10..15; for example, 'C' gives 67 -
    // 55 = 12.
    return code < 58 ? code - 48 : code - 55;
}

QByteArray checksumDigits(QByteArrayView text)
{
    // A sum of 0x2E gives 256 - 46 = 210, which is "D2". A sum of 0 gives 0, padded to "00".
    const int checksum = (256 - telegramCharSum(text)) % 256;
    return QByteArray::number(checksum, 16).toUpper().rightJustified(2, '0');
}

static QByteArray hexWord(qint32 value)
{
    // Only the low 16 bits are sent: -1 becomes "FFFF", and 70000 (0x11170) becomes "1170".
    return QByteArray::number(static_cast<quint32>(value) & 0xFFFFu, 16)
        .toUpper()
        .rightJustified(4, '0');
}

static QByteArray withChecksum(QByteArray head)
{
    head += checksumDigits(head);
    head += "\r\n";
    return head;
}

QByteArray frame(QByteArrayView code, qint32 value)
{
    return withChecksum(':' + code.toByteArray() + hexWord(value));
}

QByteArray frameDataLine(QByteArrayView tag, qint32 value)
{
    return withChecksum('!' + tag.toByteArray() + hexWord(value));
}

bool isDataTelegram(QByteArrayView code)
{
    if (code.isEmpty())
        return false;
    if (code[0] == 'B')
        return true;
    static constexpr QByteArrayView dataCodes[] = {"T2", "T9", "TA", "TB", "TC", "TD", "TE", "TF"};
    for (QByteArrayView dataCode : dataCodes)
        if (code == dataCode)
            return true;
    return false;
}

int expectedAnswerLength(QByteArrayView code)
{
    return isDataTelegram(code) ? DataAnswerLength : LineLength;
}

bool isStartKey(QByteArrayView code)
{
    return !code.isEmpty() && code[0] == 'A';
}

int attemptTimeoutMs(QByteArrayView code)
{
    return isStartKey(code) ? 2500 : 500;
}

qint32 decodeValue(QByteArrayView line)
{
    const int value = hexDigitValue(line, 4) * 4096 + hexDigitValue(line, 5) * 256 +
                      hexDigitValue(line, 6) * 16 + hexDigitValue(line, 7);
    // Values above 32767 read as negative, so "FFFF" decodes to -1, the reverse of hexWord.
    return value > 32767 ? value - 65536 : value;
}

// The value and checksum digits (1-based positions 4 to 9) are upper-case hex digits. Noise
// that happens to meet the checksum would otherwise read as a value no 16-bit word can hold.
static bool hasHexDigits(QByteArrayView line)
{
    for (int position = 4; position <= 9; ++position) {
        const char c = line[position - 1];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

DataAnswer checkDataAnswer(QByteArrayView received)
{
    if (received.size() < DataAnswerLength)
        return {};
    // The data line is the first 11 of the last 22 bytes. Anything before it is ignored, and the
    // trailing acknowledge line is not checked here.
    const QByteArrayView line = received.sliced(received.size() - DataAnswerLength, LineLength);
    // A line is '!', tag, value and checksum in hex digits, then CR LF: anything else is noise,
    // however its characters happen to add up.
    if (line[0] != '!' || !hasHexDigits(line) || !line.endsWith("\r\n"))
        return {};
    DataAnswer answer;
    answer.value = decodeValue(line);
    // Valid when the sum of positions 2..7 plus the two-digit checksum is a multiple of 256, the
    // rule that checksumDigits produces.
    const int check = telegramCharSum(line) + hexDigitValue(line, 8) * 16 + hexDigitValue(line, 9);
    answer.valid = check % 256 == 0;
    return answer;
}

} // namespace telegram
