#pragma once

#include "platform/language.h"

#include <QString>

#include <optional>

// The program that holds a lock file: a serial device's (the UUCP-style "LCK.." file that
// QSerialPort and most Unix serial programs create while a port is open) or a profile's.
struct LockHolder {
    QString program;
    qint64 process = 0;
    QString host;

    // "zadud, process 9886" (with " on HOST" when it is another machine's lock).
    QString describe(int language = language::English) const;
};

// The live holder of the lock file at `lockPath`, or nothing when there is none or its process
// is gone (a stale lock, which QLockFile takes over).
std::optional<LockHolder> lockFileHolder(const QString& lockPath);

// The live holder of the serial device `device`.
std::optional<LockHolder> portLockHolder(const QString& device);
