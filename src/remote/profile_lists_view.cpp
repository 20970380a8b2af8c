// The two list views of the remote window and their editors.
#include "remote/remote_window.h"

#include "state/program_state.h"
#include "remote/comment_edit_dialog.h"
#include "profile/list_columns.h"
#include "remote/list_view_setup.h"
#include "remote/measurement_edit_dialog.h"
#include "context/app_context.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeView>

// Must run after buildProfileArea, which creates both views. The viewport filter catches the mouse
// events; key events reach the filter that buildProfileArea installed on the views themselves.
void RemoteWindow::connectLists()
{
    lsvMeasurements_->setModel(lists_.measurementModel());
    lsvComment_->setModel(lists_.commentModel());
    for (QTreeView* list : {lsvMeasurements_, lsvComment_}) {
        list->viewport()->installEventFilter(this);
        // Narrow columns ("mOhm" in the unit column) show what fits rather than an ellipsis.
        list->setTextElideMode(Qt::ElideNone);
    }
    connect(lsvComment_, &QTreeView::doubleClicked, this, &RemoteWindow::commentsDoubleClicked);
    connect(lsvMeasurements_, &QTreeView::doubleClicked, this,
            &RemoteWindow::measurementsDoubleClicked);
}

bool RemoteWindow::isProfileOpen() const
{
    // Open means the name label no longer shows "none", the text that buildProfileArea gives it.
    return lblHdName_->text() != QLatin1String("none");
}

bool RemoteWindow::listEvent(QTreeView* list, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Delete)
            return key == Qt::Key_Return || key == Qt::Key_Enter; // every other key: no action
        // Delete is handed to the lists with the selected row numbers and always consumed,
        // whichever list it came from.
        const QList<int> rows = selectedRowNumbers(list->selectionModel());
        if (list == lsvComment_)
            lists_.commentKeyPressed(key, rows, context_.prompter);
        else
            lists_.measurementKeyPressed(key, rows, context_.prompter);
        return true;
    }
    // A click anywhere in the comment list, on a row or below the rows.
    if (list == lsvComment_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &RemoteWindow::commentsClicked, Qt::QueuedConnection);
    return false;
}

void RemoteWindow::commentsClicked()
{
    lists_.commentClicked(selectedRowNumbers(lsvComment_->selectionModel()));
}

void RemoteWindow::commentsDoubleClicked()
{
    // Language and origin are read into locals once; the lambda captures them by reference, which
    // holds because it only runs inside this call.
    const QPoint origin = context_.state.mainOriginTwips;
    const int language = context_.state.language;
    lists_.commentDoubleClicked(
        selectedRowNumbers(lsvComment_->selectionModel()),
        [&](QString& text) { return CommentEditDialog::edit(text, language, origin, this); });
}

void RemoteWindow::measurementsDoubleClicked()
{
    const QPoint origin = context_.state.mainOriginTwips;
    const int language = context_.state.language;
    lists_.measurementDoubleClicked(selectedRowNumbers(lsvMeasurements_->selectionModel()),
                                    [&](QString& point, QString& comment) {
                                        return MeasurementEditDialog::edit(point, comment, language,
                                                                           origin, this);
                                    });
}
