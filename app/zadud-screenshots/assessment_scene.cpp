/*
 * Makes the assessment screenshots against the simulator. prepareProfiles writes two dated
 * profiles and their limit settings into a temporary object folder. openWithProfile shows the
 * remote-control window in one language and loads today's profile through its open dialog, and
 * grabAssessmentScene saves the pictures. waitUntil and whenModal poll every 20 ms inside Qt's
 * event loop, so the script can wait for the window to go idle or act on a modal dialog while the
 * call that opened it is still blocked. Each scene gets its own temporary folder, removed when its
 * block ends.
 */
#include "assessment_scene.h"

#include "assessment/assessment_settings.h"
#include "assessment/row_reading.h"
#include "breaker_rows.h"
#include "context/app_context.h"
#include "profile/drive_roots.h"
#include "profile/previous_location.h"
#include "profile/profile_files.h"
#include "remote/remote_window.h"
#include "simulator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using breaker_rows::breakerRows;
using breaker_rows::fileRow;

// The previous test and today's profile in the object folder Q12 under `location`, with limits
// for today's; the object folder, empty when the files could not be written.
QString prepareProfiles(const QString& location)
{
    const QString folder = location + QStringLiteral("/Q12");
    if (!QDir().mkpath(folder))
        return {};
    const ProfileHeader header{QStringLiteral("Q12"), QStringLiteral("SF6"), QString()};
    const QString today = folder + QStringLiteral("/Q12 2009 7 3");
    const QString previous = folder + QStringLiteral("/Q12 2008 6 30");
    // The previous test is written before today's, each as a new file pair with one comment line;
    // the first failure abandons the folder by returning an empty string.
    for (const auto& [path, rows] :
         {std::pair{previous, breakerRows(0.9, 0.6)}, std::pair{today, breakerRows(1, 1)}}) {
        if (!profile_files::createProfileFiles(path, header).ok ||
            !profile_files::writeProfileData(path, {QStringLiteral("Prüfung")}, rows).ok)
            return {};
    }
    // Today's limits: 70 uOhm by default, 0.2 mOhm for rows named Erde, and compensation switched
    // off for every row, keyed the same way the assessment reads rows.
    AssessmentSettings settings;
    settings.defaultLimit = ResistanceLimit{70, QStringLiteral("uOhm")};
    settings.limits.insert(QStringLiteral("Erde"), {0.2, QStringLiteral("mOhm")});
    for (const MeasurementRecord& row : breakerRows(1, 1))
        settings.compensation.insert(row_reading::rowKey(row), false);
    return side_file::save(today, settings) ? QString() : folder;
}

// Runs a local event loop so timers and port I/O keep working while waiting, checking `done` every
// 20 ms until it holds or the deadline passes; the returned value is a final check, so false means
// timed out. Passing a condition that never holds just pumps events for `timeoutMs`, as the layout
// pauses below do.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(20);
    // A condition that already holds returns at once without entering the loop.
    if (!done())
        loop.exec();
    return done();
}

// Runs `act` on the modal window `name` once `open` has brought it up.
bool whenModal(const QString& name, const std::function<void(QWidget&)>& act,
               const std::function<void()>& open)
{
    bool acted = false;
    QTimer poll;
    // The timer is started before `open` because `open` blocks while the dialog runs its own modal
    // loop, and this slot fires inside that loop. Stopping the poll before `act` keeps `act` from
    // running twice; if the named dialog never becomes active, `acted` stays false.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            poll.stop();
            acted = true;
            act(*modal);
        }
    });
    poll.start(20);
    open();
    return acted;
}

bool save(QWidget& window, const QString& path)
{
    // Renders the widget into a pixmap without a screen and reports the outcome on stderr either
    // way.
    const bool saved = window.grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The remote-control window in a language, with the profile opened from the folder.
std::unique_ptr<RemoteWindow> openWithProfile(AppContext& context, language::Value language,
                                              const QString& folder)
{
    // Set in the context before the window is built from it.
    context.state.language = language;
    auto window = std::make_unique<RemoteWindow>(context);
    window->show();
    // A window that stays busy for 20 s gives no scene.
    if (!waitUntil([&] { return !window->isBusy(); }))
        return nullptr;
    window->session().setTimerScale(0.2);
    // The open dialog below is given only a file name, so the folder is recorded beforehand as the
    // previously opened location, together with its drive.
    PreviousLocation::storeOpened(context.settings, folder,
                                  drive_roots::driveOf(folder, drive_roots::available()), {});
    const bool opened = whenModal(
        QStringLiteral("Frm_Open"),
        [](QWidget& dialog) {
            // Today's profile base name, as written by prepareProfiles, with the .mvs extension.
            dialog.findChild<QLineEdit*>(QStringLiteral("Txt_Filename"))
                ->setText(QStringLiteral("Q12 2009 7 3.mvs"));
            dialog.findChild<QAbstractButton*>(QStringLiteral("But_Laden"))->click();
        },
        [&] { window->findChild<QAction*>(QStringLiteral("mnu_openbreaker"))->trigger(); });
    return opened ? std::move(window) : nullptr;
}

} // namespace

