#pragma once

#include "assessment/assessment_settings.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

// Dlg_Assessment: the limits of the open profile (a default and one per measuring point), the
// pole groups, the balance and change thresholds and the reference temperature. It edits a copy
// of the settings; the caller stores them in the profile's side file.
class AssessmentDialog : public QDialog {
    Q_OBJECT
public:
    // points: the measuring points of the open profile, offered for limits in this order.
    AssessmentDialog(const AssessmentSettings& settings, const QStringList& points, int language,
                     Prompter& prompter, QWidget* parent = nullptr);

    // The settings as the dialog shows them; the problems (bad numbers) in problems.
    AssessmentSettings settings(QStringList& problems) const;

    void accept() override;

private:
    void addGroupRow(const QString& name, const QString& points);

    AssessmentSettings original_;
    const int language_;
    Prompter& prompter_;
    QLineEdit* defaultValue_ = nullptr;
    QComboBox* defaultUnit_ = nullptr;
    QTableWidget* limits_ = nullptr;
    QTableWidget* groups_ = nullptr;
    QCheckBox* autoGroups_ = nullptr;
    QDoubleSpinBox* balance_ = nullptr;
    QDoubleSpinBox* change_ = nullptr;
    QDoubleSpinBox* reference_ = nullptr;
    QCheckBox* checkCorrected_ = nullptr;
};
