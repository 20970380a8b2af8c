#pragma once

#include "cli/cli_main.h"
#include "profile_rows.h"
#include "simulator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using profile_rows::contentOf;

// zadud-cli run in this process against the simulator on a pseudo-terminal, with settings of its
// own, shorter link time-outs and quickened runs. The time-outs leave room for a loaded machine,
// where a spurious retry would change the telegrams a test expects; fault tests, where every
// attempt fails anyway, shorten them further (quickLink()).
struct CliFixture {
    sim::Simulator simulator;
    QTemporaryDir dir;
    QString out;
    QString errors;
    QStringList globalOptions; // after --port, before the command
    // The messages' language unless the arguments name another (a fresh settings store's is
    // German): the tests read the English texts.
    QString language = "en";
    Transceiver::Timing linkTiming{150, 300};

    void quickLink() { linkTiming = {20, 40}; }

    int run(QStringList arguments, bool onPort = true, bool progress = false)
    {
        if (onPort)
            arguments = QStringList{"--port", simulator.devicePath()} + globalOptions + arguments;
        if (!language.isEmpty())
            arguments = QStringList{"--lang", language} + arguments;
        out.clear();
        errors.clear();
        simulator.clearRequests();
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        return runCli(arguments, outStream, errorStream, progress, environment());
    }
    CliEnvironment environment() const
    {
        CliEnvironment environment(dir.filePath("zadud.ini"));
        // A test history of the test's own, so no other test's saves become a previous test.
        environment.localArchive = dir.filePath("history.sqlite");
        environment.linkTiming = linkTiming;
        environment.timerScale = 0.2;
        return environment;
    }
    QStringList lines() const { return out.split('\n', Qt::SkipEmptyParts); }
};
