#pragma once

#include "remote/list_editor_dialog.h"

// "Frm_CommentEdit": edits one line of the comment list (at most 45 characters typed).
class CommentEditDialog final : public ListEditorDialog {
    Q_OBJECT
public:
    static constexpr int MaxCommentLength = 45;

    CommentEditDialog(const QString& text, int language, QPoint mainOriginTwips,
                      QWidget* parent = nullptr);

    QString text() const;

    // Shows the dialog modally; on Save the field's text goes into text and the result is true.
    static bool edit(QString& text, int language, QPoint mainOriginTwips, QWidget* parent);

private:
    QLineEdit* commentLine_;
};
