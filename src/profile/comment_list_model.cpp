/*
 * Shows CommentRow items in the generic row list: column 0 shows the fixed number, any other
 * column the text, and setText changes only the text.
 */
#include "profile/comment_list_model.h"

CommentListModel::CommentListModel(int language, QObject* parent)
    : RowListModel(list_columns::commentColumns(), language, parent)
{
}

void CommentListModel::setText(int position, const QString& text)
{
    changeRow(position, [&](CommentRow& row) { row.text = text; });
}

QString CommentListModel::cellText(const CommentRow& row, int column) const
{
    return column == 0 ? QString::number(row.number) : row.text;
}
