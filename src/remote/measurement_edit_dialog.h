#pragma once

#include "remote/list_editor_dialog.h"

// "Frm_MeasurementEdit": documents a measurement with its measuring point (typing stops at
// assessment_rules::MaxPointLength characters, as the command line's --point) and a comment
// (at most 45).
class MeasurementEditDialog final : public ListEditorDialog {
    Q_OBJECT
public:
    static constexpr int MaxCommentLength = 45;

    MeasurementEditDialog(const QString& measuringPoint, const QString& comment, int language,
                          QPoint mainOriginTwips, QWidget* parent = nullptr);

    QString measuringPoint() const;
    QString comment() const;

    // Shows the dialog modally; on Save both fields are handed back and the result is true.
    static bool edit(QString& measuringPoint, QString& comment, int language,
                     QPoint mainOriginTwips, QWidget* parent);

private:
    QLineEdit* measuringPoint_;
    QLineEdit* comment_;
};
