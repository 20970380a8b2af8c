#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// zadud-cli as a function: arguments without the program name; output and errors go to the
// given streams. Returns the exit status. Runs inside an existing QCoreApplication.
// settingsFile: the program's own settings store when empty, else this INI file (tests).
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& errors, bool showProgress,
           const QString& settingsFile = {});
