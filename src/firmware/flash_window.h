#pragma once

#include <QDialog>

class AppContext;

// Frm_Flash: tells the user that the instrument's firmware must be updated before it can be
// remote-controlled. The transfer itself is not part of this build yet, so this window only
// names the firmware found and the image that fits it.
class FlashWindow : public QDialog {
    Q_OBJECT
public:
    explicit FlashWindow(AppContext& context, QWidget* parent = nullptr);
};
