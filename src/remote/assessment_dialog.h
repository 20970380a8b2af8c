#pragma once

#include "assessment/assessment_settings.h"
#include "remote/assessment_dialog_texts.h"

#include <QDialog>

class AssessmentEditor;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

// Dlg_Assessment: the limits of the open profile (a default and one per measuring point), the
// pole groups, the balance and change thresholds, the reference temperature and the minimum
// test current. Every entry the user changed goes through the assessment editor, which owns the
// rules; what the user left alone (a damaged line, a number's spelling) stays as it was. The
// caller stores the result in the profile's side file.
class AssessmentDialog : public QDialog {
    Q_OBJECT
public:
    // points: the measuring points of the open profile's rows (assessment::measuringPoints).
    AssessmentDialog(const AssessmentSettings& settings, const QStringList& points, int language,
                     Prompter& prompter, QWidget* parent = nullptr);

    // The settings as the dialog shows them; the refused entries in problems.
    AssessmentSettings settings(QStringList& problems) const;

    void accept() override;

private:
    void addLimitRow(const QString& point, bool nameEditable, const QString& note);
    void addGroupRow(const QString& name, const QString& points);
    void applyLimits(AssessmentEditor& editor, QStringList& problems) const;
    void applyGroups(AssessmentEditor& editor, QStringList& problems) const;
    void applyNumbers(AssessmentEditor& editor, QStringList& problems) const;

    AssessmentSettings original_;
    const int language_;
    const AssessmentDialogTexts texts_;
    Prompter& prompter_;
    QLineEdit* defaultValue_ = nullptr;
    QComboBox* defaultUnit_ = nullptr;
    QTableWidget* limits_ = nullptr;
    QTableWidget* groups_ = nullptr;
    QCheckBox* autoGroups_ = nullptr;
    QLineEdit* balance_ = nullptr;
    QLineEdit* change_ = nullptr;
    QLineEdit* reference_ = nullptr;
    QLineEdit* minimumCurrent_ = nullptr;
    QCheckBox* checkCorrected_ = nullptr;
};
