#pragma once

#include <QString>

namespace sim {

class Simulator;

struct CommandResult {
    bool ok = true;
    bool quit = false;
    QString reply; // lines to show, may be empty
};

// One line of the simulator's control interface ("resistance 0.001675", "fault silent on",
// "word 21 500", "status", "quit", ...), applied to the simulator. Unknown commands and bad
// arguments change nothing and say why.
CommandResult runCommand(Simulator& simulator, const QString& line);

// The command summary that "help" shows.
QString commandHelp();

} // namespace sim
