#pragma once

#include "profile/list_columns.h"

#include <QAbstractTableModel>
#include <QList>

// A read-only table of plain-text rows kept in one QList (no item per cell), with the column
// titles of a ListColumn table in the window's language. The lists stay fast with thousands of
// rows: a row is inserted or removed with one list operation and one model notification.
template <typename Row> class RowListModel : public QAbstractTableModel {
public:
    RowListModel(const QList<ListColumn>& columns, int language, QObject* parent)
        : QAbstractTableModel(parent), columns_(columns), language_(language)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        return cellText(rows_[index.row()], index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columns_.size())
            return {};
        return list_columns::title(columns_[section], language_);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    const QList<Row>& rows() const { return rows_; }

    // position is 0-based; rowCount() appends.
    void insertRowAt(int position, const Row& row)
    {
        beginInsertRows({}, position, position);
        rows_.insert(position, row);
        endInsertRows();
    }
    void replaceAll(QList<Row> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    void removeRowAt(int position)
    {
        beginRemoveRows({}, position, position);
        rows_.removeAt(position);
        endRemoveRows();
    }

protected:
    virtual QString cellText(const Row& row, int column) const = 0;

    // Changes one row in place and tells the views.
    template <typename Change> void changeRow(int position, Change&& change)
    {
        change(rows_[position]);
        emit dataChanged(index(position, 0), index(position, columnCount() - 1), {Qt::DisplayRole});
    }

private:
    const QList<ListColumn>& columns_;
    int language_;
    QList<Row> rows_;
};
