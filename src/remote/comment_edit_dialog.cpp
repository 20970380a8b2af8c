/*
 * Edits one comment line in a ListEditorDialog form. The base class builds the field, and this
 * class only sets the title and reads the text back. edit() runs the dialog modally and changes
 * the caller's text only when it is accepted.
 */
#include "remote/comment_edit_dialog.h"

#include "platform/text_catalogue.h"

#include <QLineEdit>

CommentEditDialog::CommentEditDialog(const QString& text, int language, QPoint mainOriginTwips,
                                     QWidget* parent)
    : ListEditorDialog(QStringLiteral("Frm_CommentEdit"), language, mainOriginTwips, parent),
      commentLine_(addField(QStringLiteral("Txt_Commentline"), text, MaxCommentLength))
{
    const TextCatalogue tr(language, "CommentEditDialog");
    setWindowTitle(tr("Edit comment line ..."));
}

QString CommentEditDialog::text() const
{
    return commentLine_->text();
}

bool CommentEditDialog::edit(QString& text, int language, QPoint mainOriginTwips, QWidget* parent)
{
    CommentEditDialog dialog(text, language, mainOriginTwips, parent);
    // On Cancel or close, the caller's text is left untouched and false is returned.
    if (dialog.exec() != Accepted)
        return false;
    text = dialog.text();
    return true;
}
