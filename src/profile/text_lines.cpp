/*
 * Converts between a list of lines and the bytes of a profile file. encode writes each line as
 * Latin-1 ended by CR LF. decode splits bytes back into lines and refuses anything that is not
 * text.
 */
#include "profile/text_lines.h"

namespace text_lines {

QByteArray encode(const QStringList& lines)
{
    // The reservation counts one byte per UTF-16 unit plus two for CR LF.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines) {
        QByteArray latin1 = line.toLatin1();
        latin1.replace('\r', ' ').replace('\n', ' ');
        bytes.append(latin1).append("\r\n");
    }
    return bytes;
}

static bool isTextByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    // The unsigned cast keeps bytes 0x80 to 0xff, negative as a signed char, counted as text.
    return value >= 0x20 || byte == '\t';
}

std::optional<QStringList> decode(const QByteArray& bytes)
{
    // Older tools closed their files with an end-of-file byte; it is not part of the text.
    const qsizetype size = bytes.endsWith(EndOfFileByte) ? bytes.size() - 1 : bytes.size();
    QStringList lines;
    qsizetype lineStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const char byte = bytes[i];
        if (byte != '\r' && byte != '\n') {
            // The length is checked before each byte is accepted, so a line of exactly
            // MaxLineLength bytes passes and one byte more fails.
            if (!isTextByte(byte) || i - lineStart >= MaxLineLength)
                return std::nullopt;
            ++i;
            continue;
        }
        lines.append(QString::fromLatin1(bytes.constData() + lineStart, i - lineStart));
        // CR followed by LF is one break; a lone CR or LF is a break of its own, so "a\n\nb" gives
        // "a", "" and "b".
        const bool crLf = byte == '\r' && i + 1 < size && bytes[i + 1] == '\n';
        i += crLf ? 2 : 1;
        lineStart = i;
    }
    // A last line without a break is kept; a file ending in a break adds no empty line after it.
    if (lineStart < size)
        lines.append(QString::fromLatin1(bytes.constData() + lineStart, size - lineStart));
    return lines;
}

} // namespace text_lines
