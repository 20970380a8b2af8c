#pragma once

#include "platform/lock_holder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

// The program's one serial line to the instrument: 9600 baud, 8N1, no handshake. Ports are
// chosen by number (1..15) as the user knows them; a device path can be opened directly too.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr int FirstNumber = 1;
    static constexpr int LastNumber = 15;

    // Why the last open() or openDevice() failed, so a user can be told what to do about it.
    // InUse: another program holds the device (holder() names it).
    enum class OpenFailure { None, Missing, PermissionDenied, InUse, Other };

    virtual bool open(int number) = 0;
    virtual bool openDevice(const QString& path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual OpenFailure lastOpenFailure() const = 0;
    // Who holds the device when the last open failed with InUse.
    virtual std::optional<LockHolder> holder() const { return std::nullopt; }
    // Opens the last device again after it was lost (unplugged, hung up); true when open.
    virtual bool reopenIfLost() = 0;

    virtual qint64 write(const QByteArray& data) = 0;
    virtual QByteArray readAll() = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual qint64 bytesToWrite() const = 0;
    // Drops everything received and not yet read, in the driver as well as here.
    virtual void discardInput() = 0;

signals:
    void readyRead();
    // The device went away while open; the port has been closed.
    void lost();
};
