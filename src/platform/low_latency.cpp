/*
 * On Linux, reads the port's driver settings, adds the low-latency flag and writes them back;
 * elsewhere does nothing.
 */
#include "platform/low_latency.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

void requestLowLatency(long long nativeHandle)
{
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(nativeHandle);
    serial_struct serial{};
    if (fd < 0 || ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags |= ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
#else
    Q_UNUSED(nativeHandle);
#endif
}
