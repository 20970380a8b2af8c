/*
 * Builds export fields as Latin-1 bytes. Spaces at both ends are removed, and a field holding ";",
 * a quote or a line break is quoted with its inner quotes doubled.
 */
#include "print/csv_field.h"

QString withoutEdgeBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    // For example "  ab " gives first 2 and end 4, so "ab"; a text of only blanks ends with first
    // equal to end and gives an empty text. An unchanged text is returned as it stands.
    return first == 0 && end == text.size() ? text : text.mid(first, end - first);
}

static bool needsQuotes(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            return true;
    return false;
}

void appendCsvField(QByteArray& line, const QString& text)
{
    const QString field = withoutEdgeBlanks(text);
    if (!needsQuotes(field)) {
        line.append(field.toLatin1());
        return;
    }
    line.append('"');
    // The quote is ASCII, so doubling after the Latin-1 conversion finds every quote.
    line.append(field.toLatin1().replace("\"", "\"\""));
    line.append('"');
}
