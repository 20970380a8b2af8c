/*
 * Builds and drives the profile part of the remote window: header labels in a grid, a comment list
 * on the lists' comment model, and a measurement list on an AssessedListModel built over the same
 * ProfileLists. Key presses and mouse events reach it through an event filter on each list and on
 * its viewport. Delete, clicks and double clicks are handed to ProfileLists with the selected row
 * numbers, and the edit dialogs are passed in as callbacks. setLocked gates Delete and both
 * double-click editors. The owner places everything through layOut, which also sets column widths
 * the first time a positive width arrives.
 */
#include "remote/profile_view.h"

#include "assessment/assessed_list_model.h"

#include "profile/list_columns.h"
#include "profile/profile_content.h"
#include "profile/profile_lists.h"
#include "remote/comment_edit_dialog.h"
#include "remote/list_view_setup.h"
#include "remote/measurement_edit_dialog.h"
#include "remote/remote_texts.h"
#include "remote/widget_factory.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeView>

namespace {
// Shown by every value label while no profile is open, and restored by clearHeader.
const QString None = QStringLiteral("none");
}

ProfileView::ProfileView(ProfileLists& lists, Prompter& prompter, int language,
                         QPoint mainOriginTwips, QWidget* parent)
    : QWidget(parent), lists_(lists), prompter_(prompter), language_(language),
      mainOriginTwips_(mainOriginTwips)
{
    using widgets::named;
    setObjectName(QStringLiteral("Fra_Profile"));
    header_ = named(new QWidget(this), "Fra_ProfileHeader");
    auto* grid = new QGridLayout(header_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    objectIdTitle_ = named(new QLabel, "Lbl_HdObjectID_Lbl");
    objectTypeTitle_ = named(new QLabel, "Lbl_HdObjectType_Lbl");
    operatorTitle_ = named(new QLabel, "Lbl_HdOperator_Lbl");
    nameTitle_ = named(new QLabel, "Lbl_HdName_Lbl");
    objectId_ = named(new QLabel(None), "Lbl_HdObjectID_Wert");
    objectType_ = named(new QLabel(None), "Lbl_HdObjectType_Wert");
    operator_ = named(new QLabel(None), "Lbl_HdOperator_Wert");
    name_ = named(new QLabel(None), "Lbl_HdName_Wert");
    // Only the value labels are bold and selectable with the mouse, so a value can be copied; the
    // title labels stay plain.
    for (QLabel* value : {objectId_, objectType_, operator_, name_}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Object ID and type share row 0 and the operator takes row 1. The name spans columns 1 to 3
    // on row 2, and only the value columns 1 and 3 stretch.
    grid->addWidget(objectIdTitle_, 0, 0);
    grid->addWidget(objectId_, 0, 1);
    grid->addWidget(objectTypeTitle_, 0, 2);
    grid->addWidget(objectType_, 0, 3);
    grid->addWidget(operatorTitle_, 1, 0);
    grid->addWidget(operator_, 1, 1);
    grid->addWidget(nameTitle_, 2, 0);
    grid->addWidget(name_, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    commentTitle_ = named(new QLabel(this), "Label11");
    comments_ = named(new QTreeView(this), "Lsv_Comment");
    measurements_ = named(new QTreeView(this), "Lsv_Measurements");
    comments_->setModel(lists_.commentModel());
    // The measurement list shows the lists through this model rather than through their own
    // measurement model, so the assessment columns can follow the profile's columns.
    assessed_ = new AssessedListModel(lists_, language_, this);
    measurements_->setModel(assessed_);
    for (QTreeView* list : {comments_, measurements_}) {
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setAlternatingRowColors(true);
        list->setSortingEnabled(false);
        list->header()->setSectionsClickable(false);
        // Narrow columns ("mOhm" in the unit column) show what fits rather than an ellipsis.
        list->setTextElideMode(Qt::ElideNone);
        // Key presses arrive at the tree view itself and mouse events at its viewport, so the
        // filter goes on both.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    connect(comments_, &QTreeView::doubleClicked, this, &ProfileView::commentsDoubleClicked);
    connect(measurements_, &QTreeView::doubleClicked, this,
            &ProfileView::measurementsDoubleClicked);
}

void ProfileView::applyTexts(const RemoteTexts& t)
{
    objectIdTitle_->setText(t.objectIdLabel);
    objectTypeTitle_->setText(t.objectTypeLabel);
    operatorTitle_->setText(t.operatorLabel);
    commentTitle_->setText(t.miscItems);
    nameTitle_->setText(t.projectName);
}

void ProfileView::showHeader(const ProfileHeader& header, const QString& headerFile)
{
    objectId_->setText(header.objectId);
    objectType_->setText(header.objectType);
    operator_->setText(header.operatorName);
    // The name label shows the header file path passed in, not a field of the header.
    name_->setText(headerFile);
}

void ProfileView::clearHeader()
{
    for (QLabel* label : {objectId_, objectType_, operator_, name_})
        label->setText(None);
}

int ProfileView::listWidth() const
{
    return measurements_->width();
}

int ProfileView::listHeight() const
{
    return measurements_->height();
}

// Worked example: a header 50 high puts the comment title at 4 + 50 + 4 = 58. A title 16 high puts
// the comment list at 58 + 16 + 2 = 76. With measurementsTop 300, the comment list is 300 - 76 - 6
// = 218 high; it never gets less than 40, even if that reaches into the measurement list.
void ProfileView::layOut(int listWidth, int listHeight, int measurementsTop)
{
    const int headerTop = 4;
    const int headerHeight = header_->sizeHint().height();
    header_->setGeometry(0, headerTop, listWidth, headerHeight);
    const int labelTop = headerTop + headerHeight + 4;
    commentTitle_->setGeometry(0, labelTop, listWidth, commentTitle_->sizeHint().height());
    const int commentTop = labelTop + commentTitle_->sizeHint().height() + 2;
    comments_->setGeometry(0, commentTop, listWidth, qMax(40, measurementsTop - commentTop - 6));
    measurements_->setGeometry(0, measurementsTop, listWidth, listHeight);
    // A width of zero, as before the window is shown, is skipped; setup then runs once, for the
    // first positive width only.
    if (!columnsSetUp_ && listWidth > 0) {
        // Column widths are set from the list width the window opens with.
        setUpListView(*measurements_, list_columns::measurementColumns());
        // The assessment columns follow the profile's nineteen, as wide as their titles.
        for (int column = assessed_->firstExtraColumn(); column < assessed_->columnCount();
             ++column)
            measurements_->header()->resizeSection(
                column, qMax(80, measurements_->header()->sectionSizeHint(column)));
        setUpListView(*comments_, list_columns::commentColumns());
        // The comment text takes whatever width the list has, also after the window grows.
        comments_->header()->setStretchLastSection(true);
        keepColumnsWideEnough(*measurements_);
        keepColumnsWideEnough(*comments_);
        columnsSetUp_ = true;
    }
}

bool ProfileView::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other watched object go straight to the base class; for a list, an event that
    // listEvent does not consume goes there too.
    for (QTreeView* list : {comments_, measurements_})
        if (watched == list || watched == list->viewport())
            return listEvent(list, event) || QWidget::eventFilter(watched, event);
    return QWidget::eventFilter(watched, event);
}

bool ProfileView::listEvent(QTreeView* list, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Delete)
            return widgets::isEnterKey(key); // every other key: no action
        // While locked, Delete is swallowed without effect: no rows are deleted and the key does
        // not reach the list.
        if (locked_)
            return true;
        const QList<int> rows = selectedRowNumbers(list->selectionModel());
        if (list == comments_)
            lists_.commentKeyPressed(key, rows, prompter_);
        else
            lists_.measurementKeyPressed(key, rows, prompter_);
        return true;
    }
    // A click anywhere in the comment list, on a row or below the rows.
    if (list == comments_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &ProfileView::commentsClicked, Qt::QueuedConnection);
    return false;
}

void ProfileView::commentsClicked()
{
    lists_.commentClicked(selectedRowNumbers(comments_->selectionModel()));
}

void ProfileView::commentsDoubleClicked()
{
    // Locked: the double click is ignored, so no editor dialog opens during a run.
    if (locked_)
        return;
    // ProfileLists decides which row is edited; the callback only runs the dialog on the text it
    // is handed and returns the dialog's result.
    lists_.commentDoubleClicked(
        selectedRowNumbers(comments_->selectionModel()), [this](QString& text) {
            return CommentEditDialog::edit(text, language_, mainOriginTwips_, this);
        });
}

void ProfileView::measurementsDoubleClicked()
{
    if (locked_)
        return;
    lists_.measurementDoubleClicked(selectedRowNumbers(measurements_->selectionModel()),
                                    [this](QString& point, QString& comment) {
                                        return MeasurementEditDialog::edit(
                                            point, comment, language_, mainOriginTwips_, this);
                                    });
}
