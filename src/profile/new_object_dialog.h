#pragma once

#include "profile/profile_dialog.h"
#include "profile/profile_dialog_texts.h"
#include "profile/profile_location.h"

class QLineEdit;
class QPushButton;

// Frm_NewObject: asks for a new profile's header (object id, type, operator; 30 characters
// each), lets Frm_SelectFolder create the profile folder, and writes the new profile's three
// files. On success location.basePath names the new profile; cancelling leaves it unchanged
// with dialogStatus Cancelled.
class NewObjectDialog : public ProfileDialog {
    Q_OBJECT
public:
    NewObjectDialog(const ProfileDialogContext& context, ProfileLocation& location,
                    QWidget* parent = nullptr);

private:
    void create();
    void exitDialog();
    bool mayCreateIn(int folderStatus);

    ProfileLocation& location_;
    NewObjectTexts texts_;
    QLineEdit* objectId_;
    QLineEdit* objectType_;
    QLineEdit* operator_;
    QPushButton* create_;
    QPushButton* exit_;
};
