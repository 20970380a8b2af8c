#pragma once

#include "profile/profile_dialog.h"
#include "profile/profile_dialog_texts.h"
#include "profile/profile_location.h"

class LocationChooser;
class QLineEdit;
class QPushButton;

// Frm_SelectFolder: where a new profile goes. Starts at the stored location ("Previous
// Filename": "Path", "Drive"; above the profile folder when the open dialog stored it); "Select
// location" creates the profile's own folder, named by the object id, inside the chosen folder,
// and stores the chosen folder when that worked. A folder can also be typed into the path field:
// Enter there shows it, and a folder that does not exist is said, never created. The outcome is
// left in the location: dialogStatus (cancelled, or the folder creation's status) and folder (the
// new profile folder).
class SelectFolderDialog : public ProfileDialog {
    Q_OBJECT
public:
    SelectFolderDialog(const ProfileDialogContext& context, ProfileLocation& location,
                       const QString& objectId, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the folder typed into the path field; false (and says so) when there is none.
    bool goToTypedFolder();
    bool pathWasTyped() const;
    void selectLocation();
    void cancel();

    ProfileLocation& location_;
    QString objectId_;
    SelectFolderTexts texts_;
    LocationChooser* chooser_;
    QLineEdit* folderName_;
    QPushButton* select_;
    QPushButton* cancel_;
};
