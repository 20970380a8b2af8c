#pragma once

#include "platform/serial_port.h"

#include <QList>
#include <QMap>
#include <QSet>

// A serial port that exists only for the numbers a test names and records what is written.
// Numbers in `denied` exist but refuse to open for lack of permission; numbers in `held` are
// held by another program.
class FakeSerialPort final : public SerialPort {
public:
    QSet<int> available;
    QSet<int> denied;
    QMap<int, LockHolder> held;
    QList<int> openAttempts;
    QByteArray written;
    int openNumber = 0;
    OpenFailure failure = OpenFailure::None;

    bool open(int number) override
    {
        openAttempts.append(number);
        openNumber = available.contains(number) ? number : 0;
        failure = openNumber != 0           ? OpenFailure::None
                  : denied.contains(number) ? OpenFailure::PermissionDenied
                  : held.contains(number)   ? OpenFailure::InUse
                                            : OpenFailure::Missing;
        lastHolder =
            failure == OpenFailure::InUse ? std::optional(held.value(number)) : std::nullopt;
        return openNumber != 0;
    }
    OpenFailure lastOpenFailure() const override { return failure; }
    std::optional<LockHolder> holder() const override { return lastHolder; }
    std::optional<LockHolder> lastHolder;
    bool openDevice(const QString&) override { return false; }
    void close() override { openNumber = 0; }
    bool isOpen() const override { return openNumber != 0; }
    bool reopenIfLost() override { return isOpen(); }
    qint64 write(const QByteArray& data) override
    {
        written += data;
        return data.size();
    }
    QByteArray readAll() override { return {}; }
    qint64 bytesAvailable() const override { return 0; }
    qint64 bytesToWrite() const override { return 0; }
    void discardInput() override {}
};
