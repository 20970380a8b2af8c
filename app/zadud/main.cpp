#include "context/app_context.h"
#include "context/program_version.h"
#include "platform/clock.h"
#include "platform/qt_prompter.h"
#include "shell/history_feed.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before any window system is needed, so it works on a bare console too.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", qPrintable(programVersion()));
            return 0;
        }
    QApplication app(argc, argv);
    // The settings carry the executable's name, so a renamed copy keeps settings of its own.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCoreApplication::setApplicationName(name);
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("zadud"));

    QtPrompter prompter;
    SystemClock clock;
    AppContext context(SettingsStore(name), prompter, clock);
    HistoryFeed history(context, ArchiveAddress::defaultLocalPath());
    MainWindow window(context);
    window.startUp();
    window.show();
    return app.exec();
}
