#pragma once

#include "measurement/record_reader.h"
#include "platform/prompter.h"

#include <QObject>

class InstrumentMemory;
class ProfileLists;
class SettingsStore;
class Transceiver;

// The instrument's stored measurements: reading the 100 record slots into the open profile and
// erasing them. Both take half a minute or more on the line, so both can be stopped between
// slots, and both stop at the first slot the link fails on: a readout keeps the rows it read, an
// erase still closes its write phase and leaves the record count alone. Never is a failed
// exchange taken for an empty slot or a cleared one.
//
// The remote-control session runs these inside its busy state; the window and the command line
// render the progress signals.
class MemoryOperations : public QObject {
    Q_OBJECT
public:
    enum class End {
        Complete,
        Stopped,    // stop() was noticed between two slots
        LinkFailed, // an exchange failed: failureMessage() says where
    };
    // What a readout does with a stored measurement the profile holds already (alike in date,
    // time, value, unit and current): the instrument also keeps every measurement made from the
    // window, so reading it out after a day of them, or twice, would double the rows.
    enum class AlreadyHeld { Skip, Take };

    MemoryOperations(Transceiver& link, InstrumentMemory& memory, SettingsStore& settings,
                     ProfileLists& lists, QObject* parent = nullptr);

    // Slots 99 down to 0; every stored measurement goes on top of the lists, so they end up in
    // ascending slot order above the older rows. The lists count as changed from the first row
    // on, and after a complete readout even without a row.
    End readout(const RecordReader::Settings& settings,
                AlreadyHeld alreadyHeld = AlreadyHeld::Skip);
    // Slots 0 to 99 cleared in one write phase ("T8" … "T7"); the record count is reset only
    // after all of them. In demo mode the simulated records are cleared instead.
    End erase(bool demo);

    // Ends the running operation after the slot it is at. Cleared when an operation begins.
    void stop() { stopRequested_ = true; }

    // What the last operation achieved: the rows a readout added to the profile, of the stored
    // measurements it found; the others were in the profile already.
    int rowsRead() const { return rowsRead_; }
    int storedFound() const { return storedFound_; }
    int rowsAlreadyHeld() const { return storedFound_ - rowsRead_; }
    // Where the link failed: a slot 0..99, RecordCountReset, or for an erase WritePhaseRefused
    // ("T8") or WritePhaseNotClosed (only the closing "T7").
    int failedAt() const { return failedAt_; }
    static constexpr int RecordCountReset = 100;
    static constexpr int WritePhaseRefused = -1;
    static constexpr int WritePhaseNotClosed = -2;
    // The message for a readout or erase ended by the link (German, or English). For a readout
    // whose answers turned garbled it also says what the link's box would have said.
    Prompter::Message failureMessage(int language) const;
    // The last readout went through all slots and found no stored measurement.
    bool foundNoMeasurements() const { return foundNothing_; }
    // After a readout that left out measurements the profile held: how many, in language.
    std::optional<Prompter::Message> alreadyHeldMessage(int language) const;

signals:
    // A slot was read: its value (record.valid) or its emptiness can be shown.
    void slotRead(int slot, const DecodedRecord& record);
    // A slot's words were written with zeros; slot + 1 of the 100 are done.
    void slotErased(int slot);

private:
    bool eraseSlot(int slot, bool demo);
    void mirrorErasedSlots(int slotCount);
    void begin();

    Transceiver& link_;
    InstrumentMemory& memory_;
    SettingsStore& settings_;
    ProfileLists& lists_;
    RecordReader reader_;
    bool stopRequested_ = false;
    bool erasing_ = false;
    int rowsRead_ = 0;
    int storedFound_ = 0;
    int failedAt_ = 0;
    bool garbled_ = false;
    bool foundNothing_ = false;
};
