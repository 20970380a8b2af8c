/*
 * Opens the first serial port that works by having the transceiver try port numbers in turn. Along
 * the way it notes which ports refused for lack of permission and which ports another program
 * holds. The note functions then turn those findings into extra lines for the user's messages. run
 * does all the trying, and the other functions only format: permissionNote names the denied ports
 * and the group of the first one's device, and withPortNotes puts one line per held port ahead of
 * that note.
 */
#include "context/port_search.h"

#include "link/transceiver.h"
#include "platform/port_directory.h"
#include "platform/port_survey.h"
#include "platform/serial_port.h"
#include "platform/text_catalogue.h"
#include "state/program_state.h"

#include <QStringList>

#include <algorithm>

namespace port_search {

PortSearch run(Transceiver& link)
{
    PortSearch search;
    // There are at most LastNumber tries. The number is read from the state again before each try,
    // so each try uses whatever the transceiver left in ComPort after the previous one.
    for (int tries = 0; tries < SerialPort::LastNumber && !link.isPortOpen(); ++tries) {
        const int number = link.state().comPort;
        link.openSerialPort();
        // A number already noted as denied is not examined again, so it appears in the list only
        // once.
        if (link.isPortOpen() || search.denied.contains(number))
            continue;
        // Only permission and in-use failures are kept. An in-use port is listed only when the
        // port names a holder, and only once per number; any other failure leaves no trace in the
        // result.
        const SerialPort::OpenFailure failure = link.port().lastOpenFailure();
        if (failure == SerialPort::OpenFailure::PermissionDenied)
            search.denied.append(number);
        else if (failure == SerialPort::OpenFailure::InUse && link.port().holder() &&
                 std::none_of(search.inUse.cbegin(), search.inUse.cend(),
                              [number](const auto& held) { return held.first == number; }))
            search.inUse.append({number, *link.port().holder()});
    }
    // The loop ends either on an open port or after its last try; opened tells the two apart.
    search.opened = link.isPortOpen();
    return search;
}

namespace {

// The note for the named ports (one or a list) and the group that owns the first of them.
QString noteFor(int language, const QString& ports, QString group)
{
    const TextCatalogue tr(language, "port_search");
#ifdef Q_OS_WIN
    Q_UNUSED(group);
    return tr("Access denied to %1: another program uses the port; close that program.").arg(ports);
#else
    // The owning group is the usual door to serial devices; "root" would be no advice at all.
    if (group.isEmpty() || group == QLatin1String("root"))
        group = QStringLiteral("dialout");
    // Both %2 markers take the group, so the advice names it twice from one arg call.
    return tr("Access denied to %1: add your user to the group \"%2\" (sudo usermod -aG %2 "
              "$USER), then log out and in again.")
        .arg(ports, group);
#endif
}

} // namespace

static QString portName(const PortDirectory& directory, int number)
{
    const QString device = directory.devicePath(number);
    const QString name = PortDirectory::keyFor(number);
    // A key whose device path is the key itself shows alone; one pointing elsewhere shows both,
    // e.g. COM1 at /dev/ttyS0 reads "COM1 (/dev/ttyS0)".
    return device == name ? name : QStringLiteral("%1 (%2)").arg(name, device);
}

QString permissionNote(int language, const PortDirectory& directory, const QList<int>& denied)
{
    if (denied.isEmpty())
        return {};
    QStringList ports;
    for (int number : denied)
        ports.append(portName(directory, number));
    // The group advice is looked up for the first denied port's device only, even when several
    // ports are listed.
    return noteFor(language, ports.join(QStringLiteral(", ")),
                   PortSurvey::owningGroup(directory.devicePath(denied.first())));
}

QString devicePermissionNote(int language, const QString& device)
{
    return noteFor(language, device, PortSurvey::owningGroup(device));
}

QString withPermissionNote(const QString& message, int language, const PortDirectory& directory,
                           const QList<int>& denied)
{
    const QString note = permissionNote(language, directory, denied);
    // With no denied port the message comes back unchanged, without a trailing line break.
    return note.isEmpty() ? message : message + QLatin1Char('\n') + note;
}

QString withPortNotes(const QString& message, int language, const PortDirectory& directory,
                      const PortSearch& search)
{
    const TextCatalogue tr(language, "port_search");
    QString text = message;
    // Held ports come first, one line each in the order found; the permission note is always last.
    for (const auto& [number, holder] : search.inUse)
        text +=
            QLatin1Char('\n') +
            tr("%1 is in use by %2.").arg(portName(directory, number), holder.describe(language));
    return withPermissionNote(text, language, directory, search.denied);
}

} // namespace port_search
