/*
 * Holds the open profile's measurement and comment list models and the counters the window reads,
 * and turns the lists' click, double-click and Delete events into edits. Each handler passes the
 * selected 1-based rows through rowsUpTo, which drops rows outside the filled part and visits each
 * remaining row once, in ascending order. Every change goes through setDataChanged, which emits
 * only when the flag flips. insertMeasurement and holdReadoutRows work together so that a row read
 * again from an instrument slot, after it was restored or saved, is swallowed instead of being
 * added twice.
 */
#include "profile/profile_lists.h"

#include "platform/prompter.h"
#include "platform/text_catalogue.h"
#include "profile/measuring_points.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace {

QList<int> ascendingOnce(QList<int> rows)
{
    // std::unique removes only adjacent duplicates, hence the sort first; for example, {3,1,3}
    // becomes {1,3}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The selected rows a handler visits: 1 to lastRow, ascending, each once.
QList<int> rowsUpTo(const QList<int>& selectedRows, int lastRow)
{
    QList<int> rows = ascendingOnce(selectedRows);
    // For example, selected rows {5,2,9,0} with lastRow 6 give {2,5}.
    rows.removeIf([lastRow](int row) { return row < 1 || row > lastRow; });
    return rows;
}

} // namespace

ProfileLists::ProfileLists(int language, QObject* parent)
    : QObject(parent), language_(language), measurements_(language), comments_(language)
{
}

int ProfileLists::nextPointNumber() const
{
    return nextMeasuringPointNumber(measurements_.rows());
}

bool ProfileLists::insertMeasurement(const MeasurementRecord& record, RowOrigin origin)
{
    // Only rows read from the instrument can be swallowed; measurements always go in.
    if (origin.operation == RowOrigin::Operation::Readout) {
        // The same slot with the same contents is the same stored measurement.
        const auto held =
            std::find_if(heldReadoutRows_.begin(), heldReadoutRows_.end(), [&](const auto& row) {
                // A held row matches only on the same slot and every field equal.
                return row.second == origin.slot && row.first.fields == record.fields;
            });
        if (held != heldReadoutRows_.end()) {
            // Each held row swallows one read only, so a further identical readout of that slot is
            // added.
            heldReadoutRows_.erase(held);
            return false;
        }
    }
    // New rows go on top, as row 1.
    measurements_.insertRowAt(0, record);
    setDataChanged(true);
    emit measurementInserted(record, origin);
    return true;
}

void ProfileLists::holdReadoutRows(const QList<std::pair<MeasurementRecord, RowOrigin>>& rows)
{
    // Rows of any other origin have no slot, so they are not held.
    for (const auto& [record, origin] : rows)
        if (origin.operation == RowOrigin::Operation::Readout)
            heldReadoutRows_.append({record, origin.slot});
}

void ProfileLists::loadProfile(const QStringList& commentLines, QList<MeasurementRecord> records)
{
    QList<CommentRow> rows;
    // One extra row is reserved for the empty row at the end.
    rows.reserve(commentLines.size() + 1);
    for (const QString& line : commentLines)
        rows.append({int(rows.size()) + 1, line});
    // For example, two comment lines give rows 1 and 2 and the empty row 3, so commentCount_ is 3.
    commentCount_ = int(rows.size()) + 1;
    rows.append({commentCount_, QString()});
    comments_.replaceAll(std::move(rows));
    measurements_.replaceAll(std::move(records));
    // Held rows described the previous list, so they no longer apply.
    heldReadoutRows_.clear();
    open_ = true;
}

void ProfileLists::clear()
{
    comments_.replaceAll({});
    measurements_.replaceAll({});
    // Zero means no profile is open. The handlers bound rows by the minimum of this count and the
    // list size, so they visit nothing.
    commentCount_ = 0;
    heldReadoutRows_.clear();
    open_ = false;
}

QStringList ProfileLists::commentLines() const
{
    const QList<CommentRow>& rows = comments_.rows();
    const qsizetype saved = std::clamp<qsizetype>(commentCount_ - 1, 0, rows.size());
    QStringList lines;
    lines.reserve(saved);
    for (qsizetype i = 0; i < saved; ++i)
        lines.append(rows[i].text);
    return lines;
}

