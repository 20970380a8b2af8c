#pragma once

#include "profile/previous_location.h"
#include "profile/profile_dialog_context.h"
#include "profile/profile_location.h"

#include <QDialog>

class LocationChooser;
class QLineEdit;
class QPushButton;

// What the three profile dialogs have in common: they open at an offset (in twips) from the main
// window's position, and they see Enter and Esc before any of their controls do: Enter presses
// the main button while it is enabled, Esc (and the close box) the cancel button.
class ProfileDialog : public QDialog {
    Q_OBJECT
protected:
    ProfileDialog(const ProfileDialogContext& context, int offsetTwips, QWidget* parent);

    const ProfileDialogContext& context() const { return context_; }
    // Call once all controls exist. The cancel button's handler ends the dialog with done().
    void setKeyButtons(QPushButton* main, QPushButton* cancel);

    // Where a chooser starts: the stored folder itself, or the folder that holds the object
    // folders (PreviousLocation::profileLocation).
    enum class StartAt { StoredFolder, ProfileLocation };
    // Takes the stored folder and drive ("Previous Filename") into `location` and shows them in
    // `chooser` (the system's first root when they are gone).
    PreviousLocation showPreviousLocation(LocationChooser& chooser, ProfileLocation& location,
                                          StartAt start = StartAt::StoredFolder) const;
    // Focus into `field` with its whole text selected and the caret at the start.
    static void focusWithTextSelected(QLineEdit* field);

    // The busy pointer while the file system is asked.
    struct WaitCursor {
        WaitCursor();
        ~WaitCursor();
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    bool handleKey(int key);

    ProfileDialogContext context_;
    int offsetTwips_;
    QPushButton* mainButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
