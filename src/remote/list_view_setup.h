#pragma once

#include "profile/list_columns.h"

class QTableView;
class QTreeView;

// Sets up a list view the way the remote window shows its lists: titles from the model, starting
// widths of list width / divisor (the last column as wide as the whole list, so the list scrolls
// sideways), rows kept where they were put (no sorting, header clicks do nothing), whole rows
// selected, several at a time. Call after the model is set and the view has its width.
void setUpListView(QTreeView& view, const QList<ListColumn>& columns);
void setUpListView(QTableView& view, const QList<ListColumn>& columns);

// Widens the columns (all but the last, which spans the list) to their title and to the texts of
// the given rows in the view's font, so nothing is clipped; never narrows what the user set.
void widenColumnsToFit(QTreeView& view, int firstRow, int lastRow);
// Keeps doing so as rows come in or change.
void keepColumnsWideEnough(QTreeView& view);
