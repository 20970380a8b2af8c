#pragma once

#include "simulator.h"

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// Whether the simulator has read nothing from the line since it had read `before` bytes. A probe
// character written down the line now arrives after anything the program wrote before it: once
// the simulator has read it, the probe is all it may have read.
inline bool lineQuietSince(sim::Simulator& simulator, qint64 before)
{
    const int fd = ::open(qPrintable(simulator.devicePath()), O_WRONLY | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "?", 1) == 1;
    ::close(fd);
    return written && QTest::qWaitFor([&] { return simulator.bytesRead() > before; }, 5000) &&
           simulator.bytesRead() == before + 1;
}
