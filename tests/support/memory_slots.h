#pragma once

#include "link/instrument_words.h"
#include "link/telegram.h"
#include "simulator.h"

#include <array>
#include <functional>

// The simulated instrument's record slots as the memory readout and erase tests need them.
namespace memory_slots {

// A stored measurement: 09.09.10 13:39, 1.675 mOhm at 100 A.
inline constexpr std::array<quint16, 4> StoredWords{0x1A2E, 0x3201, 0x3B53, 0x2500};

inline void store(sim::Instrument& instrument, int slot)
{
    for (int index = 0; index < 4; ++index)
        instrument.setWord(word::recordSlot(slot, index), StoredWords[index]);
}

// Every slot holds a measurement and the record count is 43.
inline void fillAll(sim::Instrument& instrument)
{
    for (int slot = 0; slot < word::RecordSlotCount; ++slot)
        store(instrument, slot);
    instrument.setWord(word::RecordCount, 43);
}

inline bool isClear(const sim::Instrument& instrument, int slot)
{
    for (int index = 0; index < 4; ++index)
        if (instrument.word(word::recordSlot(slot, index)) != 0)
            return false;
    return true;
}

// The request that selects the first word of slot.
inline QByteArray firstWordRequest(int slot)
{
    return telegram::frame("T0", word::recordSlot(slot));
}

// Runs action once, when the program asks for the first word of slot.
inline void onSlotRequest(sim::Simulator& simulator, int slot, std::function<void()> action)
{
    const QByteArray trigger = firstWordRequest(slot);
    QObject::connect(
        &simulator, &sim::Simulator::requestReceived, &simulator,
        [trigger, action = std::move(action), done = false](const QByteArray& received) mutable {
            if (done || received != trigger)
                return;
            done = true;
            action();
        });
}

} // namespace memory_slots
