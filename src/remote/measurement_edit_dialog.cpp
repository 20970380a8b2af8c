#include "remote/measurement_edit_dialog.h"

#include "assessment/assessment_rules.h"
#include "common/language.h"

#include <QLineEdit>

MeasurementEditDialog::MeasurementEditDialog(const QString& measuringPoint, const QString& comment,
                                             int language, QPoint mainOriginTwips, QWidget* parent)
    : ListEditorDialog(QStringLiteral("Frm_MeasurementEdit"),
                       pickText(language, QStringLiteral("Messresultat dokumentieren ..."),
                                QStringLiteral("Document measurement result ..."),
                                QStringLiteral("Document measurement result ...")),
                       language, mainOriginTwips, parent)
{
    addLabel(QStringLiteral("Label1"),
             pickText(language, QStringLiteral("Messpunkt:"), QStringLiteral("Measurement point:"),
                      QStringLiteral("Measurement point:")));
    measuringPoint_ =
        addField(QStringLiteral("Txt_MP"), measuringPoint, int(assessment_rules::MaxPointLength));
    addLabel(QStringLiteral("Label2"), pickText(language, QStringLiteral("Kommentar zur Messung:"),
                                                QStringLiteral("Measurement comment:"),
                                                QStringLiteral("Measurement comment:")));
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
    if (dialog.exec() != Accepted)
        return false;
    measuringPoint = dialog.measuringPoint();
    comment = dialog.comment();
    return true;
}
