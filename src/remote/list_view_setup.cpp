#include "remote/list_view_setup.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace {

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

void setUpListView(QTableView& view, const QList<ListColumn>& columns)
{
    view.setSortingEnabled(false);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    setUpCommon(view, *view.horizontalHeader(), columns);
}
