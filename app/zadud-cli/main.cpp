/*
 * Starts the command-line tool: it builds the arguments as strings to ask needsGuiApplication
 * whether an offscreen QGuiApplication is required, otherwise makes a QCoreApplication. It then
 * hands the arguments after the program name, both output streams and whether stderr is a terminal
 * to runCli, whose result is the exit code.
 */
#include "cli/cli_main.h"
#include "cli/print_commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Drawing a PDF needs fonts, hence a QGuiApplication; offscreen, it needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (needsGuiApplication(arguments)) {
        // Set before the application object exists, because Qt picks its platform plugin while
        // constructing QGuiApplication.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const bool terminal = isatty(fileno(stderr)) != 0;
    return runCli(app->arguments().mid(1), out, errors, terminal);
}
