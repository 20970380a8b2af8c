/*
 * Runs the program's main frame. The constructor builds the picture label and empty menus and
 * applies the built-in texts. startUp then restores the geometry stored in twips, loads settings
 * and language texts, and searches for a serial port. Menu entries open the options dialog, the
 * about window or the remote-control link test. Closing is a staged exit: while an exchange or
 * link test runs, or a modal window is above, the close is refused, that window is asked to close,
 * and a 50 ms timer retries until shutDown can store the settings.
 */
#include "shell/main_window.h"

#include "common/twips.h"
#include "context/app_context.h"
#include "context/port_search.h"
#include "context/startup.h"
#include "firmware/flash_wizard.h"
#include "firmware/serial_number_dialog.h"
#include "link/link_test.h"
#include "platform/language.h"
#include "platform/prompter.h"
#include "platform/qt_prompter.h"
#include "platform/screen_dpi.h"
#include "platform/text_catalogue.h"
#include "remote/remote_window.h"
#include "shell/about_window.h"
#include "shell/main_picture.h"
#include "shell/options_dialog.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

// printing_ is built from the context's prompter and clock, so the context must hold them already.
// context_ is a reference and must outlive the window.
MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), printing_(context.prompter, context.clock)
{
    setObjectName(QStringLiteral("Frm_Haupt"));
    const TextCatalogue tr(context_.state.language, "MainWindow");
    //: Same in all languages: the program's name.
    setWindowTitle(tr("VAZEDA Win"));
    // The label is the central widget and is owned by this window. A minimum size of 1×1 lets the
    // window shrink below the current picture's size.
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Img_Haupt"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(1, 1);
    setCentralWidget(picture_);
    // Menus are created with empty captions and applyTexts fills them, so buildMenus must come
    // first or applyTexts would use null menu pointers.
    buildMenus();
    // texts_ starts as the built-in set, so the menus have captions before startUp picks the saved
    // language.
    applyTexts(texts_);
    // While an exit is pending, the timer retries it every 50 ms.
    exitTimer_.setInterval(50);
    connect(&exitTimer_, &QTimer::timeout, this, &MainWindow::continueExit);
}

void MainWindow::buildMenus()
{
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("Mnu_Datei"));
    optionsAction_ = fileMenu_->addAction(QString());
    optionsAction_->setObjectName(QStringLiteral("Mnu_DateiOptionen"));
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("Separator5"));
    exitAction_ = fileMenu_->addAction(QString());
    exitAction_->setObjectName(QStringLiteral("Mnu_DateiBeenden"));
    // Exit only calls close(), so File > Exit takes the same staged path through closeEvent as
    // closing the window.
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    instrumentMenu_ = menuBar()->addMenu(QString());
    instrumentMenu_->setObjectName(QStringLiteral("Mnu_Gerät"));
    remoteAction_ = instrumentMenu_->addAction(QString());
    remoteAction_->setObjectName(QStringLiteral("Mnu_Fernsteuerung"));

    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("Mnu_Help"));
    aboutAction_ = helpMenu_->addAction(QString());
    aboutAction_->setObjectName(QStringLiteral("Mnu_Version"));
    connect(remoteAction_, &QAction::triggered, this, &MainWindow::runRemoteControl);
    connect(optionsAction_, &QAction::triggered, this, &MainWindow::showOptions);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::applyTexts(const MainTexts& texts)
{
    // The stored copy is what texts() returns and what the serial-port and link-test messages are
    // taken from.
    texts_ = texts;
    fileMenu_->setTitle(texts.file);
    optionsAction_->setText(texts.options);
    exitAction_->setText(texts.exit);
    instrumentMenu_->setTitle(texts.instrument);
    remoteAction_->setText(texts.remoteControl);
    helpMenu_->setTitle(texts.help);
    aboutAction_->setText(texts.about);
}

void MainWindow::setLanguageTexts(const MainTexts& texts, int language)
{
    applyTexts(texts);
    // Besides the menus, Qt's own translations switch to the same language.
    qtTranslations_.setLanguage(language);
}

