/*
 * Finds which program holds a lock file, either a profile's or a serial device's UUCP-style one,
 * and words that for the user. lockFileHolder reads the process, host and program through
 * QLockFile and, on Unix, drops a local holder whose process no longer exists. portLockHolder
 * works out where the port's lock file would be and hands the first one that exists to
 * lockFileHolder.
 */
#include "platform/lock_holder.h"

#include "platform/text_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

QString LockHolder::describe(int language) const
{
    const TextCatalogue tr(language, "LockHolder");
    // The host is named only when it is set and differs from this machine's name, so a local lock
    // reads as just program and process.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return tr("%1, process %2 on %3").arg(program).arg(process).arg(host);
    return tr("%1, process %2").arg(program).arg(process);
}

std::optional<LockHolder> lockFileHolder(const QString& lockPath)
{
    LockHolder holder;
    // A missing file, or one QLockFile cannot read holder details from, gives no holder.
    if (!QFileInfo::exists(lockPath) ||
        !QLockFile(lockPath).getLockInfo(&holder.process, &holder.host, &holder.program))
        return std::nullopt;
#ifdef Q_OS_UNIX
    // An empty host counts as this machine; another host's process cannot be checked from here, so
    // its lock is kept.
    const bool local = holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
    // Signal 0 sends nothing and only tests the process. Only ESRCH, no such process, makes the
    // lock stale; any other failure, such as EPERM for another user's process, keeps the holder.
    if (local && holder.process > 0 && ::kill(pid_t(holder.process), 0) != 0 && errno == ESRCH)
        return std::nullopt;
#endif
    return holder;
}

std::optional<LockHolder> portLockHolder(const QString& device)
{
#ifdef Q_OS_UNIX
    // Where and under which name QSerialPort keeps its lock: the device's name below /dev with
    // "/" made "_", after "LCK..", in the first of these folders that has it.
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    // Example: "/dev/ttyUSB0" becomes "ttyUSB0", looked for as "/var/lock/LCK..ttyUSB0" and so on;
    // "/dev/usb/tty1" becomes "usb_tty1".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    static const QStringList folders = {QStringLiteral("/var/lock"),
                                        QStringLiteral("/etc/locks"),
                                        QStringLiteral("/var/spool/locks"),
                                        QStringLiteral("/var/spool/uucp"),
                                        QStringLiteral("/tmp"),
                                        QStringLiteral("/var/tmp"),
                                        QStringLiteral("/var/lock/lockdev"),
                                        QStringLiteral("/run/lock"),
                                        QDir::tempPath()};
    for (const QString& folder : folders) {
        const QString path = folder + QStringLiteral("/LCK..") + name;
        // Only the first folder that has the file is asked, even when its lock turns out stale.
        if (QFileInfo::exists(path))
            return lockFileHolder(path);
    }
#else
    Q_UNUSED(device);
#endif
    return std::nullopt;
}
