#include "profile/list_columns.h"

#include "common/language.h"

namespace list_columns {

const QList<ListColumn>& measurementColumns()
{
    static const QList<ListColumn> columns{
        {QStringLiteral("MPunkt"), QStringLiteral("MPoint"), 5},
        {QStringLiteral("Datum"), QStringLiteral("Date"), 7},
        {QStringLiteral("Zeit"), QStringLiteral("Time"), 7},
        {QStringLiteral("Wert"), QStringLiteral("Value"), 10},
        {QStringLiteral("E"), QStringLiteral("U"), 11},
        {QStringLiteral("Isoll[A]"), QStringLiteral("Iset[A]"), 10},
        {QStringLiteral("I[A]"), QStringLiteral("I[A]"), 12},
        {QStringLiteral("I CTsens[mV/A]"), QStringLiteral("I CTsens[mV/A]"), 5},
        {QStringLiteral("I CT[A]"), QStringLiteral("I CT[A]"), 9},
        {QStringLiteral("Alpha[1/K]"), QStringLiteral("Alpha[1/K]"), 7},
        {QStringLiteral("T[°C]"), QStringLiteral("T[°C]"), 10},
        {QStringLiteral("Ueut[mV]"), QStringLiteral("Ueut[mV]"), 7},
        {QStringLiteral("Uct[mV]"), QStringLiteral("Uct[mV]"), 6},
        {QStringLiteral("Ush[mV]"), QStringLiteral("Ush[mV]"), 6},
        {QStringLiteral("Ta[ms]"), QStringLiteral("Tr[ms]"), 7},
        {QStringLiteral("Th[ms]"), QStringLiteral("Th[ms]"), 7},
        {QStringLiteral("Tf[ms]"), QStringLiteral("Tf[ms]"), 8},
        {QStringLiteral("Serie Nr."), QStringLiteral("Serial #"), 8},
        {QStringLiteral("Kommentar"), QStringLiteral("Comment"), 1},
    };
    return columns;
}

const QList<ListColumn>& commentColumns()
{
    static const QList<ListColumn> columns{
        {QStringLiteral("Nr."), QStringLiteral("No."), 10},
        {QStringLiteral("Kommentar"), QStringLiteral("Comment"), 1},
    };
    return columns;
}

QString title(const ListColumn& column, int language)
{
    return pickText(language, column.german, column.english, column.english);
}

QList<int> widths(const QList<ListColumn>& columns, int listWidth)
{
    QList<int> result;
    result.reserve(columns.size());
    for (const ListColumn& column : columns)
        result.append(listWidth / column.widthDivisor);
    return result;
}

} // namespace list_columns
