#include "firmware/serial_number_dialog.h"

#include "common/language.h"
#include "common/twips.h"
#include "context/app_context.h"
#include "firmware/flash_wizard.h"
#include "firmware/serial_number.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int OffsetFromMainTwips = 300;

struct EntryTexts {
    const char* caption;
    const char* info;
    const char* warning;
    const char* prompt;
    const char* ok;
    const char* cancel;
    const char* inputError;
    const char* inputErrorTitle;
};

const EntryTexts German = {
    "Serienummer nötig",
    "Achtung, diese Programmfunktion dient zum Überschreiben einer Firmware, im Falle einer "
    "Fehlfunktion. Deshalb wird keine Statusabfrage über den Betriebszustand, Hardwarestatus oder "
    "ähnliches ausgeführt. Um die richtige Hardwarekonfiguration trotzdem zu ermitteln ist eine "
    "manuelle Eingabe der Seriennummer notwendig.",
    "WICHTIG: Wenn Sie sich nicht vollkommen sicher sind, welches die korrekte Serienummer ist, "
    "kontaktieren Sie bitte Dozer. Eine falsche Serienummer kann zu Fehlfunktionen und/oder "
    "Schäden am Gerät führen!",
    "Serienummer (Nur die letzten 4 Stellen. z.B.: 0085):",
    "&OK",
    "&Abbrechen",
    "Eingabefehler. Bitte geben Sie nur die letzten 4 Zahlen der Seriennummer ein.",
    "Eingabefehler",
};

// Also the built-in texts, which languages without a table keep.
const EntryTexts English = {
    "Serial number necessary",
    "Caution, this function is used to clear and renew the firmware in case of malfunction. "
    "Therefore neither the communication status nor the operating state of the device is "
    "checked. For this reason the correct serial number is needed to identify the appropriate "
    "software configurations ",
    "IMPORTANT: If you are not completely sure about the exact serial number, contact Dozer. A "
    "wrong serial number can lead to malfunction and/or cause damage to the device!",
    "Serial number (Type only the last 4 digits. i.e.: 0085):",
    "&OK",
    "&Cancel",
    "Type error. Please make sure you enter the 4 last digits of the serial number only.",
    "Type error",
};

const EntryTexts& textsFor(int language)
{
    return language == language::German ? German : English;
}

QLabel* label(const char* name, const char* text, QWidget* parent)
{
    auto* shown = new QLabel(QString::fromUtf8(text), parent);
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
    const EntryTexts& texts = textsFor(context.state.language);
    setWindowTitle(QString::fromUtf8(texts.caption));

    QLabel* warning = label("Lbl_Warnung", texts.warning, this);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    numberField_ = new QLineEdit(this);
    numberField_->setObjectName(QStringLiteral("Txt_SerNr"));
    numberField_->clear();
    auto* okButton = new QPushButton(QString::fromUtf8(texts.ok), this);
    okButton->setObjectName(QStringLiteral("But_Ok"));
    okButton->setDefault(true); // Enter in the field
    auto* cancelButton = new QPushButton(QString::fromUtf8(texts.cancel), this);
    cancelButton->setObjectName(QStringLiteral("But_Beenden"));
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
    context_.state.manualFlash = true;
    const std::optional<int> firmware = firmware::firmwareForSerialNumber(numberField_->text());
    if (!firmware) {
        const EntryTexts& texts = textsFor(context_.state.language);
        context_.prompter.tell(QString::fromUtf8(texts.inputError),
                               QString::fromUtf8(texts.inputErrorTitle), Prompter::Icon::Critical);
        numberField_->clear();
        numberField_->setFocus();
        return;
    }
    context_.state.firmwareVersion = *firmware;
    accept();
}

void SerialNumberDialog::showEvent(QShowEvent* event)
{
    const double dpi = screenDotsPerInch(this);
    move(twipsToPixels(context_.state.mainOriginTwips.x() + OffsetFromMainTwips, dpi),
         twipsToPixels(context_.state.mainOriginTwips.y() + OffsetFromMainTwips, dpi));
    QDialog::showEvent(event);
}

bool runSerialNumberEntry(AppContext& context, QWidget* parent)
{
    {
        SerialNumberDialog entry(context, parent);
        if (entry.exec() != QDialog::Accepted)
            return false;
    }
    FlashWizard wizard(context, parent);
    wizard.exec();
    return true;
}
