/*
 * Builds, for each port number, what a user needs to tell ports apart: the device the directory
 * maps it to, whether that device is there and usable, and the system's description of it. The
 * system's list of serial ports is read once when the survey is made, and the presence check is a
 * function, so tests can replace both. On Windows a device is present when it is in that list;
 * elsewhere the file system is asked, including this user's read and write access.
 */
#include "platform/port_survey.h"

#include "platform/port_directory.h"
#include "platform/serial_port.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QList<SystemPort> listedPorts()
{
    QList<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QStringList words;
        // Manufacturer and description are joined with a space, empty ones dropped and a repeat
        // left out: "FTDI" and "FTDI" give just "FTDI".
        for (const QString& word : {info.manufacturer(), info.description()})
            if (!word.isEmpty() && !words.contains(word))
                words.append(word);
        ports.append({info.systemLocation(), words.join(QLatin1Char(' '))});
    }
    return ports;
}

#ifdef Q_OS_WIN
PortInfo::Presence presenceOn(const QList<SystemPort>& listed, const QString& device)
{
    for (const SystemPort& port : listed)
        if (port.location.endsWith(device, Qt::CaseInsensitive))
            return PortInfo::Presence::Present;
    return PortInfo::Presence::Missing;
}
#else
// A device the user may not read and write is there, but useless until the permission is given.
PortInfo::Presence fileSystemPresence(const QString& device)
{
    if (!QFileInfo::exists(device))
        return PortInfo::Presence::Missing;
    // Both reading and writing are asked for; a device open to only one of them counts as no
    // permission.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0
               ? PortInfo::Presence::Present
               : PortInfo::Presence::NoPermission;
}
#endif

} // namespace

PortSurvey::PortSurvey() : systemPorts_(listedPorts())
{
#ifdef Q_OS_WIN
    // The lambda captures its own copy of the list, so the probe does not refer back to this
    // object.
    probe_ = [listed = systemPorts_](const QString& device) { return presenceOn(listed, device); };
#else
    probe_ = fileSystemPresence;
#endif
}

PortSurvey::PortSurvey(QList<SystemPort> systemPorts, Probe probe)
    : systemPorts_(std::move(systemPorts)), probe_(std::move(probe))
{
}

PortInfo PortSurvey::describe(const PortDirectory& directory, int number) const
{
    PortInfo info;
    info.number = number;
    info.name = PortDirectory::keyFor(number);
    info.device = directory.devicePath(number);
    info.presence = probe_(info.device);
    // A link (e.g. /dev/serial/by-id/...) is described by the device it points at.
    const QString canonical = QFileInfo(info.device).canonicalFilePath();
    for (const SystemPort& port : systemPorts_)
        if (port.location == info.device || (!canonical.isEmpty() && port.location == canonical))
            info.description = port.description;
    // Given only when no listed port matched and the canonical path lies below /dev/pts/.
    if (info.description.isEmpty() && canonical.startsWith(QLatin1String("/dev/pts/")))
        info.description = QStringLiteral("pseudo-terminal");
    return info;
}

QList<PortInfo> PortSurvey::survey(const PortDirectory& directory) const
{
    QList<PortInfo> ports;
    for (int number = SerialPort::FirstNumber; number <= SerialPort::LastNumber; ++number)
        ports.append(describe(directory, number));
    return ports;
}

QString PortSurvey::presenceWord(PortInfo::Presence presence)
{
    switch (presence) {
    case PortInfo::Presence::Present: return QStringLiteral("present");
    case PortInfo::Presence::NoPermission: return QStringLiteral("no-permission");
    case PortInfo::Presence::Missing: break;
    }
    // Missing leaves the switch and shares this return, which also covers any value outside the
    // enumerators.
    return QStringLiteral("missing");
}

QString PortSurvey::owningGroup(const QString& device)
{
#ifdef Q_OS_WIN
    Q_UNUSED(device);
    return {};
#else
    struct stat status {};
    if (::stat(QFile::encodeName(device).constData(), &status) != 0)
        return {};
    // No group entry may exist for the id; the answer is then empty.
    const group* owner = ::getgrgid(status.st_gid);
    return owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
#endif
}