double MainWindow::dotsPerInch() const
{
    return screenDotsPerInch(this);
}

QSize MainWindow::screenTwips() const
{
    // Falls back to the primary screen, and to 1024×768 pixels when no screen is found. The size
    // is then converted to twips at the window's dpi.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize pixels = shown ? shown->geometry().size() : QSize(1024, 768);
    const double dpi = dotsPerInch();
    return {pixelsToTwips(pixels.width(), dpi), pixelsToTwips(pixels.height(), dpi)};
}

QRect MainWindow::geometryTwips() const
{
    const double dpi = dotsPerInch();
    // The origin comes from the frame geometry, which includes the title bar and border, while the
    // size is the client area from width() and height().
    const QRect frame = frameGeometry();
    return {pixelsToTwips(frame.x(), dpi), pixelsToTwips(frame.y(), dpi),
            pixelsToTwips(width(), dpi), pixelsToTwips(height(), dpi)};
}

void MainWindow::startUp()
{
    // The stored geometry is in twips and is converted to pixels at this screen's dpi before move
    // and resize. Its origin is also kept in state, and the options dialog places itself from it.
    const QRect twips = window_geometry::loadAndCorrect(context_.settings, screenTwips());
    context_.state.mainOriginTwips = twips.topLeft();
    const double dpi = dotsPerInch();
    move(twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi));
    resize(twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi));

    startup::loadProgramSettings(context_.settings, context_.state);
    // The language read here is whatever state holds after loadProgramSettings has run on it.
    setLanguageTexts(MainTexts::atStartUp(context_.state.language), context_.state.language);
    const TextCatalogue tr(context_.state.language, "MainWindow");
    // A non-empty problem text from the settings is shown as a warning; an empty one means there
    // is nothing to report.
    if (const QString problem = context_.settings.problem(context_.state.language);
        !problem.isEmpty())
        context_.prompter.tell(problem, tr("Settings"), Prompter::Icon::Exclamation);

    // The failure messages come from texts_, which setLanguageTexts has just replaced, so they
    // appear in the loaded language.
    const PortSearch search = port_search::run(context_.transceiver);
    if (!search.opened)
        context_.prompter.tell(port_search::withPortNotes(texts_.noSerialPort,
                                                          context_.state.language, context_.ports,
                                                          search),
                               texts_.serialPortError, Prompter::Icon::Critical);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QSize area = picture_->size();
    // The picture is redrawn at the label's size on every resize. Sizes of one pixel or less are
    // skipped.
    if (area.width() > 1 && area.height() > 1)
        picture_->setPixmap(mainPicture(area.width(), area.height()));
}

void MainWindow::shutDown()
{
    // Geometry is stored first, then the program settings, and sync writes them all out.
    window_geometry::store(context_.settings, geometryTwips(), screenTwips());
    startup::storeProgramSettings(context_.settings, context_.state);
    context_.settings.sync();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A refused close is ignored. Only the first refusal installs the application-wide filter and
    // starts the timer; later refusals while the exit is pending just wait.
    if (!readyToShutDown()) {
        event->ignore();
        if (!exitPending_) {
            exitPending_ = true;
            // Going back to work in a window that refused to close calls the exit off.
            qApp->installEventFilter(this);
            exitTimer_.start();
        }
        return;
    }
    // abandonExit clears the pending state and removes the filter before shutting down.
    abandonExit();
    shutDown();
    const QList<QWidget*> others = QApplication::topLevelWidgets();
    // Every other visible top-level window is closed, from the end of the list back to its start.
    for (auto it = others.crbegin(); it != others.crend(); ++it)
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    event->accept();
}

