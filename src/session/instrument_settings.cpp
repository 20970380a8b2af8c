/*
 * Builds the telegram sequences that change or read the instrument's settings on top of the link
 * and the memory accessor. A write opens a phase with "T8" and the write-phase key, writes one
 * EEPROM word and closes with "T7"; selectCurrent ends with "A1" carrying the current instead.
 * Each sequence chains its exchanges with &&, so it stops at the first one that fails. Reads go
 * one word at a time through read(), which takes the value from the link's last received answer.
 */
#include "session/instrument_settings.h"

#include "link/instrument_memory.h"
#include "link/instrument_words.h"
#include "link/telegram.h"
#include "link/transceiver.h"

bool InstrumentSettings::openWritePhase()
{
    return link_.sendTelegram("T8", telegram::WritePhaseKey, 0);
}

bool InstrumentSettings::closeWritePhase()
{
    return link_.sendTelegram("T7", 0, 0);
}

bool InstrumentSettings::selectCurrent(int amperes)
{
    return openWritePhase() && memory_.writeEepromWord(word::SetCurrent, amperes) &&
           link_.sendTelegram("A1", amperes, 0);
}

bool InstrumentSettings::writeWord(int address, int value)
{
    return openWritePhase() && memory_.writeEepromWord(address, value) && closeWritePhase();
}

bool InstrumentSettings::writeOptionWord(int optionWord)
{
    return writeWord(word::OptionWord, optionWord);
}

bool InstrumentSettings::writeClamp(bool on)
{
    return writeWord(word::Clamp, on ? 1 : 0);
}

bool InstrumentSettings::writeClampSensitivity(int raw)
{
    return writeWord(word::ClampSensitivity, raw);
}

bool InstrumentSettings::printOnInstrument()
{
    return link_.sendTelegram("A2", 0, 0);
}

std::optional<int> InstrumentSettings::beginReadBack()
{
    // "A3" and "T7" must both succeed before the firmware query is sent. The firmware number is
    // then the link's received value from the "T9" answer.
    if (!link_.sendTelegram("A3", 0, 0) || !link_.sendTelegram("T7", 0, 0) || !queryFirmware())
        return std::nullopt;
    return link_.receivedValue();
}

bool InstrumentSettings::queryFirmware()
{
    return link_.sendTelegram("T9", 1, 0);
}

void InstrumentSettings::beginDemoReadBack()
{
    memory_.setMirrorWord(word::RiseTime, 1000);
    memory_.setMirrorWord(word::HoldTime, 3000);
    memory_.setMirrorWord(word::FallTime, 1000);
}

bool InstrumentSettings::read(int address, int& into)
{
    if (!memory_.readEepromWord(address))
        return false;
    into = link_.receivedValue();
    return true;
}

std::optional<InstrumentReadBack> InstrumentSettings::readBack(bool demo)
{
    InstrumentReadBack settings;
    int clamp = 0;
    // In demo mode short-circuiting skips the clamp and set-current reads, so clamp stays 0
    // (clampOn false) and setCurrent stays 0. The first failed read abandons all later words.
    const bool complete =
        read(word::OptionWord, settings.optionWord) && (demo || read(word::Clamp, clamp)) &&
        read(word::ClampSensitivity, settings.clampSensRaw) &&
        (demo || read(word::SetCurrent, settings.setCurrent)) &&
        read(word::RiseTime, settings.rampTimes[0]) &&
        read(word::HoldTime, settings.rampTimes[1]) && read(word::FallTime, settings.rampTimes[2]);
    if (!complete)
        return std::nullopt;
    settings.clampOn = clamp != 0;
    return settings;
}

std::optional<int> InstrumentSettings::readOptionWord()
{
    int word = 0;
    if (!read(word::OptionWord, word))
        return std::nullopt;
    return word;
}
