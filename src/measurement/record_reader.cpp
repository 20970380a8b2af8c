#include "measurement/record_reader.h"

#include "link/instrument_memory.h"
#include "link/transceiver.h"
#include "platform/settings_store.h"
#include "link/instrument_words.h"
#include "measurement/simulated_record_decoder.h"

int RecordReader::readWord(int address)
{
    memory_.readEepromWord(address);
    return link_.receivedValue();
}

qint32 RecordReader::readVoltage(const char* highCode, const char* lowCode)
{
    link_.sendTelegram(highCode, 0, 0);
    const qint32 high = link_.receivedValue();
    link_.sendTelegram(lowCode, 0, 0);
    return joinVoltage(high, link_.receivedValue());
}

void RecordReader::readExtras()
{
    extras_.setCurrent = readWord(word::SetCurrent);
    extras_.clampSensRaw = readWord(word::ClampSensitivity);
    extras_.temperatureCoefficient = readWord(word::TemperatureCoefficient);
    link_.sendTelegram("T9", 3, 250);
    extras_.temperature = link_.receivedValue();
    extras_.ueut = readVoltage("B1", "B0");
    extras_.uclamp = readVoltage("B5", "B4");
    extras_.ushunt = readVoltage("B3", "B2");
    extras_.riseMs = readWord(word::RiseTime);
    extras_.holdMs = readWord(word::HoldTime);
    extras_.fallMs = readWord(word::FallTime);
}

DecodedRecord RecordReader::decodeInstrumentSlot(int slot, bool justFinished,
                                                 const Settings& settings, const QLocale& locale)
{
    lastSlot_ = slot;
    qint32 w[4];
    for (int i = 0; i < 4; ++i)
        w[i] = readWord(recordSlotAddress(slot, i));
    if (justFinished)
        readExtras();
    const int serial = readWord(word::SerialNumber);
    return decodeRecordSlot(RecordSlotWords::fromReceived(w[0], w[1], w[2], w[3]), serial,
                            RecordTextOptions::fromOptionWord(settings.optionWord), locale);
}

DecodedRecord RecordReader::decodeSimulated(int record, const Settings& settings,
                                            const QLocale& locale)
{
    lastSlot_ = record;
    const QString section = QString::fromLatin1(InstrumentMemory::MirrorSection);
    const int first = simulatedRecordFirstKey(record);
    const auto text = [&](int offset) {
        return settings_.get(section, QString::number(first + offset));
    };
    const SimulatedRecordTexts texts{text(0), text(1), text(2), text(3),
                                     text(4), text(5), text(6), text(7)};
    return decodeSimulatedRecord(texts, RecordTextOptions::fromOptionWord(settings.optionWord),
                                 locale);
}

DecodedRecord RecordReader::readJustFinished(const Settings& settings, const QLocale& locale)
{
    const int count = readWord(word::RecordCount);
    if (settings.demo) {
        extras_ = demoExtras(settings.demoCurrent, settings.demoClampSensitivity);
        return decodeSimulated(newestSimulatedRecord(count), settings, locale);
    }
    return decodeInstrumentSlot(newestSlot(count), true, settings, locale);
}

DecodedRecord RecordReader::readSlot(int slot, const Settings& settings, const QLocale& locale)
{
    if (settings.demo)
        return decodeSimulated(slot, settings, locale);
    return decodeInstrumentSlot(slot, false, settings, locale);
}