bool grabAssessmentScene(AppContext& context, sim::Simulator& simulator, const QString& folder)
{
    // The simulated readings are set before both scenes, so the extra measurement in the first one
    // reads these values.
    for (int address : {21, 22, 23})
        simulator.instrument().setWord(address, 30);
    simulator.instrument().setResistance(0.0000452);
    simulator.instrument().setTemperature(300);
    simulator.instrument().setAlpha(393);
    const QDir out(folder);
    // Picture and copy failures are collected with &= so the remaining pictures are still tried; a
    // failed setup returns false at once.
    bool ok = true;

    // The list after one more measurement, at its left and its right end.
    {
        // The folder is deleted when this block ends, which is why the saved files are copied into
        // `out` before that.
        QTemporaryDir location;
        const QString objectFolder = prepareProfiles(location.path());
        if (objectFolder.isEmpty())
            return false;
        std::unique_ptr<RemoteWindow> window =
            openWithProfile(context, language::English, objectFolder);
        if (!window)
            return false;
        // Starts one more measurement and waits for the window to go idle again before grabbing.
        window->findChild<QAbstractButton*>(QStringLiteral("But_Start"))->click();
        if (!waitUntil([&] { return !window->isBusy(); }))
            return false;
        window->resize(1400, 900);
        // Gives the resized window 50 ms of events to lay itself out before the grab.
        waitUntil([] { return false; }, 50); // laid out anew
        ok &= save(*window, out.filePath(QStringLiteral("remote_left.png")));
        auto* list = window->findChild<QTreeView*>(QStringLiteral("Lsv_Measurements"));
        // Scrolling to the last column of the first row and then pushing the horizontal bar to its
        // maximum shows the list's right end.
        list->scrollTo(list->model()->index(0, list->model()->columnCount() - 1));
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        waitUntil([] { return false; }, 50);
        ok &= save(*window, out.filePath(QStringLiteral("remote_right.png")));
        window->findChild<QAction*>(QStringLiteral("Mnu_Save"))->trigger();
        for (const QFileInfo& file : QDir(objectFolder).entryInfoList(QDir::Files)) {
            // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is
            // removed first.
            QFile::remove(out.filePath(file.fileName()));
            ok &= QFile::copy(file.filePath(), out.filePath(file.fileName()));
        }
        window->close();
    }

    // The limits dialog of the profile as it was, with a default limit, a threshold and the
    // reference temperature changed.
    {
        // A fresh folder, so this scene starts from the profile as prepareProfiles wrote it, not
        // as the first scene saved it.
        QTemporaryDir location;
        const QString objectFolder = prepareProfiles(location.path());
        if (objectFolder.isEmpty())
            return false;
        std::unique_ptr<RemoteWindow> window =
            openWithProfile(context, language::German, objectFolder);
        if (!window)
            return false;
        const bool shown = whenModal(
            QStringLiteral("Dlg_Assessment"),
            [&](QWidget& dialog) {
                // Decimal commas, because this window runs in German.
                dialog.findChild<QLineEdit*>(QStringLiteral("Txt_DefaultLimit"))
                    ->setText(QStringLiteral("0,08"));
                dialog.findChild<QComboBox*>(QStringLiteral("Cmb_DefaultUnit"))
                    ->setCurrentText(QStringLiteral("mOhm"));
                dialog.findChild<QLineEdit*>(QStringLiteral("Txt_Balance"))
                    ->setText(QStringLiteral("70"));
                dialog.findChild<QLineEdit*>(QStringLiteral("Txt_Reference"))
                    ->setText(QStringLiteral("25,0"));
                dialog.findChild<QLineEdit*>(QStringLiteral("Txt_MinimumCurrent"))
                    ->setText(QStringLiteral("100"));
                // The grab happens while the dialog is still modal; closing it ends its loop, so
                // the triggering action returns and whenModal can report.
                ok &= save(dialog, out.filePath(QStringLiteral("limits_dialog_de.png")));
                dialog.close();
            },
            [&] { window->findChild<QAction*>(QStringLiteral("mnu_Limits"))->trigger(); });
        ok &= shown;
        window->close();
    }
    return ok;
}
