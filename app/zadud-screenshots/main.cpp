// zadud-screenshots: pictures of the main, options and remote-control windows for the README,
// made offscreen against the instrument simulator (scripts/screenshots.sh runs it), and with an
// ASSESSMENT_FOLDER the pictures of the assessment in the remote-control window.
// Usage: zadud-screenshots OUTPUT_FOLDER [LANGUAGE [ASSESSMENT_FOLDER]]; LANGUAGE 1 German,
// 2 English (default).

#include "assessment_scene.h"
#include "context/app_context.h"
#include "platform/clock.h"
#include "platform/prompter.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"
#include "simulator.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Nobody is there to answer: every question is declined.
class DecliningPrompter final : public Prompter {
public:
    Answer ask(const Message& message) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(message.text));
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
};

bool save(QWidget& window, const QString& path)
{
    const bool saved = window.grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// Grabs the modal window `name` that `open` brings up, once it has settled, and closes it.
bool grabModal(const QString& name, const QString& path, const std::function<void()>& open)
{
    bool saved = false;
    const QDeadlineTimer deadline(30000);
    QTimer poll;
    poll.setInterval(100);
    int settledTicks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            // Let it read back what it shows (a few exchanges with the simulator) first.
            if (++settledTicks < 20)
                return;
            saved = save(*modal, path);
            poll.stop();
            modal->close();
        } else if (deadline.hasExpired()) {
            poll.stop();
            if (modal)
                modal->close();
        }
    });
    poll.start();
    open();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(programIcon());
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: zadud-screenshots OUTPUT_FOLDER [LANGUAGE [ASSESSMENT_FOLDER]]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int language = argc > 2 ? std::atoi(argv[2]) : 2;

    sim::Simulator simulator;
    if (!simulator.start()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(simulator.errorString()));
        return 1;
    }
    simulator.instrument().setFirmware(552);

    QTemporaryDir settingsFolder;
    const QString ini = settingsFolder.filePath(QStringLiteral("zadud.ini"));
    {
        SettingsStore seed = SettingsStore::atFile(ini);
        seed.save(QStringLiteral("Ports"), QStringLiteral("COM1"), simulator.devicePath());
        seed.save(QStringLiteral("Optionen"), QStringLiteral("Sprache"), language);
        seed.save(QStringLiteral("Optionen"), QStringLiteral("COMMPORT"), 1);
    }
    DecliningPrompter prompter;
    SystemClock clock;
    AppContext context(SettingsStore::atFile(ini), prompter, clock);
    MainWindow window(context);
    window.startUp();
    window.resize(760, 560);
    window.show();

    bool ok = true;
    QTimer::singleShot(300, [&] {
        ok &= save(window, out.filePath(QStringLiteral("main-window.png")));
        ok &= grabModal(QStringLiteral("Frm_Optionen"), out.filePath(QStringLiteral("options.png")),
                        [&] { window.findChild<QAction*>("Mnu_DateiOptionen")->trigger(); });
        ok &= grabModal(QStringLiteral("Frm_DUZ_Remote"),
                        out.filePath(QStringLiteral("remote-control.png")),
                        [&] { window.findChild<QAction*>("Mnu_Fernsteuerung")->trigger(); });
        if (argc > 3)
            ok &= grabAssessmentScene(context, simulator, QString::fromLocal8Bit(argv[3]));
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
