#pragma once

#include "platform/serial_port.h"

#include <QElapsedTimer>
#include <QList>

#include <memory>

// Puts a clock on the program's writes: wraps a real port and records when each write was handed
// to it, so tests can check the pacing the program itself produced.
class TimedSerialPort final : public SerialPort {
public:
    struct Write {
        qint64 atNs = 0;
        QByteArray bytes;
    };

    explicit TimedSerialPort(std::unique_ptr<SerialPort> inner) : inner_(std::move(inner))
    {
        clock_.start();
        connect(inner_.get(), &SerialPort::readyRead, this, &SerialPort::readyRead);
        connect(inner_.get(), &SerialPort::lost, this, &SerialPort::lost);
    }

    QList<Write> writes;

    bool open(int number) override { return inner_->open(number); }
    bool openDevice(const QString& path) override { return inner_->openDevice(path); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    OpenFailure lastOpenFailure() const override { return inner_->lastOpenFailure(); }
    bool reopenIfLost() override { return inner_->reopenIfLost(); }
    qint64 write(const QByteArray& data) override
    {
        writes.append({clock_.nsecsElapsed(), data});
        return inner_->write(data);
    }
    QByteArray readAll() override { return inner_->readAll(); }
    qint64 bytesAvailable() const override { return inner_->bytesAvailable(); }
    qint64 bytesToWrite() const override { return inner_->bytesToWrite(); }
    void discardInput() override { inner_->discardInput(); }

private:
    std::unique_ptr<SerialPort> inner_;
    QElapsedTimer clock_;
};