// Each call is one step: it refuses while the link test or an exchange runs, or while a modal
// window other than this one is active. With no modal window, or this window itself as the modal
// one, it is ready.
bool MainWindow::readyToShutDown()
{
    // An exchange, or the link test between its exchanges, is waiting inside the event loop.
    if (linkTestRunning_ || context_.transceiver.isExchanging())
        return false;
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == this)
        return true;
    // A question is the user's to answer: closing it would answer it for them.
    if (isPromptWindow(top))
        return false;
    // Each window above is asked only once. askedToClose_ remembers it, so later timer ticks do
    // not close it again while it finishes. A different modal window that appears later is asked
    // in its turn. The QPointer turns null if the window is deleted.
    if (top != askedToClose_) {
        askedToClose_ = top;
        top->close(); // it may finish what it is doing first, and ask its own questions
    }
    return false;
}

void MainWindow::continueExit()
{
    // A tick does nothing unless an exit is pending. When ready, close() re-enters closeEvent,
    // which then accepts.
    if (exitPending_ && readyToShutDown())
        close();
}

void MainWindow::abandonExit()
{
    exitTimer_.stop();
    // The filter is installed only while an exit is pending, so it is removed only then.
    if (exitPending_)
        qApp->removeEventFilter(this);
    exitPending_ = false;
    askedToClose_ = nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The exit is called off only by a mouse or key press in a widget whose window is the one
    // asked to close, while that window is still visible and the active modal one. Every event is
    // still passed on to the base filter.
    if (exitPending_ && askedToClose_ && askedToClose_->isVisible() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == askedToClose_ &&
        QApplication::activeModalWidget() == askedToClose_)
        abandonExit();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showOptions()
{
    // The firmware button leads on to the serial number entry and from there to the wizard.
    const auto openSerialNumberEntry = [this] { runSerialNumberEntry(context_, this); };
    // The lambda captures this window. The dialog is modal and lives on the stack until exec
    // returns.
    OptionsDialog dialog(context_, *this, openSerialNumberEntry, PortSurvey(), this);
    dialog.exec();
}

void MainWindow::showAbout()
{
    AboutWindow about(context_, this);
    about.exec();
}

void MainWindow::runRemoteControl()
{
    // No second test while this one waits for the instrument.
    setCursor(Qt::WaitCursor);
    // linkTestRunning_ is true exactly while runLinkTest runs, so readyToShutDown refuses a close
    // during the test.
    remoteAction_->setEnabled(false);
    linkTestRunning_ = true;
    const LinkTestOutcome outcome = runLinkTest(context_.transceiver);
    linkTestRunning_ = false;
    const auto endTest = [this] {
        remoteAction_->setEnabled(true);
        unsetCursor();
    };
    if (exitPending_) {
        // The program is ending: no question and no window after the test.
        endTest();
        return;
    }
    // Three outcomes are handled. NoAnswer offers demo mode. FirmwareUpdate leads to the flash
    // wizard. Connected opens the remote window for real.
    switch (outcome.kind) {
    case LinkTestOutcome::Kind::NoAnswer: {
        const Prompter::Answer answer =
            context_.prompter.ask({texts_.linkTestFailed, texts_.linkTestFailedTitle,
                                   Prompter::Buttons::OkCancel, Prompter::Icon::Critical});
        // In NoAnswer, endTest runs only after the demo window closes or the user cancels. Until
        // then the entry stays disabled and the wait cursor stays on this window.
        if (answer == Prompter::Answer::Ok) {
            context_.state.demoActive = true;
            RemoteWindow remote(context_, this, &printing_);
            remote.exec();
        }
        endTest();
        break;
    }
    case LinkTestOutcome::Kind::FirmwareUpdate: {
        endTest();
        context_.state.manualFlash = false;
        // The wizard starts with manualFlash cleared and the firmware version the test reported.
        context_.state.firmwareVersion = outcome.firmwareVersion;
        FlashWizard flash(context_, this);
        flash.exec();
        break;
    }
    case LinkTestOutcome::Kind::Connected: {
        // demoActive is cleared, so a flag left by an earlier demo session does not carry into a
        // real connection.
        context_.state.demoActive = false;
        endTest();
        RemoteWindow remote(context_, this, &printing_);
        remote.exec();
        break;
    }
    }
}
