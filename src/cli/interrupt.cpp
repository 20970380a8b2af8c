/*
 * On POSIX, Ctrl+C is turned into an event-loop signal through a self-pipe. The constructor makes
 * a non-blocking pipe, publishes its write end in a global for the handler, and saves both the
 * previous SIGINT action and the previous write end; the destructor restores both, so nested
 * watches unwind in reverse order. A QSocketNotifier on the read end calls drain, which empties
 * the pipe, counts the bytes, sets the flag and emits interrupted(). Without POSIX, no handler is
 * installed and isInterrupted stays false.
 */
#include "cli/interrupt.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The handler can reach nothing but a global; it holds only the pipe's write end.
volatile sig_atomic_t interruptPipeWriteEnd = -1;

void onInterrupt(int)
{
    // write may change errno, and the interrupted code could then see a value it never set;
    // restoring it hides the handler.
    const int saved = errno;
    const char byte = 1;
    if (interruptPipeWriteEnd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(interruptPipeWriteEnd, &byte, 1);
    }
    errno = saved;
}
} // namespace

struct InterruptWatch::Saved {
    struct sigaction action {};
};

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent)
{
    // If the pipe cannot be made, the watch stays inert: pipe_ stays -1, no handler is installed,
    // and drain returns at once.
    if (::pipe(pipe_) != 0)
        return;
    // O_NONBLOCK keeps a full pipe from blocking the handler and lets drain's read loop end when
    // the pipe is empty. FD_CLOEXEC keeps both ends out of executed programs.
    for (int fd : pipe_) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InterruptWatch::drain);
    previousWriteEnd_ = interruptPipeWriteEnd;
    // The write end is published before sigaction installs the handler, so the handler never
    // writes to an older pipe.
    interruptPipeWriteEnd = pipe_[1];
    saved_ = new Saved;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by SIGINT are restarted instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &saved_->action);
}

InterruptWatch::~InterruptWatch()
{
    if (saved_) {
        ::sigaction(SIGINT, &saved_->action, nullptr);
        interruptPipeWriteEnd = previousWriteEnd_;
        delete saved_;
    }
    delete notifier_;
    for (int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

bool InterruptWatch::isInterrupted()
{
    drain();
    return interrupted_;
}

void InterruptWatch::drain()
{
    if (pipe_[0] < 0)
        return;
    char bytes[16];
    int received = 0;
    // This reads until the pipe is empty. Two presses before a drain give received 2, so count_
    // grows by 2 but interrupted() is emitted once.
    for (ssize_t n = 0; (n = ::read(pipe_[0], bytes, sizeof bytes)) > 0;)
        received += int(n);
    if (received == 0)
        return;
    count_ += received;
    interrupted_ = true;
    emit interrupted();
}

#else

// Without POSIX signals Ctrl+C keeps its usual effect.
struct InterruptWatch::Saved {};

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent) {}
InterruptWatch::~InterruptWatch() = default;
bool InterruptWatch::isInterrupted()
{
    return interrupted_;
}
void InterruptWatch::drain() {}

#endif
