#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>

class QEventLoop;

// The program's end of the line in tests: a plain descriptor on the device path, raw, with the
// bytes it receives collected by a socket notifier in the test's event loop.
class PtyClient {
public:
    explicit PtyClient(const QString& path);
    // Takes over an open descriptor, for example the master side of a test's own pty.
    explicit PtyClient(int adoptedFd);
    ~PtyClient();
    bool isOpen() const { return fd_ >= 0; }

    void send(QByteArrayView bytes) const;
    // Waits in a nested event loop until count bytes have arrived, the line hung up or the time
    // is over; true when the bytes are there.
    bool waitForBytes(qsizetype count, int timeoutMs = 2000);
    // Blocks (in poll, not spinning) until count more bytes are readable, and takes exactly
    // those: used inside a writer's signal to see what one write delivered.
    QByteArray readExactly(qsizetype count, int timeoutMs = 2000);
    bool waitForHangUp(int timeoutMs = 2000);
    // Whether the line reports a hang-up now, without waiting.
    bool sawHangUp() const;

    QByteArray received() const { return received_; }
    void clearReceived() { received_.clear(); }

private:
    void watch();
    void collect();
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);

    int fd_ = -1;
    bool hungUp_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray received_;
    QEventLoop* waiting_ = nullptr;
    std::function<bool()> until_;
};
