/*
 * Gives a test the program's side of a serial line: it opens the simulator's device path raw and
 * non-blocking, or adopts a descriptor the test already holds. A QSocketNotifier calls collect()
 * whenever bytes are readable and appends them to received_. waitUntil() runs a nested event loop,
 * which collect() quits as soon as the current predicate holds. readExactly() instead reads the
 * descriptor directly with poll and never touches received_.
 */
#include "pty_client.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyClient::PtyClient(const QString& path)
{
    fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // On failure fd_ stays negative and no notifier is made, so isOpen() reports false.
    if (fd_ < 0)
        return;
    // Raw mode keeps the terminal driver from translating or buffering the CR LF framing the tests
    // compare byte for byte.
    termios settings{};
    ::tcgetattr(fd_, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(fd_, TCSANOW, &settings);
    watch();
}

PtyClient::PtyClient(int adoptedFd) : fd_(adoptedFd)
{
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    watch();
}

void PtyClient::watch()
{
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { collect(); });
}

PtyClient::~PtyClient()
{
    // The notifier is destroyed before its descriptor is closed, so it never watches a closed
    // descriptor.
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

void PtyClient::send(QByteArrayView bytes) const
{
    if (::write(fd_, bytes.data(), size_t(bytes.size())) != bytes.size())
        qWarning("PtyClient: short write");
}

void PtyClient::collect()
{
    char buffer[256];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
        received_.append(buffer, n);
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        hungUp_ = true;
        notifier_->setEnabled(false);
    }
    // until_ is consulted only while a waitUntil() loop is running, so bytes that arrive outside a
    // wait are just collected.
    if (waiting_ && until_())
        waiting_->quit();
}

bool PtyClient::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Returning early avoids starting a loop that nothing would quit until the timeout.
    if (done())
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    waiting_ = &loop;
    until_ = done;
    loop.exec();
    waiting_ = nullptr;
    // The predicate is checked again instead of trusting how the loop ended, since the timer and
    // collect() both end it through quit().
    return done();
}

bool PtyClient::waitForBytes(qsizetype count, int timeoutMs)
{
    // A hang-up ends the wait early, but the result still depends only on whether count bytes
    // arrived.
    waitUntil([&] { return received_.size() >= count || hungUp_; }, timeoutMs);
    return received_.size() >= count;
}

bool PtyClient::waitForHangUp(int timeoutMs)
{
    return waitUntil([&] { return hungUp_; }, timeoutMs);
}

bool PtyClient::sawHangUp() const
{
    pollfd probe{fd_, POLLIN, 0};
    return ::poll(&probe, 1, 0) == 1 && (probe.revents & POLLHUP);
}

QByteArray PtyClient::readExactly(qsizetype count, int timeoutMs)
{
    QByteArray bytes;
    const QDeadlineTimer deadline(timeoutMs);
    while (bytes.size() < count && !deadline.hasExpired()) {
        pollfd probe{fd_, POLLIN, 0};
        if (::poll(&probe, 1, int(deadline.remainingTime())) <= 0)
            break;
        char buffer[256];
        // Each read asks for no more than is still missing (capped at the buffer), so bytes beyond
        // count stay unread for later.
        const ssize_t n = ::read(fd_, buffer, size_t(qMin<qsizetype>(count - bytes.size(), 256)));
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}
