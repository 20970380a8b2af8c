#include "platform/clock.h"
#include "platform/qt_prompter.h"
#include "context/app_context.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The settings carry the executable's name, so a renamed copy keeps settings of its own.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QCoreApplication::setApplicationName(name);
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("zadud"));

    QtPrompter prompter;
    SystemClock clock;
    AppContext context(SettingsStore(name), prompter, clock);
    MainWindow window(context);
    window.startUp();
    window.show();
    return app.exec();
}
