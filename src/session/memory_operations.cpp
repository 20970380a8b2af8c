#include "session/memory_operations.h"

#include "link/instrument_memory.h"
#include "link/instrument_words.h"
#include "link/telegram.h"
#include "link/transceiver.h"
#include "measurement/measurement_record.h"
#include "measurement/simulated_record_decoder.h"
#include "measurement/stored_measurements.h"
#include "platform/settings_store.h"
#include "profile/profile_lists.h"
#include "session/session_messages.h"

namespace {
constexpr int SimulatedTextsPerRecord = 8;
} // namespace

MemoryOperations::MemoryOperations(Transceiver& link, InstrumentMemory& memory,
                                   SettingsStore& settings, ProfileLists& lists, QObject* parent)
    : QObject(parent), link_(link), memory_(memory), settings_(settings), lists_(lists),
      reader_(link, memory, settings)
{
}

void MemoryOperations::begin()
{
    stopRequested_ = false;
    rowsRead_ = 0;
    storedFound_ = 0;
    failedAt_ = 0;
    garbled_ = false;
    foundNothing_ = false;
}

MemoryOperations::End MemoryOperations::readout(const RecordReader::Settings& settings,
                                                AlreadyHeld alreadyHeld)
{
    begin();
    erasing_ = false;
    StoredMeasurements inProfile(lists_.measurementRecords());
    // Garbled answers are said in the readout's own message, with the rows kept.
    const Transceiver::OperationScope operation(link_,
                                                Transceiver::OperationScope::Box::ToldByOperation);
    for (int slot = word::RecordSlotCount - 1; slot >= 0; --slot) {
        const std::optional<DecodedRecord> record = reader_.readSlot(slot, settings);
        if (!record) {
            // The rows read so far are real measurements: they stay, marked as changed.
            failedAt_ = slot;
            garbled_ = link_.boxWithheld();
            return End::LinkFailed;
        }
        if (record->valid) {
            ++storedFound_;
            const MeasurementRecord row = buildReadoutRecord(slot, *record);
            const bool held = alreadyHeld == AlreadyHeld::Skip && inProfile.take(row);
            // The journal's rows of an earlier readout of this slot are not added either.
            if (!held && lists_.insertMeasurement(row, RowOrigin::readout(slot)))
                ++rowsRead_;
        }
        emit slotRead(slot, *record);
        if (stopRequested_ && slot > 0)
            return End::Stopped;
    }
    lists_.markDataChanged();
    foundNothing_ = storedFound_ == 0;
    return End::Complete;
}

bool MemoryOperations::eraseSlot(int slot, bool demo)
{
    if (demo) {
        const QString section = QString::fromLatin1(InstrumentMemory::MirrorSection);
        const int first = simulatedRecordFirstKey(slot);
        for (int key = first; key < first + SimulatedTextsPerRecord; ++key)
            settings_.save(section, QString::number(key), QStringLiteral("0"));
        return true;
    }
    // A memory write ("T0" address, "T1" value) without its mirror entry: erase() mirrors the
    // slots it attempted all at once.
    for (int index = 0; index < 4; ++index)
        if (!link_.sendTelegram("T0", word::recordSlot(slot, index), 0) ||
            !link_.sendTelegram("T1", 0, 0))
            return false;
    return true;
}

void MemoryOperations::mirrorErasedSlots(int slotCount)
{
    for (int slot = 0; slot < slotCount; ++slot)
        for (int index = 0; index < 4; ++index)
            memory_.setMirrorWord(word::recordSlot(slot, index), 0);
}

MemoryOperations::End MemoryOperations::erase(bool demo)
{
    begin();
    erasing_ = true;
    if (!link_.sendTelegram("T8", telegram::WritePhaseKey, 0)) {
        // The instrument may have taken "T8" and only its answer got lost: close the phase.
        failedAt_ = WritePhaseRefused;
        link_.sendTelegram("T7", 0, 0);
        return End::LinkFailed;
    }
    int cleared = 0;
    bool failed = false;
    for (int slot = 0; slot < word::RecordSlotCount; ++slot) {
        if (!eraseSlot(slot, demo)) {
            failedAt_ = slot;
            failed = true;
            break;
        }
        ++cleared;
        emit slotErased(slot);
        if (stopRequested_)
            break;
    }
    // The mirror keeps every word attempted, like any memory write. Written in one go, because
    // the settings store rewrites its file after every event-loop pass that changed it, and 400
    // rewrites take longer than the line.
    if (!demo)
        mirrorErasedSlots(failed ? cleared + 1 : cleared);
    // The record count is reset only when every slot is cleared: a partial erase must not make
    // the instrument file its next measurement over slots that still hold older ones.
    if (cleared == word::RecordSlotCount && !memory_.writeEepromWord(word::RecordCount, 0)) {
        failedAt_ = RecordCountReset;
        failed = true;
    }
    const bool closed = link_.sendTelegram("T7", 0, 0);
    if (failed)
        return End::LinkFailed;
    if (!closed) {
        failedAt_ = WritePhaseNotClosed;
        return End::LinkFailed;
    }
    return cleared == word::RecordSlotCount ? End::Complete : End::Stopped;
}

Prompter::Message MemoryOperations::failureMessage(int language) const
{
    if (erasing_)
        return session_messages::eraseIncomplete(failedAt_, language);
    return session_messages::readoutIncomplete(failedAt_, rowsRead_, garbled_, language);
}

std::optional<Prompter::Message> MemoryOperations::alreadyHeldMessage(int language) const
{
    if (erasing_ || rowsAlreadyHeld() == 0)
        return std::nullopt;
    return session_messages::readoutAlreadyHeld(rowsAlreadyHeld(), storedFound_, language);
}
