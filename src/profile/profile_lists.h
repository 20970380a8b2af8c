#pragma once

#include "profile/comment_list_model.h"
#include "profile/measurement_list_model.h"
#include "profile/row_origin.h"

#include <QObject>

#include <functional>

class Prompter;
class QItemSelectionModel;

// The open profile as the remote window holds it: the measurement list, the comment list and
// the values that say how far each list is filled and whether it differs from the saved files.
//
// Rows are addressed 1-based, as the window counts them. The comment list ends in an empty row
// (the place where a new comment is typed) while a profile is open; CommentCount counts it.
class ProfileLists final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dataChanged READ dataChanged NOTIFY dataChangedChanged)
public:
    // Shows a comment text for editing; true when the person saved, with the new text in text.
    using CommentEditor = std::function<bool(QString& text)>;
    // The same for a measurement's measuring point and comment.
    using MeasurementEditor = std::function<bool(QString& measuringPoint, QString& comment)>;

    explicit ProfileLists(int language, QObject* parent = nullptr);

    // For the list views; the rows change only through the operations below.
    QAbstractItemModel* measurementModel() { return &measurements_; }
    QAbstractItemModel* commentModel() { return &comments_; }

    // A profile is open: its rows came from its files (or it was just created).
    bool isOpen() const { return open_; }
    int nextMeasurementIndex() const { return int(measurements_.rows().size()) + 1; }
    // The number for the next automatic measuring point "Mp:<number> " (see measuring_points.h);
    // unlike nextMeasurementIndex it never repeats a number still in the list.
    int nextPointNumber() const;
    int commentCount() const { return commentCount_; }
    int selectedComment() const { return selectedComment_; }
    int selectedMeasurement() const { return selectedMeasurement_; }
    bool dataChanged() const { return dataChanged_; }

    // A finished measurement or a row read from the instrument: goes on top, marks the data
    // changed (a readout broken off half-way is offered for saving as well).
    // A row read from the instrument that the list holds already (see holdReadoutRows) is not
    // added a second time: false then.
    bool insertMeasurement(const MeasurementRecord& record, RowOrigin origin = {});
    // These rows of the list came from the instrument's slots (restored from the journal, or
    // saved from it): reading the same slot with the same contents again adds nothing. Until the
    // next loadProfile or clear.
    void holdReadoutRows(const QList<std::pair<MeasurementRecord, RowOrigin>>& rows);
    // A profile just read from its files: replaces both lists, numbers the comments from 1 and
    // adds the empty row after them. Leaves DataChanged alone.
    void loadProfile(const QStringList& commentLines, QList<MeasurementRecord> records);
    // No profile: both lists empty, CommentCount 0.
    void clear();

    // What the profile files hold: the comment rows before the last counted one, and every
    // measurement row, top first.
    QStringList commentLines() const;
    const QList<MeasurementRecord>& measurementRecords() const { return measurements_.rows(); }
    const QList<CommentRow>& commentRows() const { return comments_.rows(); }

    void markDataChanged() { setDataChanged(true); }
    // After the comment and measured-values files were written.
    void markSaved() { setDataChanged(false); }

    // Event handlers of the two lists; selectedRows are the selected rows, 1-based.
    void commentClicked(const QList<int>& selectedRows);
    void commentDoubleClicked(const QList<int>& selectedRows, const CommentEditor& edit);
    void commentKeyPressed(int qtKey, const QList<int>& selectedRows, Prompter& prompter);
    void measurementDoubleClicked(const QList<int>& selectedRows, const MeasurementEditor& edit);
    void measurementKeyPressed(int qtKey, const QList<int>& selectedRows, Prompter& prompter);

signals:
    void dataChangedChanged(bool dataChanged);
    // A row went on top through insertMeasurement (not through loadProfile).
    void measurementInserted(const MeasurementRecord& record, RowOrigin origin);

private:
    void setDataChanged(bool changed);
    void addEmptyCommentRow();
    bool confirmDeletion(Prompter& prompter) const;

    int language_;
    MeasurementListModel measurements_;
    CommentListModel comments_;
    int commentCount_ = 1;
    int selectedComment_ = 0;
    int selectedMeasurement_ = 0;
    bool dataChanged_ = false;
    bool open_ = false;
    QList<std::pair<MeasurementRecord, int>> heldReadoutRows_; // with their slot
};

// The selected rows of a list view, 1-based and in ascending order.
QList<int> selectedRowNumbers(const QItemSelectionModel* selection);
