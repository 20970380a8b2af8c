/*
 * The same self-pipe scheme, but only one watch can be active: a second one, made while the global
 * write fd is set, stays inert and isWatching() reports false. The handler writes one byte; the
 * notifier calls drain, which empties the pipe and emits interrupted(). The previous SIGINT action
 * sits in one file-level global and is restored by the destructor of the active watch.
 */
#include "cli/interrupt_watch.h"

#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The one value a signal handler may reach: where it writes. Only one watch is active at a time.
volatile sig_atomic_t interruptWriteFd = -1;
struct sigaction previousAction {};

extern "C" void onInterrupt(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (interruptWriteFd >= 0) [[maybe_unused]]
        const ssize_t n = ::write(interruptWriteFd, &byte, 1);
    errno = savedErrno;
}

} // namespace

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent)
{
    int fds[2];
    // pipe2 makes both ends close-on-exec and non-blocking in one call. An early return leaves
    // notifier_ null, so the destructor does nothing.
    if (interruptWriteFd >= 0 || ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readFd_ = fds[0];
    interruptWriteFd = fds[1];
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousAction);
    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &InterruptWatch::drain);
}

InterruptWatch::~InterruptWatch()
{
    if (!notifier_)
        return;
    // The old action comes back before the write fd is cleared and closed, so the handler never
    // runs against a closed descriptor.
    sigaction(SIGINT, &previousAction, nullptr);
    notifier_.reset();
    const int writeFd = interruptWriteFd;
    interruptWriteFd = -1;
    ::close(writeFd);
    ::close(readFd_);
}

void InterruptWatch::drain()
{
    char bytes[16];
    bool any = false;
    while (::read(readFd_, bytes, sizeof bytes) > 0)
        any = true;
    if (!any)
        return;
    // count_ grows by one per drain, however many bytes were waiting, so presses drained together
    // count once.
    ++count_;
    emit interrupted();
}
