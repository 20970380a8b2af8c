#pragma once

#include "platform/qt_translations.h"
#include "print/print_module.h"
#include "shell/main_texts.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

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
    // The options dialog's change of language: these menu captions and messages, and Qt's own
    // texts in that language.
    void setLanguageTexts(const MainTexts& texts, int language);

    // File > Exit and closing the window: the windows above close in turn, the exchange under
    // way finishes, then the program shuts down with its settings saved.
    bool isExitPending() const { return exitPending_; }

    // Size of the screen the window is on, in twips.
    QSize screenTwips() const;
    double dotsPerInch() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void shutDown();
    // The link test of the remote-control entry and the window it leads to.
    void runRemoteControl();
    void showOptions();
    void showAbout();
    // One step of a pending exit; true when nothing is left above this window.
    bool readyToShutDown();
    void continueExit();
    void abandonExit();
    QRect geometryTwips() const;

    AppContext& context_;
    PrintModule printing_; // the print job and the chosen printer, for the program's run
    MainTexts texts_ = MainTexts::builtIn();
    QMenu* fileMenu_ = nullptr;
    QMenu* instrumentMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* remoteAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QLabel* picture_ = nullptr;
    QtTranslations qtTranslations_;
    bool linkTestRunning_ = false;
    bool exitPending_ = false;
    QPointer<QWidget> askedToClose_; // the window above that was asked to close last
    QTimer exitTimer_;
};