void ProfileLists::commentClicked(const QList<int>& selectedRows)
{
    // Rows beyond the list (no profile open yet) end the scan; the click still counts as a
    // change. The bound is taken first, so a row added here is not visited.
    const int lastRow = std::min(commentCount_, int(comments_.rows().size()));
    for (int row : rowsUpTo(selectedRows, lastRow)) {
        selectedComment_ = row;
        // Clicking the empty last row adds a new empty row after it. The clicked row is then
        // counted among the saved lines, even though it is still empty.
        if (row == commentCount_)
            addEmptyCommentRow();
    }
    setDataChanged(true);
}

void ProfileLists::commentDoubleClicked(const QList<int>& selectedRows, const CommentEditor& edit)
{
    const int lastRow = std::min(commentCount_, int(comments_.rows().size()));
    for (int row : rowsUpTo(selectedRows, lastRow)) {
        selectedComment_ = row;
        QString text = comments_.rows()[row - 1].text;
        // A cancelled edit leaves the row alone and does not mark the data changed.
        if (!edit(text))
            continue;
        comments_.setText(row - 1, text);
        setDataChanged(true);
        // Editing the empty row turns it into a comment, so a new empty row is added below it.
        if (row == commentCount_)
            addEmptyCommentRow();
    }
}

void ProfileLists::commentKeyPressed(int qtKey, const QList<int>& selectedRows, Prompter& prompter)
{
    if (qtKey != Qt::Key_Delete)
        return;
    const int rowCount = int(comments_.rows().size());
    const QList<int> rows = rowsUpTo(selectedRows, std::min(commentCount_, rowCount));
    if (rows.isEmpty())
        return;
    // Only the first selected row is deleted, after one confirmation.
    const int row = rows.first();
    // The empty row at the end is where new comments are typed. Were it deleted, the comment
    // above would take its place and silently be left out of the saved file.
    if (row == commentCount_ && row == rowCount)
        return;
    if (!confirmDeletion(prompter))
        return;
    comments_.removeRowAt(row - 1);
    // The count drops with the row, so it still equals the number of the empty last row.
    --commentCount_;
    setDataChanged(true);
}

void ProfileLists::measurementDoubleClicked(const QList<int>& selectedRows,
                                            const MeasurementEditor& edit)
{
    // nextMeasurementIndex() - 1 is the number of measurement rows.
    for (int row : rowsUpTo(selectedRows, nextMeasurementIndex() - 1)) {
        selectedMeasurement_ = row;
        const MeasurementRecord& record = measurements_.rows()[row - 1];
        // The editor works on copies, and only these two fields are written back, through setNote.
        QString measuringPoint = record[RecordField::MeasPnt];
        QString comment = record[RecordField::Comment];
        if (!edit(measuringPoint, comment))
            continue;
        measurements_.setNote(row - 1, measuringPoint, comment);
        setDataChanged(true);
    }
}

void ProfileLists::measurementKeyPressed(int qtKey, const QList<int>& selectedRows,
                                         Prompter& prompter)
{
    if (qtKey != Qt::Key_Delete)
        return;
    const QList<int> rows = rowsUpTo(selectedRows, nextMeasurementIndex() - 1);
    if (rows.isEmpty() || !confirmDeletion(prompter))
        return;
    // As with comments, only the first selected measurement is deleted.
    measurements_.removeRowAt(rows.first() - 1);
    setDataChanged(true);
}

void ProfileLists::setDataChanged(bool changed)
{
    if (dataChanged_ == changed)
        return;
    dataChanged_ = changed;
    emit dataChangedChanged(changed);
}

void ProfileLists::addEmptyCommentRow()
{
    ++commentCount_;
    // Normally this is the end of the list; for example, commentCount_ 3 becomes 4 and the row is
    // inserted at index 3. The min keeps the index inside the list when the count has run ahead of
    // the rows.
    const int position = std::min(commentCount_ - 1, int(comments_.rows().size()));
    comments_.insertRowAt(position, {commentCount_, QString()});
}

bool ProfileLists::confirmDeletion(Prompter& prompter) const
{
    const TextCatalogue tr(language_, "ProfileLists");
    const Prompter::Message question{tr("Confirm, delete this item?"), tr("Delete item?"),
                                     Prompter::Buttons::YesNo, Prompter::Icon::None,
                                     // A stray Enter deletes nothing.
                                     Prompter::Answer::No};
    return prompter.ask(question) == Prompter::Answer::Yes;
}

QList<int> selectedRowNumbers(const QItemSelectionModel* selection)
{
    QList<int> rows;
    // Without a selection model there are no selected rows.
    if (!selection)
        return rows;
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row + 1);
    return ascendingOnce(rows);
}
