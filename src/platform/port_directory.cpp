/*
 * Turns a port number into a device path: a path stored in the settings wins, else the system's
 * default for that number.
 */
#include "platform/port_directory.h"

#include "platform/settings_store.h"

QString PortDirectory::keyFor(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

QString PortDirectory::defaultDevicePath(int number)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    // Built-in ports first, then USB adapters, then USB modems (CDC-ACM), as they usually appear.
    if (number >= 1 && number <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(number - 1);
    // Example: 6 gives /dev/ttyUSB1 and 14 gives /dev/ttyACM1; a number outside 1 to 15 gives an
    // empty path.
    if (number >= 5 && number <= 12)
        return QStringLiteral("/dev/ttyUSB%1").arg(number - 5);
    if (number >= 13 && number <= 15)
        return QStringLiteral("/dev/ttyACM%1").arg(number - 13);
    return {};
#endif
}

QString PortDirectory::devicePath(int number) const
{
    const QString stored = settings_.get(QString::fromLatin1(Section), keyFor(number));
    // An empty stored value counts as unset, so it falls back to the default rather than pointing
    // the number at no device.
    return stored.isEmpty() ? defaultDevicePath(number) : stored;
}
