/*
 * Asks for the instrument's serial number before a recovery update; a valid entry stores the
 * matching firmware number in the shared state and lets the flash wizard open, while an invalid
 * one keeps the dialog open with the field cleared. confirm marks the state as a manual flash,
 * which makes the wizard announce the version instead of saying the firmware is not current.
 * runSerialNumberEntry runs the two dialogs in that order, so the wizard is built from the updated
 * state.
 */
#include "firmware/serial_number_dialog.h"

#include "common/twips.h"
#include "context/app_context.h"
#include "firmware/flash_wizard.h"
#include "firmware/serial_number.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"
#include "platform/text_catalogue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace serial_number_entry {

// The dialog's texts for one language; inputError and its title appear only after a refused entry.
struct EntryTexts {
    QString caption;
    QString info;
    QString warning;
    QString prompt;
    QString ok;
    QString cancel;
    QString inputError;
    QString inputErrorTitle;
};

EntryTexts textsFor(int language)
{
    const TextCatalogue tr(language, "serial_number_entry");
    EntryTexts t;
    t.caption = tr("Serial number necessary");
    t.info = tr(
        "Caution, this function is used to clear and renew the firmware in case of malfunction. "
        "Therefore neither the communication status nor the operating state of the device is "
        "checked. For this reason the correct serial number is needed to identify the appropriate "
        "software configurations ");
    t.warning = tr(
        "IMPORTANT: If you are not completely sure about the exact serial number, contact Dozer. A "
        "wrong serial number can lead to malfunction and/or cause damage to the device!");
    t.prompt = tr("Serial number (Type only the last 4 digits. i.e.: 0085):");
    //: Same in all languages.
    t.ok = tr("&OK");
    t.cancel = tr("&Cancel");
    t.inputError =
        tr("Type error. Please make sure you enter the 4 last digits of the serial number only.");
    t.inputErrorTitle = tr("Type error");
    return t;
}

} // namespace serial_number_entry

namespace {

// The same offset as the flash wizard's, so the wizard opens where this dialog stood.
constexpr int OffsetFromMainTwips = 300;

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QString::fromUtf8(name));
    shown->setWordWrap(true);
    return shown;
}

} // namespace

SerialNumberDialog::SerialNumberDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("Frm_SerieNr"));
    setModal(true);
    const serial_number_entry::EntryTexts texts =
        serial_number_entry::textsFor(context.state.language);
    setWindowTitle(texts.caption);

    QLabel* warning = label("Lbl_Warnung", texts.warning, this);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    numberField_ = new QLineEdit(this);
    numberField_->setObjectName(QStringLiteral("Txt_SerNr"));
    numberField_->clear();
    auto* okButton = new QPushButton((texts.ok), this);
    okButton->setObjectName(QStringLiteral("But_Ok"));
    okButton->setDefault(true); // Enter in the field
    auto* cancelButton = new QPushButton((texts.cancel), this);
    cancelButton->setObjectName(QStringLiteral("But_Beenden"));
    // Cancel never takes Enter, even when it has focus.
    cancelButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &SerialNumberDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label("Lbl_Info", texts.info, this));
    layout->addWidget(warning);
    layout->addSpacing(6);
    layout->addWidget(label("Lbl_SerNr", texts.prompt, this));
    layout->addWidget(numberField_);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void SerialNumberDialog::confirm()
{
    // Set before the entry is checked, so it stays set after a refused entry too.
    context_.state.manualFlash = true;
    const std::optional<int> firmware = firmware::firmwareForSerialNumber(numberField_->text());
    // Refused entries, e.g. "12a", "-5" or "4000", show a critical message and leave the dialog
    // open for another try.
    if (!firmware) {
        const serial_number_entry::EntryTexts texts =
            serial_number_entry::textsFor(context_.state.language);
        context_.prompter.tell(texts.inputError, texts.inputErrorTitle, Prompter::Icon::Critical);
        numberField_->clear();
        numberField_->setFocus();
        return;
    }
    // The wizard reads this number when it is constructed: "0085" stores 500 and so leads to
    // MOD06.duz.
    context_.state.firmwareVersion = *firmware;
    accept();
}

void SerialNumberDialog::showEvent(QShowEvent* event)
{
    const double dpi = screenDotsPerInch(this);
    // Placed on each show relative to the main window's stored origin, converted from twips with
    // the current screen's dpi.
    move(twipsToPixels(context_.state.mainOriginTwips.x() + OffsetFromMainTwips, dpi),
         twipsToPixels(context_.state.mainOriginTwips.y() + OffsetFromMainTwips, dpi));
    QDialog::showEvent(event);
}

bool runSerialNumberEntry(AppContext& context, QWidget* parent)
{
    {
        // The inner scope destroys the entry dialog before the wizard is created, so only one of
        // the two exists at a time.
        SerialNumberDialog entry(context, parent);
        if (entry.exec() != QDialog::Accepted)
            return false;
    }
    FlashWizard wizard(context, parent);
    wizard.exec();
    // True once a serial number was accepted, whatever the wizard's outcome; false only when the
    // entry was cancelled.
    return true;
}
