#pragma once

#include <QByteArray>
#include <QList>

// Intel HEX records for tests, with correct checksums.
inline QByteArray hexRecord(int type, int address, const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    int sum = 0;
    for (const char b : bytes)
        sum += quint8(b);
    bytes.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    return ':' + bytes.toHex().toUpper();
}

// A data record of length characters (odd, 11 or more).
inline QByteArray dataRecordOfLength(int length, int address = 0x0100)
{
    return hexRecord(0, address, QByteArray((length - 11) / 2, '\x5A'));
}

inline QByteArray joinLines(const QList<QByteArray>& lines, const QByteArray& end = "\r\n")
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + end;
    return text;
}
