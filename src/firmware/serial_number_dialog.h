#pragma once

#include <QDialog>

class AppContext;
class QLineEdit;

// Frm_SerieNr: a recovery update cannot ask a malfunctioning instrument which hardware it is, so
// the user types the last four digits of its serial number, which choose the firmware.
class SerialNumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit SerialNumberDialog(AppContext& context, QWidget* parent = nullptr);

    // But_Ok: takes a valid number into FirmwareVersion and closes; otherwise the input error box.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
    QLineEdit* numberField_ = nullptr;
};

// The options dialog's firmware button: the serial number entry and, for a valid number, the
// update wizard. True when the wizard was opened.
bool runSerialNumberEntry(AppContext& context, QWidget* parent);
