#include "cli/cli_main.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const bool terminal = isatty(fileno(stderr)) != 0;
    return runCli(app.arguments().mid(1), out, errors, terminal);
}
