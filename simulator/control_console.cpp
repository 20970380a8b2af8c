/*
 * Connects a descriptor to the command interpreter with no thread: the socket notifier calls
 * readInput whenever the descriptor is readable. readInput collects the bytes in pending_, cuts
 * out each complete newline-terminated line, and runs it through runCommand. It prints any reply
 * with printLine. A quit reply disables the notifier and emits quitRequested, while end of input
 * or a hard read error only disables the notifier.
 */
#include "control_console.h"

#include "control_commands.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace sim {

namespace {

constexpr qsizetype LongestCommand = 4096; // a longer line is not a command: drop it

} // namespace

void printLine(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

ControlConsole::ControlConsole(Simulator& simulator, int inputFd, QObject* parent)
    : QObject(parent), simulator_(simulator), inputFd_(inputFd),
      notifier_(inputFd, QSocketNotifier::Read)
{
    connect(&notifier_, &QSocketNotifier::activated, this, &ControlConsole::readInput);
}

void ControlConsole::readInput()
{
    char buffer[1024];
    const ssize_t n = ::read(inputFd_, buffer, sizeof buffer);
    // EAGAIN and EINTR are passing conditions, so reading stays enabled and waits for the next
    // activation.
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        notifier_.setEnabled(false);
        return;
    }
    pending_.append(buffer, n);
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
        const CommandResult result = runCommand(simulator_, line);
        if (!result.reply.isEmpty())
            printLine(result.reply);
        if (result.quit) {
            notifier_.setEnabled(false);
            emit quitRequested();
            return;
        }
    }
    // Only an unterminated tail is left here, and past LongestCommand bytes it is discarded so
    // pending_ cannot grow without bound.
    if (pending_.size() > LongestCommand)
        pending_.clear();
}

} // namespace sim
