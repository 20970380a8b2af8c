#pragma once

#include "measurement/measurement_record.h"
#include "measurement/record_decoder.h"

#include <QLocale>

#include <optional>

class InstrumentMemory;
class SettingsStore;
class Transceiver;

// Reads a stored measurement and decodes it: the slot's four words from the instrument memory,
// and for the measurement that has just finished also the extra words, the temperature and the
// three voltages. In demo mode it reads the simulated records of the local mirror instead.
//
// Every read is checked: a record is decoded only from words that were all read, so a failed
// exchange gives no record rather than one made of the last answer received.
class RecordReader {
public:
    // What the window knows that decoding depends on.
    struct Settings {
        int optionWord = 0; // 12-hour time and month-first date
        bool demo = false;
        int demoCurrent = 0;             // set current of a demo measurement
        double demoClampSensitivity = 0; // mV/A as the window shows it
    };

    RecordReader(Transceiver& link, InstrumentMemory& memory, SettingsStore& settings)
        : link_(link), memory_(memory), settings_(settings)
    {
    }

    // The newest record, with its extras (fields refreshed in extras()); nothing when an exchange
    // failed.
    std::optional<DecodedRecord> readJustFinished(const Settings& settings,
                                                  const QLocale& locale = QLocale());
    // Slot 0..99 of the instrument (or simulated record n in demo mode); extras() stay as they
    // were after the last just-finished measurement. Nothing when an exchange failed.
    std::optional<DecodedRecord> readSlot(int slot, const Settings& settings,
                                          const QLocale& locale = QLocale());

    const JustFinishedExtras& extras() const { return extras_; }
    int lastSlot() const { return lastSlot_; }

    // A 32-bit voltage from its high and low halves ("B1" then "B0", for example).
    std::optional<qint32> readVoltage(const char* highCode, const char* lowCode);

private:
    std::optional<int> readWord(int address);
    std::optional<DecodedRecord> decodeInstrumentSlot(int slot, bool justFinished,
                                                      const Settings& settings,
                                                      const QLocale& locale);
    DecodedRecord decodeSimulated(int record, const Settings& settings, const QLocale& locale);
    bool readExtras();

    Transceiver& link_;
    InstrumentMemory& memory_;
    SettingsStore& settings_;
    JustFinishedExtras extras_;
    int lastSlot_ = 0;
};
