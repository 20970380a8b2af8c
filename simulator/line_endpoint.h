#pragma once

#include <QString>

namespace sim {

// The simulator's end of the serial line, as plain file descriptors: the master side of a
// pseudo-terminal (with a slave descriptor kept open so that the program closing its port does
// not hang up the master), or a real serial device at 9600 baud, 8N1.
class LineEndpoint {
public:
    LineEndpoint() = default;
    LineEndpoint(const LineEndpoint&) = delete;
    LineEndpoint& operator=(const LineEndpoint&) = delete;
    ~LineEndpoint() { close(); }

    bool openPseudoTerminal();
    bool openDevice(const QString& path);
    void close();

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }               // read and write here
    QString devicePath() const { return path_; } // what the program opens
    QString errorString() const { return error_; }

    // Characters written that the program has not read yet; 0 when that cannot be told.
    int unreadByProgram() const;

private:
    bool fail(const QString& what);

    int fd_ = -1;
    int keptSlaveFd_ = -1;
    QString path_;
    QString error_;
};

} // namespace sim
