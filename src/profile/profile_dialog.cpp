/*
 * Shared base of the profile dialogs. setKeyButtons records the main and cancel buttons and
 * filters the keys of every control in this window, so handleKey sees Enter and Esc first, whether
 * they arrive through the filter or through the dialog's own keyPressEvent. showEvent places the
 * dialog at the main window's origin plus the offset, both converted from twips at the screen's
 * dots per inch.
 */
#include "profile/profile_dialog.h"

#include "common/twips.h"
#include "platform/screen_dpi.h"

#include "profile/location_chooser.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

ProfileDialog::ProfileDialog(const ProfileDialogContext& context, int offsetTwips, QWidget* parent)
    : QDialog(parent), context_(context), offsetTwips_(offsetTwips)
{
}

void ProfileDialog::setKeyButtons(QPushButton* main, QPushButton* cancel)
{
    mainButton_ = main;
    cancelButton_ = cancel;
    // Only buttons and controls existing at this call are changed and filtered, which is why it
    // must come after all controls are made.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // Otherwise a focused button would take Enter for itself.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Popups (a combo box's list) keep their own keys.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->window() == this)
            child->installEventFilter(this);
}

bool ProfileDialog::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mainButton_ && mainButton_->isEnabled())
            mainButton_->click();
        // Enter is consumed even while the main button is disabled, so it never reaches a control.
        return true;
    case Qt::Key_Escape:
        if (cancelButton_)
            cancelButton_->click();
        return true;
    default: return false;
    }
}

bool ProfileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ProfileDialog::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event->key()))
        QDialog::keyPressEvent(event);
}

// Sends the close box through the cancel button, so one handler ends the dialog both ways.
void ProfileDialog::reject()
{
    if (cancelButton_)
        cancelButton_->click();
    else
        QDialog::reject();
}

void ProfileDialog::showEvent(QShowEvent* event)
{
    const double dpi = screenDotsPerInch(this);
    move(twipsToPixels(context_.mainOriginTwips.x() + offsetTwips_, dpi),
         twipsToPixels(context_.mainOriginTwips.y() + offsetTwips_, dpi));
    QDialog::showEvent(event);
}

void ProfileDialog::focusWithTextSelected(QLineEdit* field)
{
    field->setFocus();
    // Selecting backwards from the end leaves the caret at position 0 with the whole text
    // selected.
    field->setSelection(int(field->text().size()), -int(field->text().size()));
}

ProfileDialog::WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ProfileDialog::WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

PreviousLocation ProfileDialog::showPreviousLocation(LocationChooser& chooser,
                                                     ProfileLocation& location, StartAt start) const
{
    const PreviousLocation previous = PreviousLocation::load(context_.settings);
    location.folder =
        start == StartAt::ProfileLocation ? previous.profileLocation() : previous.path;
    location.drive = previous.drive;
    chooser.startAt(previous.drive, location.folder);
    return previous;
}
