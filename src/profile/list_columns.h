#pragma once

#include <QList>
#include <QString>

// The columns of the measurement list and the comment list: the title (translated by title()) and
// the share of the list's width each one starts with (list width / divisor).
struct ListColumn {
    const char* title;
    int widthDivisor = 1; // 1: the column is as wide as the whole list
};

namespace list_columns {

// Nineteen columns in the field order of MeasurementRecord.
const QList<ListColumn>& measurementColumns();
// "Nr." and "Kommentar".
const QList<ListColumn>& commentColumns();

// The title in the window's language.
QString title(const ListColumn& column, int language);

// Starting widths for a list of the given width: one per column, listWidth / divisor each.
QList<int> widths(const QList<ListColumn>& columns, int listWidth);

} // namespace list_columns
