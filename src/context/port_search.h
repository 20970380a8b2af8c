#pragma once

#include "platform/lock_holder.h"

#include <QList>
#include <QPair>
#include <QString>

class PortDirectory;
class Transceiver;

// The result of trying the port numbers in turn.
struct PortSearch {
    bool opened = false;
    QList<int> denied; // numbers whose device exists but refused for lack of permission
    QList<QPair<int, LockHolder>> inUse; // numbers whose device another program holds
};

namespace port_search {

// Tries every port number once, beginning with ComPort; the one that opened stays in ComPort.
PortSearch run(Transceiver& link);

// One line for the messages about ports that could not be opened: which ports exist but are
// not permitted to this user, and the usual remedy on this system. Empty when none was denied.
// Languages without texts get the English line.
QString permissionNote(int language, const PortDirectory& directory, const QList<int>& denied);

// The same note for one device named by its path (zadud-cli --port).
QString devicePermissionNote(int language, const QString& device);

// `message` with the permission note on a line of its own below it, when there is one.
QString withPermissionNote(const QString& message, int language, const PortDirectory& directory,
                           const QList<int>& denied);

// `message` with a line for each port another program holds ("COM1 (/dev/ttyS0) is in use by
// zadud, process 9886.") and the permission note, each on a line of its own below it.
QString withPortNotes(const QString& message, int language, const PortDirectory& directory,
                      const PortSearch& search);

} // namespace port_search
