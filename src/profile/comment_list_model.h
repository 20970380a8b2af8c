#pragma once

#include "profile/row_list_model.h"

// One line of the comment list. The number is given when the row is added and never changes,
// so after a deletion numbers and positions may differ.
struct CommentRow {
    int number = 0;
    QString text;
};

// The rows of the comment list: the line number (as text) and the comment. Changed only through
// ProfileLists, which keeps CommentCount in step.
class CommentListModel final : public RowListModel<CommentRow> {
    Q_OBJECT
public:
    explicit CommentListModel(int language, QObject* parent = nullptr);

    void setText(int position, const QString& text);

protected:
    QString cellText(const CommentRow& row, int column) const override;
};
