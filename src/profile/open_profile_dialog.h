#pragma once

#include "profile/profile_dialog.h"
#include "profile/profile_dialog_texts.h"
#include "profile/profile_location.h"

class LocationChooser;
class QLineEdit;
class QListWidget;
class QPushButton;

// Frm_Open: chooses a profile by its measured-values file ("*.mvs"). Starts at the stored
// location and file ("Previous Filename"); opening stores them again and sets location.basePath
// once the file can be read. Leaving the dialog empties location.basePath.
class OpenProfileDialog : public ProfileDialog {
    Q_OBJECT
public:
    OpenProfileDialog(const ProfileDialogContext& context, ProfileLocation& location,
                      QWidget* parent = nullptr);

private:
    void listFiles();
    void openProfile();
    void exitDialog();

    ProfileLocation& location_;
    OpenProfileTexts texts_;
    LocationChooser* chooser_;
    QListWidget* files_;
    QLineEdit* fileName_;
    QPushButton* open_;
    QPushButton* exit_;
};
