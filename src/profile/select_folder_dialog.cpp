#include "profile/select_folder_dialog.h"

#include "profile/folder_creation.h"
#include "profile/location_chooser.h"
#include "profile/previous_location.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int OffsetTwips = 900;
} // namespace

SelectFolderDialog::SelectFolderDialog(const ProfileDialogContext& context,
                                       ProfileLocation& location, const QString& objectId,
                                       QWidget* parent)
    : ProfileDialog(context, OffsetTwips, parent), location_(location), objectId_(objectId),
      texts_(SelectFolderTexts::forLanguage(context.language)), chooser_(new LocationChooser(this)),
      folderName_(new QLineEdit(this)), select_(new QPushButton(texts_.select, this)),
      cancel_(new QPushButton(texts_.cancel, this))
{
    setObjectName(QStringLiteral("Frm_SelectFolder"));
    setWindowTitle(texts_.title);
    auto* label = new QLabel(texts_.locationLabel, this);
    label->setObjectName(QStringLiteral("Label1"));
    folderName_->setObjectName(QStringLiteral("Txt_Directoryname"));
    folderName_->setReadOnly(true);
    select_->setObjectName(QStringLiteral("But_Laden"));
    cancel_->setObjectName(QStringLiteral("But_Beenden"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(chooser_);
    layout->addWidget(folderName_);
    layout->addLayout(buttons);

    const auto showFolder = [this] {
        folderName_->setText(QDir::toNativeSeparators(chooser_->folder()));
    };
    connect(chooser_, &LocationChooser::folderChanged, this, showFolder);
    connect(chooser_, &LocationChooser::folderClicked, this, showFolder);
    connect(select_, &QPushButton::clicked, this, &SelectFolderDialog::selectLocation);
    connect(cancel_, &QPushButton::clicked, this, &SelectFolderDialog::cancel);
    setKeyButtons(select_, cancel_);

    showPreviousLocation(*chooser_, location_, StartAt::ProfileLocation);
}

void SelectFolderDialog::selectLocation()
{
    location_.dialogStatus = dialog_status::Ok;
    if (folderName_->text().isEmpty())
        return;
    location_.folder = chooser_->folder();
    location_.drive = chooser_->drive();
    {
        const WaitCursor busy;
        location_.dialogStatus =
            createProfileFolder(location_.folder, objectId_, context().folders);
    }
    // The chosen location is stored, not the new profile folder inside it; and only a location
    // that took the folder, so the next dialog never starts at one that failed.
    if (isUsableLocation(location_.dialogStatus))
        PreviousLocation::storeFolder(context().settings, location_.folder, location_.drive);
    location_.folder = QDir(location_.folder).filePath(objectId_);
    done(QDialog::Accepted);
}

void SelectFolderDialog::cancel()
{
    location_.dialogStatus = dialog_status::Cancelled;
    done(QDialog::Rejected);
}
