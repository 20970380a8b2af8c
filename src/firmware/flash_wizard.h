#pragma once

#include "firmware/flash_messages.h"
#include "firmware/flash_transfer.h"

#include <QDialog>
#include <QStringList>

class AppContext;
class QFrame;
class QLabel;
class QPushButton;

// Frm_Flash: guides the user through replacing the instrument's firmware and runs the transfer.
// Opened by the link test (the firmware is not current) or after the serial number entry (a
// recovery update, which announces the version about to be written).
//
// While a transfer runs the window cannot go away under it: before the loader was told to erase,
// closing abandons the wait; afterwards it asks first, because stopping then leaves the
// instrument without firmware.
class FlashWizard : public QDialog {
    Q_OBJECT
public:
    explicit FlashWizard(AppContext& context, QWidget* parent = nullptr);

    // The image for the firmware number the wizard was opened with, e.g. "MOD02.duz".
    QString imageFileName() const { return imageFileName_; }
    // Where the image is looked for, first match wins; tests may point it elsewhere.
    void setImageFolders(const QStringList& folders) { imageFolders_ = folders; }
    QStringList imageFolders() const { return imageFolders_; }
    FlashTransfer& transfer() { return transfer_; }

    // Looks for the image and checks it, once, as the window opens, before the steps ask the user
    // to switch the instrument off. Without a usable image the steps make way for a note and
    // "Receive mode on" stays disabled.
    bool imageChecked() const { return imageChecked_; }
    bool hasImage() const { return !imageRecords_.isEmpty(); }

    // Runs the transfer of the checked image (But_Empfangsmodus).
    void runFlashTransfer();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void setTexts();
    void checkImage();
    QString findOrChooseImage();
    void showSteps();
    bool mayClose();
    void showIndicator(bool lit);

    AppContext& context_;
    const int language_;
    const FlashMessages messages_;
    FlashTransfer transfer_;
    QString imageFileName_;
    QStringList imageFolders_;
    QList<QByteArray> imageRecords_; // the checked image's records, sent as they were checked
    bool imageCheckPosted_ = false;
    bool imageChecked_ = false;
    bool closeRequested_ = false;

    QLabel* explanationLabel_ = nullptr;
    QLabel* stepLabels_[4] = {};
    QLabel* linkLabel_ = nullptr;
    QFrame* linkIndicator_ = nullptr;
    QPushButton* receiveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};
