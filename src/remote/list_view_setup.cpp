/*
 * Sets up tree and table views as read-only lists of whole rows with shared header and selection
 * settings and starting column widths from list_columns::widths, and grows tree-view columns to
 * fit their contents. keepColumnsWideEnough ties widening to the model's insert, change and reset
 * signals so it follows the data. It reads view.model() once, so the model must be set before it
 * is called.
 */
#include "remote/list_view_setup.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace {

// Shared by both view kinds: rows are selected whole, several with Shift or Ctrl, nothing is
// editable, and the header neither sorts, moves nor stretches its last section, so the computed
// widths stay as they are.
void setUpCommon(QAbstractItemView& view, QHeaderView& header, const QList<ListColumn>& columns)
{
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    header.setSectionsClickable(false);
    header.setSectionsMovable(false);
    header.setSortIndicatorShown(false);
    header.setHighlightSections(false);
    header.setStretchLastSection(false);
    // The widths depend on the view's current width, so the view must already be sized; only as
    // many sections as widths returns are resized.
    const QList<int> widths = list_columns::widths(columns, view.width());
    for (int column = 0; column < widths.size(); ++column)
        header.resizeSection(column, widths[column]);
}

} // namespace

void setUpListView(QTreeView& view, const QList<ListColumn>& columns)
{
    view.setSortingEnabled(false);
    view.setRootIsDecorated(false);
    view.setItemsExpandable(false);
    view.setUniformRowHeights(true); // keeps scrolling through thousands of rows cheap
    view.setAllColumnsShowFocus(true);
    setUpCommon(view, *view.header(), columns);
}

void widenColumnsToFit(QTreeView& view, int firstRow, int lastRow)
{
    QAbstractItemModel* model = view.model();
    QHeaderView* header = view.header();
    if (!model)
        return;
    // Long lists are measured by their first rows; rows added later widen as they come.
    constexpr int MeasuredRows = 1000;
    // Example: firstRow 0 and lastRow 4999 measure rows 0 to 999 only.
    lastRow = qMin(lastRow, firstRow + MeasuredRows - 1);
    constexpr int Margin = 8;
    // The condition column + 1 < count skips the last column; a one-column model widens nothing.
    for (int column = 0; column + 1 < model->columnCount(); ++column) {
        // Starts from the title's width, so an empty range (rowCount 0 gives lastRow -1) still
        // widens to the header text.
        int needed = header->sectionSizeHint(column);
        for (int row = firstRow; row <= lastRow; ++row)
            needed =
                qMax(needed, view.sizeHintForIndex(model->index(row, column)).width() + Margin);
        // Only grows: a section already wider, for example one the user dragged, is left as it is.
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
}

void keepColumnsWideEnough(QTreeView& view)
{
    QAbstractItemModel* model = view.model();
    // The lambdas hold the view by reference; with the view as context object, Qt drops these
    // connections when the view is destroyed.
    QObject::connect(
        model, &QAbstractItemModel::rowsInserted, &view,
        [&view](const QModelIndex&, int first, int last) { widenColumnsToFit(view, first, last); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, &view,
                     [&view](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         widenColumnsToFit(view, topLeft.row(), bottomRight.row());
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, &view,
                     [&view] { widenColumnsToFit(view, 0, view.model()->rowCount() - 1); });
    widenColumnsToFit(view, 0, model->rowCount() - 1);
}

void setUpListView(QTableView& view, const QList<ListColumn>& columns)
{
    view.setSortingEnabled(false);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    setUpCommon(view, *view.horizontalHeader(), columns);
}
