/*
 * Drives the instrument's settings through the given Transceiver and InstrumentMemory. Each change
 * opens a write phase, writes one EEPROM word and closes the phase. selectCurrent ends with "A1"
 * carrying the current instead of the closing telegram. Reads go word by word through
 * InstrumentMemory, and the value read stays in the transceiver for lastValue.
 */
#include "remote/instrument_settings.h"

#include "link/instrument_memory.h"
#include "link/telegram.h"
#include "link/transceiver.h"
#include "remote/instrument_words.h"

void InstrumentSettings::openWritePhase()
{
    link_.sendTelegram("T8", telegram::WritePhaseKey, 0);
}

void InstrumentSettings::closeWritePhase()
{
    link_.sendTelegram("T7", 0, 0);
}

void InstrumentSettings::selectCurrent(int amperes)
{
    openWritePhase();
    memory_.writeEepromWord(word::SetCurrent, amperes);
    // "A1" stands in for the closing "T7" here, so no separate closeWritePhase follows.
    link_.sendTelegram("A1", amperes, 0);
}

void InstrumentSettings::writeOptionWord(int optionWord)
{
    openWritePhase();
    memory_.writeEepromWord(word::OptionWord, optionWord);
    closeWritePhase();
}

void InstrumentSettings::writeClamp(bool on)
{
    openWritePhase();
    memory_.writeEepromWord(word::Clamp, on ? 1 : 0);
    closeWritePhase();
}

void InstrumentSettings::writeClampSensitivity(int raw)
{
    openWritePhase();
    memory_.writeEepromWord(word::ClampSensitivity, raw);
    closeWritePhase();
}

bool InstrumentSettings::printOnInstrument()
{
    return link_.sendTelegram("A2", 0, 0);
}

std::optional<int> InstrumentSettings::beginReadBack()
{
    // Only the "A3" result is checked; if it fails, nothing more is sent.
    if (!link_.sendTelegram("A3", 0, 0))
        return std::nullopt;
    link_.sendTelegram("T7", 0, 0);
    link_.sendTelegram("T9", 1, 0);
    // Returns whatever value the transceiver holds after the "T9" exchange; the results of "T7"
    // and "T9" are not checked.
    return link_.receivedValue();
}

bool InstrumentSettings::read(int address)
{
    return memory_.readEepromWord(address);
}

int InstrumentSettings::lastValue() const
{
    return link_.receivedValue();
}
