/*
 * Reads and writes instrument memory words with two telegrams per access. The settings store
 * serves as the mirror that every write updates and demo mode reads from.
 */
#include "link/instrument_memory.h"

#include "link/transceiver.h"
#include "platform/settings_store.h"
#include "state/program_state.h"

static QString mirrorKey(qint32 address)
{
    return QString::number(address);
}

qint32 InstrumentMemory::mirrorWord(qint32 address) const
{
    // The key is the decimal address, so word 18 is stored under "18" in the mirror section.
    return settings_.get(QString::fromLatin1(MirrorSection), mirrorKey(address)).toInt();
}

void InstrumentMemory::setMirrorWord(qint32 address, qint32 value)
{
    settings_.save(QString::fromLatin1(MirrorSection), mirrorKey(address), value);
}

bool InstrumentMemory::readEepromWord(qint32 address)
{
    if (link_.state().demoActive) {
        link_.setReceivedValue(mirrorWord(address));
        return true;
    }
    // The address is selected first; if T0 fails, the read or write telegram is never sent.
    if (!link_.sendTelegram("T0", address, 0))
        return false;
    return link_.sendTelegram("T2", 0, mirrorWord(address));
}

bool InstrumentMemory::writeEepromWord(qint32 address, qint32 value)
{
    // The mirror keeps the attempted value even when the instrument does not take it.
    setMirrorWord(address, value);
    if (link_.state().demoActive)
        return true;
    if (!link_.sendTelegram("T0", address, 0))
        return false;
    return link_.sendTelegram("T1", value, 0);
}
