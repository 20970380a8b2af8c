/*
 * Opens the simulator's side of the serial line, either as a fresh pseudo-terminal pair or as an
 * existing device, and sets it to raw 9600 8N1. Each open first closes whatever was open. Any
 * failure goes through fail(), which records the failing call with the errno text in error_ and
 * closes both descriptors, so a failed open leaves the endpoint closed.
 */
#include "line_endpoint.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

// Raw 9600 8N1: no echo, no line editing, no CR/LF translation, no flow control.
bool makeRaw(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    settings.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    // VMIN 1 with VTIME 0 makes a blocking read return as soon as one byte is present, with no
    // inter-byte timer.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

bool LineEndpoint::fail(const QString& what)
{
    // errno is saved before building the message, since the string calls could change it.
    const int code = errno;
    error_ = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    close();
    return false;
}

bool LineEndpoint::openPseudoTerminal()
{
    close();
    // O_NOCTTY keeps the new terminal from becoming the process's controlling terminal.
    fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        return fail(QStringLiteral("posix_openpt"));
    if (::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0)
        return fail(QStringLiteral("grantpt/unlockpt"));
    char name[128] = {};
    if (::ptsname_r(fd_, name, sizeof name) != 0)
        return fail(QStringLiteral("ptsname"));
    path_ = QString::fromLocal8Bit(name);
    keptSlaveFd_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keptSlaveFd_ < 0)
        return fail(path_);
    // The slave's settings govern both directions of a pseudo-terminal.
    if (!makeRaw(keptSlaveFd_) || !makeNonBlocking(fd_))
        return fail(path_);
    error_.clear();
    return true;
}

bool LineEndpoint::openDevice(const QString& path)
{
    close();
    path_ = path;
    fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 || !makeRaw(fd_))
        return fail(path);
    ::tcflush(fd_, TCIOFLUSH);
    error_.clear();
    return true;
}

void LineEndpoint::close()
{
    if (keptSlaveFd_ >= 0)
        ::close(keptSlaveFd_);
    if (fd_ >= 0)
        ::close(fd_);
    keptSlaveFd_ = -1;
    fd_ = -1;
}

int LineEndpoint::unreadByProgram() const
{
    int count = 0;
    // Bytes the master wrote wait in the slave's input queue until the program reads them, so that
    // count is exact.
    if (keptSlaveFd_ >= 0) // the slave's input queue is shared by all its descriptors
        return ::ioctl(keptSlaveFd_, TIOCINQ, &count) == 0 ? count : 0;
    // On a real device, the program's side cannot be seen; the bytes not yet transmitted from this
    // end are reported instead.
    if (fd_ >= 0)
        return ::ioctl(fd_, TIOCOUTQ, &count) == 0 ? count : 0;
    return 0;
}

} // namespace sim
