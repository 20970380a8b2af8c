// vozaze-sim: the VO-ZAze micro-ohmmeter on a pseudo-terminal (or a real serial port), with a
// control interface on standard input. See README.md.

#include "control_commands.h"
#include "control_console.h"
#include "simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

namespace {

// Options that match a control command are applied through it, so both accept the same input.
struct CommandOption {
    const char* name;
    const char* command;
    const char* description;
    const char* valueName;
};

// Each entry becomes a --name option taking one value and, when it is given, the control command
// "command value". Example: --latency 50 runs "latency 50".
constexpr CommandOption CommandOptions[] = {
    {"resistance", "resistance", "Test object resistance in ohm.", "ohm"},
    {"firmware", "firmware", "Firmware number (412 = 4.12); default 552, a current one.", "n"},
    {"model", "model", "Instrument model: 200 or 600 (A).", "amps"},
    {"latency", "latency", "Delay before each answer starts.", "ms"},
    {"loader-after", "loader-after", "Power on into the boot loader this long after start.", "ms"},
    {"erase-ms", "erase-ms", "How long the boot loader erases the flash.", "ms"},
};

constexpr int DefaultFirmware = 552;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vozaze-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("VO-ZAze instrument simulator. Prints the device path, then takes control "
                       "commands on standard input (help lists them)."));
    parser.addHelpOption();
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Make a symbolic link to the device."),
                                  QStringLiteral("path"));
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("Serve this serial port (9600 8N1) instead "
                                                   "of a pseudo-terminal."),
                                    QStringLiteral("path"));
    const QCommandLineOption paced(QStringLiteral("paced"),
                                   QStringLiteral("Pace answers at 9600 baud."));
    parser.addOptions({link, device, paced});
    // Every table option is added with a value name, so each takes exactly one argument.
    for (const CommandOption& option : CommandOptions)
        parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.description),
                          QString::fromLatin1(option.valueName)});
    // process prints help and exits on --help, and exits with an error on an unknown option.
    parser.process(app);

    sim::Simulator simulator;
    // Started by hand, the instrument has a current firmware, so the program's link test connects.
    simulator.instrument().setFirmware(DefaultFirmware);
    // The options are applied in table order after the default firmware, so --firmware overrides
    // it. The first rejected command prints the option and the command's reply and exits with
    // status 2, which is kept apart from status 1 for a line that cannot be opened.
    for (const CommandOption& option : CommandOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        const auto result = sim::runCommand(simulator, QString::fromLatin1(option.command) +
                                                           QLatin1Char(' ') + parser.value(name));
        if (!result.ok) {
            std::fprintf(stderr, "--%s: %s\n", option.name, qPrintable(result.reply));
            return 2;
        }
    }
    // Pacing is set before the line opens, so even the first answer is paced.
    simulator.setPaced(parser.isSet(paced));

    // --device takes precedence over --link. Without --link the value is empty, and start then
    // makes no symbolic link.
    const bool opened = parser.isSet(device) ? simulator.openDevice(parser.value(device))
                                             : simulator.start(parser.value(link));
    if (!opened) {
        std::fprintf(stderr, "vozaze-sim: %s\n", qPrintable(simulator.errorString()));
        return 1;
    }
    // The device path is printed before the console starts reading commands.
    sim::printLine(simulator.devicePath());

    // The console reads control commands from standard input; its quit request ends the event
    // loop, and main returns the loop's exit code.
    sim::ControlConsole console(simulator, STDIN_FILENO);
    QObject::connect(&console, &sim::ControlConsole::quitRequested, &app, &QCoreApplication::quit);
    return app.exec();
}
