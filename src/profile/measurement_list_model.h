#pragma once

#include "measurement/measurement_record.h"
#include "profile/row_list_model.h"

// The rows of the measurement list: one MeasurementRecord per row, its nineteen fields as the
// columns. Changed only through ProfileLists, which keeps the counters in step.
class MeasurementListModel final : public RowListModel<MeasurementRecord> {
    Q_OBJECT
public:
    explicit MeasurementListModel(int language, QObject* parent = nullptr);

    // The two fields a person documents by hand after the measurement.
    void setNote(int position, const QString& measuringPoint, const QString& comment);

protected:
    QString cellText(const MeasurementRecord& row, int column) const override;
};
