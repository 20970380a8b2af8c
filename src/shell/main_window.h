#pragma once

#include "shell/main_texts.h"

#include <QMainWindow>

class AppContext;
class QAction;
class QLabel;
class QMenu;

// Frm_Haupt: the program's frame. Restores its geometry, loads port and language, opens the
// serial port and offers the menus; closing it stores the settings and ends the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);

    // Everything the window does when it loads, in order; call before show().
    void startUp();
    // Menu captions and shared messages in the given set of texts.
    void applyTexts(const MainTexts& texts);
    const MainTexts& texts() const { return texts_; }

    // Size of the screen the window is on, in twips.
    QSize screenTwips() const;
    double dotsPerInch() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void shutDown();
    // The link test of the remote-control entry and the window it leads to.
    void runRemoteControl();
    QRect geometryTwips() const;

    AppContext& context_;
    MainTexts texts_ = MainTexts::builtIn();
    QMenu* fileMenu_ = nullptr;
    QMenu* instrumentMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* remoteAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QLabel* picture_ = nullptr;
};
