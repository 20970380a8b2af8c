/*
 * Builds a modal notice that names the instrument's firmware version and the image file that fits
 * it, with one OK button that accepts the dialog. Language and version are read from the shared
 * state once, in the constructor, so the text does not follow later changes.
 */
#include "firmware/flash_window.h"

#include "common/language.h"
#include "state/program_state.h"
#include "firmware/image_names.h"
#include "context/app_context.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

FlashWindow::FlashWindow(AppContext& context, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Flash"));
    setModal(true);
    const int language = context.state.language;
    const int version = context.state.firmwareVersion;
    // The firmware number is held in hundredths: 330 shows as "3.30" and 405 as "4.05";
    // QString::number always writes a point and two decimals here.
    const QString versionText = QString::number(version / 100.0, 'f', 2);
    setWindowTitle(pickText(language, QStringLiteral("Firmware aktualisieren"),
                            QStringLiteral("Update firmware"),
                            QStringLiteral("Firmware aktualisieren")));
    auto* message = new QLabel(this);
    message->setObjectName(QStringLiteral("Lbl_FirmwareMessage"));
    message->setWordWrap(true);
    // Each of the three texts names the same image, e.g. MOD02.duz for 330, and pickText chooses
    // among them by language.
    message->setText(pickText(
        language,
        QStringLiteral("Die Firmware des VO-ZAze (Version %1) muss aktualisiert werden, bevor das "
                       "Gerät ferngesteuert werden kann. Benötigt wird die Datei %2.")
            .arg(versionText, firmwareImageFor(version)),
        QStringLiteral("The firmware of the VO-ZAze (version %1) must be updated before the "
                       "instrument can be remote-controlled. The file %2 is needed.")
            .arg(versionText, firmwareImageFor(version)),
        QStringLiteral("Firmware %1 -> %2").arg(versionText, firmwareImageFor(version))));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("But_Ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(buttons);
    resize(420, 150);
}
