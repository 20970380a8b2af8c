/*
 * Builds the measurement edit dialog on the shared list-editor base with two label-and-field rows,
 * and offers a static edit call that runs it modally. Both strings are written back only on Save;
 * Cancel or Esc leaves the caller's strings untouched.
 */
#include "remote/measurement_edit_dialog.h"

#include "assessment/assessment_rules.h"
#include "platform/text_catalogue.h"

#include <QLineEdit>

MeasurementEditDialog::MeasurementEditDialog(const QString& measuringPoint, const QString& comment,
                                             int language, QPoint mainOriginTwips, QWidget* parent)
    : ListEditorDialog(QStringLiteral("Frm_MeasurementEdit"), language, mainOriginTwips, parent)
{
    const TextCatalogue tr(language, "MeasurementEditDialog");
    setWindowTitle(tr("Document measurement result ..."));
    addLabel(QStringLiteral("Label1"), tr("Measurement point:"));
    // The point field's typing limit is assessment_rules::MaxPointLength and the comment's is 45;
    // a longer text already there is kept whole by addField.
    measuringPoint_ =
        addField(QStringLiteral("Txt_MP"), measuringPoint, int(assessment_rules::MaxPointLength));
    addLabel(QStringLiteral("Label2"), tr("Measurement comment:"));
    comment_ = addField(QStringLiteral("Txt_Commentline"), comment, MaxCommentLength);
}

QString MeasurementEditDialog::measuringPoint() const
{
    return measuringPoint_->text();
}

QString MeasurementEditDialog::comment() const
{
    return comment_->text();
}

bool MeasurementEditDialog::edit(QString& measuringPoint, QString& comment, int language,
                                 QPoint mainOriginTwips, QWidget* parent)
{
    MeasurementEditDialog dialog(measuringPoint, comment, language, mainOriginTwips, parent);
    // Accepted is reached only through ListEditorDialog::accept, which refuses while any field
    // holds unstorable characters.
    if (dialog.exec() != Accepted)
        return false;
    measuringPoint = dialog.measuringPoint();
    comment = dialog.comment();
    return true;
}
