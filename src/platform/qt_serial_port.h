#pragma once

#include "platform/serial_port.h"

#include <QSerialPort>

class PortDirectory;

// The serial line on a real port (or a pseudo-terminal) through QSerialPort.
//
// When the other end hangs up, QSerialPort keeps the port open and reports read errors many
// thousands of times a second. Any read or resource error therefore counts as a lost device: the
// port is closed from the event loop (not inside the error signal), lost() is emitted, and the
// next exchange may reopen it with reopenIfLost().
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(const PortDirectory& directory, QObject* parent = nullptr);

    bool open(int number) override;
    bool openDevice(const QString& path) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    OpenFailure lastOpenFailure() const override { return openFailure_; }
    std::optional<LockHolder> holder() const override { return holder_; }
    bool reopenIfLost() override;

    qint64 write(const QByteArray& data) override;
    QByteArray readAll() override;
    qint64 bytesAvailable() const override { return port_.bytesAvailable(); }
    qint64 bytesToWrite() const override { return port_.bytesToWrite(); }
    void discardInput() override;

    // What a person needs to know about the last failure to open, e.g. "Permission denied".
    QString lastError() const { return lastError_; }

    static constexpr qint64 ReadBufferCap = 4096;

private:
    void onError(QSerialPort::SerialPortError error);
    void dropLostDevice();

    const PortDirectory& directory_;
    QSerialPort port_;
    QString device_;
    QString lastError_;
    OpenFailure openFailure_ = OpenFailure::None;
    std::optional<LockHolder> holder_;
    bool lost_ = false;
    bool closePending_ = false;
};
