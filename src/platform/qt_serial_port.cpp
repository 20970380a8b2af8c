/*
 * Drives one QSerialPort at a fixed 9600 baud, 8N1, with no flow control, opened by port number
 * through PortDirectory or directly by device path. A failed open is classified into an
 * OpenFailure and, where one is found, names the program holding the lock. Read, resource and
 * write errors go through dropLostDevice, which closes the port later from the event loop and
 * emits lost(). reopenIfLost then opens the remembered device again; device_, lost_ and
 * closePending_ carry this state between those calls.
 */
#include "platform/qt_serial_port.h"

#include "platform/low_latency.h"
#include "platform/port_directory.h"
#include "platform/port_survey.h"

// QSerialPort reports a port locked by another program as a permission error too; only a device
// this user may not read and write is a matter of permission.
static SerialPort::OpenFailure failureOf(QSerialPort::SerialPortError error, const QString& path)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return SerialPort::OpenFailure::Missing;
    case QSerialPort::PermissionError:
        // A fresh survey of the path decides: only NoPermission counts as denied, anything else
        // reported as a permission error becomes Other.
        return PortSurvey().presenceOf(path) == PortInfo::Presence::NoPermission
                   ? SerialPort::OpenFailure::PermissionDenied
                   : SerialPort::OpenFailure::Other;
    default: return SerialPort::OpenFailure::Other;
    }
}

QtSerialPort::QtSerialPort(const PortDirectory& directory, QObject* parent)
    : SerialPort(parent), directory_(directory)
{
    // Incoming data is relayed unchanged as the base class's readyRead signal.
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

bool QtSerialPort::open(int number)
{
    const QString device = directory_.devicePath(number);
    // An empty path means the number has no device. The old port is still closed, so a failure is
    // never reported while a previous device stays open.
    if (device.isEmpty()) {
        close();
        lastError_ = QStringLiteral("no device for port %1").arg(number);
        openFailure_ = OpenFailure::Missing;
        return false;
    }
    return openDevice(device);
}

bool QtSerialPort::openDevice(const QString& path)
{
    // lost_ is cleared so that a failed open here is not retried by reopenIfLost; only
    // reopenIfLost sets it back.
    close();
    device_ = path;
    lost_ = false;
    port_.setPortName(path);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // Caps QSerialPort's internal buffer at ReadBufferCap (4096) bytes.
    port_.setReadBufferSize(ReadBufferCap);
    // Cleared first so that a holder from an earlier failure is never reported for this one.
    holder_.reset();
    if (!port_.open(QIODevice::ReadWrite)) {
        lastError_ = port_.errorString();
        openFailure_ = failureOf(port_.error(), path);
        // QSerialPort calls a port that another program holds a permission error ("while
        // locking the device"): name the holder instead.
        if (port_.error() == QSerialPort::PermissionError)
            holder_ = portLockHolder(path);
        // A found holder overrides the classification from failureOf and replaces Qt's message
        // with the holder's description.
        if (holder_) {
            openFailure_ = OpenFailure::InUse;
            lastError_ = QStringLiteral("in use by %1").arg(holder_->describe());
        }
        // The error is cleared so it does not linger in port_.error() after the failed open.
        port_.clearError();
        return false;
    }
    lastError_.clear();
    openFailure_ = OpenFailure::None;
    // The native handle exists only once the open has succeeded.
    requestLowLatency(port_.handle());
    return true;
}

void QtSerialPort::close()
{
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

bool QtSerialPort::reopenIfLost()
{
    if (port_.isOpen())
        return true;
    // Only a port closed by dropLostDevice has lost_ set; a port closed by close() or a failed
    // openDevice is not reopened here.
    if (!lost_ || device_.isEmpty())
        return false;
    // Copied so that openDevice does not get a reference to the member it assigns.
    const QString device = device_;
    if (!openDevice(device)) {
        // openDevice cleared lost_, so it is set again to keep the retry possible.
        lost_ = true; // try again on the next exchange
        return false;
    }
    return true;
}

qint64 QtSerialPort::write(const QByteArray& data)
{
    // -1 matches QIODevice's result for a failed write.
    if (!port_.isOpen())
        return -1;
    return port_.write(data);
}

QByteArray QtSerialPort::readAll()
{
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

void QtSerialPort::discardInput()
{
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::WriteError: dropLostDevice(); break;
    default: break;
    }
}

void QtSerialPort::dropLostDevice()
{
    // A hung-up device reports errors many times a second; closePending_ lets just one queued
    // close be scheduled until it has run.
    if (closePending_ || !port_.isOpen())
        return;
    closePending_ = true;
    // Closing inside the error signal re-enters QSerialPort; leave it to the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            closePending_ = false;
            // The port may have been closed, or reopened and closed, before the queued call runs.
            if (!port_.isOpen())
                return;
            // Read before close(), which clears the port's error.
            lastError_ = port_.errorString();
            close();
            lost_ = true;
            emit lost();
        },
        Qt::QueuedConnection);
}
