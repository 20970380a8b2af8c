#pragma once

#include <QList>
#include <QString>

#include <functional>

class PortDirectory;

// What a port number stands for on this system, so a user can tell the ports apart.
struct PortInfo {
    enum class Presence { Present, Missing, NoPermission };

    int number = 0;
    QString name;   // "COM5"
    QString device; // "/dev/ttyUSB0", or the device the settings point the number at
    Presence presence = Presence::Missing;
    QString description; // what the system calls the device, e.g. "FTDI FT232R USB UART"
};

// A serial device as the system lists it.
struct SystemPort {
    QString location; // "/dev/ttyUSB0" or "COM5"
    QString description;
};

// Looks at the fifteen port numbers: their devices, whether each is there and usable by this
// user, and the system's description. Tests hand in the system's list and the presence check.
class PortSurvey {
public:
    using Probe = std::function<PortInfo::Presence(const QString& device)>;

    // The running system.
    PortSurvey();
    PortSurvey(QList<SystemPort> systemPorts, Probe probe);

    QList<PortInfo> survey(const PortDirectory& directory) const;
    PortInfo describe(const PortDirectory& directory, int number) const;
    // Whether a device is there and usable by this user.
    PortInfo::Presence presenceOf(const QString& device) const { return probe_(device); }

    // "present", "missing" or "no-permission", as scripts read it.
    static QString presenceWord(PortInfo::Presence presence);
    // The group that owns the device (e.g. "dialout"); empty when it cannot be told.
    static QString owningGroup(const QString& device);

private:
    QList<SystemPort> systemPorts_;
    Probe probe_;
};
