#pragma once

#include "cli/cli_environment.h"

#include <QString>
#include <QStringList>

class QTextStream;

// zadud-cli as a function: arguments without the program name; output and errors go to the
// given streams. Returns the exit status. Runs inside an existing QCoreApplication.
// The environment names the settings file and the timing (tests).
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& errors, bool showProgress,
           const CliEnvironment& environment = {});
