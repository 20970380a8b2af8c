#include "session/instrument_settings.h"

#include "link/instrument_memory.h"
#include "link/telegram.h"
#include "link/transceiver.h"
#include "link/instrument_words.h"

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
    bool ok = openWritePhase();
    ok = memory_.writeEepromWord(word::SetCurrent, amperes) && ok;
    return link_.sendTelegram("A1", amperes, 0) && ok;
}

bool InstrumentSettings::writeOptionWord(int optionWord)
{
    bool ok = openWritePhase();
    ok = memory_.writeEepromWord(word::OptionWord, optionWord) && ok;
    return closeWritePhase() && ok;
}

bool InstrumentSettings::writeClamp(bool on)
{
    bool ok = openWritePhase();
    ok = memory_.writeEepromWord(word::Clamp, on ? 1 : 0) && ok;
    return closeWritePhase() && ok;
}

bool InstrumentSettings::writeClampSensitivity(int raw)
{
    bool ok = openWritePhase();
    ok = memory_.writeEepromWord(word::ClampSensitivity, raw) && ok;
    return closeWritePhase() && ok;
}

bool InstrumentSettings::printOnInstrument()
{
    return link_.sendTelegram("A2", 0, 0);
}

std::optional<int> InstrumentSettings::beginReadBack()
{
    if (!link_.sendTelegram("A3", 0, 0))
        return std::nullopt;
    link_.sendTelegram("T7", 0, 0);
    link_.sendTelegram("T9", 1, 0);
    return link_.receivedValue();
}

void InstrumentSettings::beginDemoReadBack()
{
    memory_.setMirrorWord(word::RiseTime, 1000);
    memory_.setMirrorWord(word::HoldTime, 3000);
    memory_.setMirrorWord(word::FallTime, 1000);
}

int InstrumentSettings::read(int address, bool& complete)
{
    complete = memory_.readEepromWord(address) && complete;
    return link_.receivedValue();
}

InstrumentReadBack InstrumentSettings::readBack(bool demo)
{
    InstrumentReadBack settings;
    bool& complete = settings.complete;
    settings.optionWord = read(word::OptionWord, complete);
    if (!demo)
        settings.clampOn = read(word::Clamp, complete) != 0;
    settings.clampSensRaw = read(word::ClampSensitivity, complete);
    if (!demo)
        settings.setCurrent = read(word::SetCurrent, complete);
    settings.rampTimes = {read(word::RiseTime, complete), read(word::HoldTime, complete),
                          read(word::FallTime, complete)};
    return settings;
}
