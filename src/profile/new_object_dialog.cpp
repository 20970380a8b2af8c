/*
 * Builds the dialog for a new profile: three fields limited to FieldLength characters, hint
 * labels, and Create and Exit buttons. create() works in order: it checks that the texts can be
 * stored, that the id is a valid folder name, then runs the folder dialog, judges its status, and
 * writes the files. Each failure returns with the dialog still open and location_.basePath
 * untouched. Only after the files exist does it fill in the location and accept.
 */
#include "profile/new_object_dialog.h"

#include "platform/clock.h"
#include "platform/prompter.h"
#include "profile/object_id.h"
#include "profile/profile_files.h"
#include "profile/profile_messages.h"
#include "profile/select_folder_dialog.h"
#include "profile/storable_fields.h"
#include "profile/storable_text.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int OffsetTwips = 600;
constexpr int FieldLength = 30;

QLabel* addLabel(QWidget* dialog, QVBoxLayout* layout, const char* name, const QString& text)
{
    // The label wraps long hint texts instead of widening the dialog.
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

QLineEdit* addField(QWidget* dialog, QVBoxLayout* layout, const char* name)
{
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(FieldLength);
    layout->addWidget(field);
    return field;
}

} // namespace

NewObjectDialog::NewObjectDialog(const ProfileDialogContext& context, ProfileLocation& location,
                                 QWidget* parent)
    : ProfileDialog(context, OffsetTwips, parent), location_(location),
      texts_(NewObjectTexts::forLanguage(context.language))
{
    setObjectName(QStringLiteral("Frm_NewObject"));
    setWindowTitle(texts_.title);
    auto* layout = new QVBoxLayout(this);
    addLabel(this, layout, "Label1", texts_.objectIdLabel);
    objectId_ = addField(this, layout, "Txt_ObjectID");
    addLabel(this, layout, "Label2", texts_.objectTypeLabel);
    objectType_ = addField(this, layout, "Txt_ObjectType");
    addLabel(this, layout, "Label3", texts_.operatorLabel);
    operator_ = addField(this, layout, "Txt_Operator");
    addLabel(this, layout, "Label5", texts_.createHint);
    addLabel(this, layout, "Label6", texts_.characterHint);

    create_ = new QPushButton(texts_.create, this);
    create_->setObjectName(QStringLiteral("But_Create"));
    create_->setEnabled(false);
    exit_ = new QPushButton(texts_.exit, this);
    exit_->setObjectName(QStringLiteral("But_Beenden"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create_);
    buttons->addWidget(exit_);
    layout->addLayout(buttons);

    // Create is enabled only while the object id has text, so the button never starts create()
    // with an empty id.
    connect(objectId_, &QLineEdit::textChanged, this,
            [this](const QString& id) { create_->setEnabled(!id.isEmpty()); });
    connect(create_, &QPushButton::clicked, this, &NewObjectDialog::create);
    connect(exit_, &QPushButton::clicked, this, &NewObjectDialog::exitDialog);
    setKeyButtons(create_, exit_);
}

// Whether the files may be written after the location dialog ended with `folderStatus`.
bool NewObjectDialog::mayCreateIn(int folderStatus)
{
    Prompter& prompter = context().prompter;
    switch (folderStatus) {
    // A cancelled location dialog writes nothing and shows no message.
    case dialog_status::Cancelled: return false;
    case dialog_status::BadFileName:
        // The message is shown, then the id field gets focus with its text selected so it can be
        // typed again.
        prompter.ask(texts_.invalidName);
        focusWithTextSelected(objectId_);
        return false;
    case dialog_status::AlreadyExists:
        // Only a Yes answer overwrites; any other answer keeps the existing files.
        return prompter.ask(texts_.overwriteQuestion) == Prompter::Answer::Yes;
    default:
        // Other failures show up when the files cannot be written into the folder.
        return true;
    }
}

void NewObjectDialog::create()
{
    // Refused before anything is made: the header file could not hold these characters.
    const QStringList unstorable = markUnstorableCharacters({objectId_, objectType_, operator_});
    // The check covers all three fields and stops before any folder is chosen or any file is
    // written.
    if (!unstorable.isEmpty()) {
        context().prompter.ask(storable_text::refusalMessage(unstorable, context().language));
        return;
    }
    const QString id = objectId_->text();
    // A name no folder can have is said before the user picks a location for it.
    if (!object_id::isValid(id)) {
        // Setting the status routes this case through mayCreateIn, giving the same message and
        // focus as when the folder dialog reports a bad name.
        location_.dialogStatus = dialog_status::BadFileName;
        mayCreateIn(location_.dialogStatus);
        return;
    }
    // The folder dialog receives location_, and the status read on the next line is taken from
    // location_ after it closes.
    SelectFolderDialog(context(), location_, id, this).exec();
    if (!mayCreateIn(location_.dialogStatus))
        return;
    // The base path is the chosen folder plus a name built from the id and today's date from the
    // clock, without an extension.
    const QString basePath =
        QDir(location_.folder)
            .filePath(object_id::profileBaseName(id, context().clock.now().date()));
    const profile_files::WriteResult written =
        profile_files::createProfileFiles(basePath, {id, objectType_->text(), operator_->text()});
    if (!written.ok) {
        // On a write failure the dialog stays open, so the user can change the input and try
        // again.
        context().prompter.ask(profile_messages::writeFailed(written, context().language));
        return;
    }
    // These are set only once the files exist; the file names are then looked up again from the
    // new base path.
    location_.basePath = basePath;
    location_.files = findProfileFiles(basePath);
    done(QDialog::Accepted);
}

void NewObjectDialog::exitDialog()
{
    // Only the status is changed; basePath keeps whatever it held before the dialog opened.
    location_.dialogStatus = dialog_status::Cancelled;
    done(QDialog::Rejected);
}
