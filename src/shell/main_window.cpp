#include "shell/main_window.h"

#include "common/twips.h"
#include "firmware/flash_wizard.h"
#include "link/link_test.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"
#include "remote/remote_window.h"
#include "context/app_context.h"
#include "shell/main_picture.h"
#include "context/startup.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context)
{
    setObjectName(QStringLiteral("Frm_Haupt"));
    setWindowTitle(QStringLiteral("VAZEDA Win"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Img_Haupt"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(1, 1);
    setCentralWidget(picture_);
    buildMenus();
    applyTexts(texts_);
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

    // Their windows are not part of this build yet.
    optionsAction_->setEnabled(false);
    aboutAction_->setEnabled(false);
}

void MainWindow::applyTexts(const MainTexts& texts)
{
    texts_ = texts;
    fileMenu_->setTitle(texts.file);
    optionsAction_->setText(texts.options);
    exitAction_->setText(texts.exit);
    instrumentMenu_->setTitle(texts.instrument);
    remoteAction_->setText(texts.remoteControl);
    helpMenu_->setTitle(texts.help);
    aboutAction_->setText(texts.about);
}

double MainWindow::dotsPerInch() const
{
    return screenDotsPerInch(this);
}

QSize MainWindow::screenTwips() const
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize pixels = shown ? shown->geometry().size() : QSize(1024, 768);
    const double dpi = dotsPerInch();
    return {pixelsToTwips(pixels.width(), dpi), pixelsToTwips(pixels.height(), dpi)};
}

QRect MainWindow::geometryTwips() const
{
    const double dpi = dotsPerInch();
    const QRect frame = frameGeometry();
    return {pixelsToTwips(frame.x(), dpi), pixelsToTwips(frame.y(), dpi),
            pixelsToTwips(width(), dpi), pixelsToTwips(height(), dpi)};
}

void MainWindow::startUp()
{
    const QRect twips = window_geometry::loadAndCorrect(context_.settings, screenTwips());
    context_.state.mainOriginTwips = twips.topLeft();
    const double dpi = dotsPerInch();
    move(twipsToPixels(twips.x(), dpi), twipsToPixels(twips.y(), dpi));
    resize(twipsToPixels(twips.width(), dpi), twipsToPixels(twips.height(), dpi));

    startup::loadProgramSettings(context_.settings, context_.state);
    applyTexts(MainTexts::atStartUp(context_.state.language));

    if (!startup::openFirstAvailablePort(context_.transceiver))
        context_.prompter.tell(texts_.noSerialPort, texts_.serialPortError,
                               Prompter::Icon::Critical);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QSize area = picture_->size();
    if (area.width() > 1 && area.height() > 1)
        picture_->setPixmap(mainPicture(area.width(), area.height()));
}

void MainWindow::shutDown()
{
    window_geometry::store(context_.settings, geometryTwips(), screenTwips());
    startup::storeProgramSettings(context_.settings, context_.state);
    context_.settings.sync();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        // A window of the program is still open over this one: close that first (it finishes
        // what it is doing and asks its own questions).
        event->ignore();
        modal->close();
        return;
    }
    if (context_.transceiver.isExchanging()) {
        // An exchange is waiting inside the event loop: close once it has returned.
        event->ignore();
        QTimer::singleShot(100, this, &QWidget::close);
        return;
    }
    shutDown();
    const QList<QWidget*> others = QApplication::topLevelWidgets();
    for (auto it = others.crbegin(); it != others.crend(); ++it)
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    event->accept();
}

void MainWindow::runRemoteControl()
{
    // No second test while this one waits for the instrument.
    setCursor(Qt::WaitCursor);
    remoteAction_->setEnabled(false);
    const LinkTestOutcome outcome = runLinkTest(context_.transceiver);
    const auto endTest = [this] {
        remoteAction_->setEnabled(true);
        unsetCursor();
    };
    switch (outcome.kind) {
    case LinkTestOutcome::Kind::NoAnswer: {
        const Prompter::Answer answer =
            context_.prompter.ask({texts_.linkTestFailed, texts_.linkTestFailedTitle,
                                   Prompter::Buttons::OkCancel, Prompter::Icon::Critical});
        if (answer == Prompter::Answer::Ok) {
            context_.state.demoActive = true;
            RemoteWindow remote(context_, this);
            remote.exec();
        }
        endTest();
        break;
    }
    case LinkTestOutcome::Kind::FirmwareUpdate: {
        endTest();
        context_.state.manualFlash = false;
        context_.state.firmwareVersion = outcome.firmwareVersion;
        FlashWizard flash(context_, this);
        flash.exec();
        break;
    }
    case LinkTestOutcome::Kind::Connected: {
        context_.state.demoActive = false;
        endTest();
        RemoteWindow remote(context_, this);
        remote.exec();
        break;
    }
    }
}
