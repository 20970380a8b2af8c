#include "profile/list_columns.h"

#include "platform/text_catalogue.h"

#include <QCoreApplication>

namespace list_columns {

const QList<ListColumn>& measurementColumns()
{
    static const QList<ListColumn> columns{
        {QT_TRANSLATE_NOOP("list_columns", "MPoint"), 5},
        //: Same in English and French.
        {QT_TRANSLATE_NOOP("list_columns", "Date"), 7},
        {QT_TRANSLATE_NOOP("list_columns", "Time"), 7},
        {QT_TRANSLATE_NOOP("list_columns", "Value"), 10},
        {QT_TRANSLATE_NOOP("list_columns", "U"), 11},
        {QT_TRANSLATE_NOOP("list_columns", "Iset[A]"), 10},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "I[A]"), 12},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "I CTsens[mV/A]"), 5},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "I CT[A]"), 9},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "Alpha[1/K]"), 7},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "T[°C]"), 10},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "Ueut[mV]"), 7},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "Uct[mV]"), 6},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "Ush[mV]"), 6},
        {QT_TRANSLATE_NOOP("list_columns", "Tr[ms]"), 7},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "Th[ms]"), 7},
        //: Same in all languages.
        {QT_TRANSLATE_NOOP("list_columns", "Tf[ms]"), 8},
        {QT_TRANSLATE_NOOP("list_columns", "Serial #"), 8},
        {QT_TRANSLATE_NOOP("list_columns", "Comment"), 1},
    };
    return columns;
}

const QList<ListColumn>& commentColumns()
{
    static const QList<ListColumn> columns{
        {QT_TRANSLATE_NOOP("list_columns", "No."), 10},
        {QT_TRANSLATE_NOOP("list_columns", "Comment"), 1},
    };
    return columns;
}

QString title(const ListColumn& column, int language)
{
    return TextCatalogue(language, "list_columns")(column.title);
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
