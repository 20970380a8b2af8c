#pragma once

#include <QStringList>

// Whether the command line asks for a command that draws pages (print-pdf): zadud-cli then runs
// in a QGuiApplication on the offscreen platform, which needs no display; every other command
// runs in a plain QCoreApplication.
bool needsGuiApplication(const QStringList& arguments);
