#pragma once

#include <QByteArray>
#include <QString>

// One field of the export file as ISO 8859-1 bytes (the profile files' character set; other
// characters become "?"): the text without leading and trailing blanks. A text with ";", a
// double quote or a line break goes in double quotes with inner quotes doubled, as spreadsheets
// read it; every other text is written as it stands.
void appendCsvField(QByteArray& line, const QString& text);

// The text without leading and trailing blanks (tabs and other white space stay).
QString withoutEdgeBlanks(const QString& text);
