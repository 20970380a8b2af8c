#pragma once

#include "platform/serial_port.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <memory>

// Puts a clock on the program's writes: wraps a real port and records when each write was handed
// to it, so tests can check the pacing the program itself produced. With handOverDelayMs set, a
// write reaches the real port only that much later (as when the event loop hands it over late)
// and counts as not yet written until then.
class TimedSerialPort final : public SerialPort {
public:
    struct Write {
        qint64 atNs = 0;
        QByteArray bytes;
        qint64 handedOverNs = 0; // when the real port got it
    };

    explicit TimedSerialPort(std::unique_ptr<SerialPort> inner) : inner_(std::move(inner))
    {
        clock_.start();
        connect(inner_.get(), &SerialPort::readyRead, this, &SerialPort::readyRead);
        connect(inner_.get(), &SerialPort::lost, this, &SerialPort::lost);
    }

    QList<Write> writes;
    int handOverDelayMs = 0;

    bool open(int number) override { return inner_->open(number); }
    bool openDevice(const QString& path) override { return inner_->openDevice(path); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    OpenFailure lastOpenFailure() const override { return inner_->lastOpenFailure(); }
    bool reopenIfLost() override { return inner_->reopenIfLost(); }
    qint64 write(const QByteArray& data) override
    {
        writes.append({clock_.nsecsElapsed(), data, 0});
        if (handOverDelayMs <= 0) {
            writes.last().handedOverNs = writes.last().atNs;
            return inner_->write(data);
        }
        held_ += data.size();
        const qsizetype index = writes.size() - 1;
        QTimer::singleShot(handOverDelayMs, this, [this, index, data] {
            held_ -= data.size();
            writes[index].handedOverNs = clock_.nsecsElapsed();
            inner_->write(data);
        });
        return data.size();
    }
    QByteArray readAll() override { return inner_->readAll(); }
    qint64 bytesAvailable() const override { return inner_->bytesAvailable(); }
    qint64 bytesToWrite() const override { return held_ + inner_->bytesToWrite(); }
    void discardInput() override { inner_->discardInput(); }

private:
    std::unique_ptr<SerialPort> inner_;
    QElapsedTimer clock_;
    qint64 held_ = 0;
};
