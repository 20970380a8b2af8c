#pragma once

#include <QString>
#include <QVariant>

class SettingsStore;
class Transceiver;

// Word access to the instrument's memory: "T0" selects an address, "T2" reads, "T1" writes.
// Every word written is also kept in the local memory mirror (settings section "EEPROM"), which
// answers reads in demo mode, so the remote window behaves plausibly without an instrument.
class InstrumentMemory {
public:
    static constexpr const char* MirrorSection = "EEPROM";

    InstrumentMemory(Transceiver& link, SettingsStore& settings) : link_(link), settings_(settings)
    {
    }

    // On true the word is in the transceiver's receivedValue().
    bool readEepromWord(qint32 address);
    bool writeEepromWord(qint32 address, qint32 value);

    // The mirror entry for an address, 0 when it was never written or holds no number.
    qint32 mirrorWord(qint32 address) const;
    void setMirrorWord(qint32 address, qint32 value);

    Transceiver& link() { return link_; }

private:
    Transceiver& link_;
    SettingsStore& settings_;
};
