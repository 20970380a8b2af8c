#pragma once

#include <QDialog>

class AppContext;

// Frm_Version: the program's version. Ctrl+Shift+I, and only that, asks for the
// hardware-initialisation password; the answer changes nothing here.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(AppContext& context, QWidget* parent = nullptr);

protected:
    // The window sees key releases before its controls.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // True when the release was Ctrl+Shift+I and the password was asked for.
    bool handleKeyRelease(const QKeyEvent& event);

    AppContext& context_;
};
