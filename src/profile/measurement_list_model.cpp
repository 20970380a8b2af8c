/*
 * Supplies the measurement list's cells: the columns are the measurement columns, and each cell is
 * the record field at that column's index.
 */
#include "profile/measurement_list_model.h"

MeasurementListModel::MeasurementListModel(int language, QObject* parent)
    : RowListModel(list_columns::measurementColumns(), language, parent)
{
}

void MeasurementListModel::setNote(int position, const QString& measuringPoint,
                                   const QString& comment)
{
    changeRow(position, [&](MeasurementRecord& record) {
        record[RecordField::MeasPnt] = measuringPoint;
        record[RecordField::Comment] = comment;
    });
}

QString MeasurementListModel::cellText(const MeasurementRecord& row, int column) const
{
    // The column index is used directly as the field index, so the column order must follow the
    // record's field order.
    return row.fields[std::size_t(column)];
}
