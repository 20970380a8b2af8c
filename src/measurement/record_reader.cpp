/*
 * Fetches a stored measurement over the instrument link and turns it into a DecodedRecord; in demo
 * mode it builds the record from simulated texts in the settings store instead. readJustFinished
 * first reads the record count to find the newest slot. It then reads the slot's four words, the
 * just-finished extras and the serial number, in that order and each as a separate exchange. Any
 * failure aborts the read and returns nothing. extras_ is replaced only when every extra was read,
 * while lastSlot_ names the slot last asked for even if its read failed.
 */
#include "measurement/record_reader.h"

#include "link/instrument_memory.h"
#include "link/instrument_words.h"
#include "link/transceiver.h"
#include "measurement/simulated_record_decoder.h"
#include "platform/settings_store.h"

std::optional<int> RecordReader::readWord(int address)
{
    // The value is taken from the link only after the read reports success; otherwise
    // receivedValue would still hold an earlier answer.
    if (!memory_.readEepromWord(address))
        return std::nullopt;
    return link_.receivedValue();
}

std::optional<qint32> RecordReader::readVoltage(const char* highCode, const char* lowCode)
{
    if (!link_.sendTelegram(highCode, 0, 0))
        return std::nullopt;
    // The high half must be copied out before the second telegram replaces the received value.
    const qint32 high = link_.receivedValue();
    if (!link_.sendTelegram(lowCode, 0, 0))
        return std::nullopt;
    return joinVoltage(high, link_.receivedValue());
}

bool RecordReader::readExtras()
{
    // Filled into a copy, so extras() never mixes this measurement's words with the last one's.
    JustFinishedExtras read;
    // Each helper writes its target only on success and returns whether it did, so the && chain
    // below stops at the first failed exchange.
    const auto memoryWord = [this](int address, int& into) {
        const std::optional<int> value = readWord(address);
        if (value)
            into = *value;
        return value.has_value();
    };
    const auto voltage = [this](const char* high, const char* low, qint32& into) {
        const std::optional<qint32> value = readVoltage(high, low);
        if (value)
            into = *value;
        return value.has_value();
    };
    const auto temperature = [this](int& into) {
        if (!link_.sendTelegram("T9", 3, 250))
            return false;
        into = link_.receivedValue();
        return true;
    };
    // Evaluation stops early: if the temperature telegram fails, for example, the voltages and
    // times are never requested.
    const bool complete = memoryWord(word::SetCurrent, read.setCurrent) &&
                          memoryWord(word::ClampSensitivity, read.clampSensRaw) &&
                          memoryWord(word::TemperatureCoefficient, read.temperatureCoefficient) &&
                          temperature(read.temperature) && voltage("B1", "B0", read.ueut) &&
                          voltage("B5", "B4", read.uclamp) && voltage("B3", "B2", read.ushunt) &&
                          memoryWord(word::RiseTime, read.riseMs) &&
                          memoryWord(word::HoldTime, read.holdMs) &&
                          memoryWord(word::FallTime, read.fallMs);
    // A partial read is discarded, so extras() keeps the previous complete set.
    if (complete)
        extras_ = read;
    return complete;
}

std::optional<DecodedRecord> RecordReader::decodeInstrumentSlot(int slot, bool justFinished,
                                                                const Settings& settings,
                                                                const QLocale& locale)
{
    // Set before any exchange, so after a failure lastSlot() still names the slot that was tried.
    lastSlot_ = slot;
    qint32 w[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = readWord(recordSlotAddress(slot, i));
        if (!value)
            return std::nullopt;
        w[i] = *value;
    }
    // Extras are read between the slot words and the serial number, and only for a just-finished
    // measurement; a readout leaves extras_ untouched.
    if (justFinished && !readExtras())
        return std::nullopt;
    const std::optional<int> serial = readWord(word::SerialNumber);
    if (!serial)
        return std::nullopt;
    return decodeRecordSlot(RecordSlotWords::fromReceived(w[0], w[1], w[2], w[3]), *serial,
                            RecordTextOptions::fromOptionWord(settings.optionWord), locale);
}

DecodedRecord RecordReader::decodeSimulated(int record, const Settings& settings,
                                            const QLocale& locale)
{
    lastSlot_ = record;
    // Keys are the decimal text of the key number, so record 2 reads keys 9016 to 9023.
    const QString section = QString::fromLatin1(InstrumentMemory::MirrorSection);
    const int first = simulatedRecordFirstKey(record);
    const auto text = [&](int offset) {
        return settings_.get(section, QString::number(first + offset));
    };
    const SimulatedRecordTexts texts{text(0), text(1), text(2), text(3),
                                     text(4), text(5), text(6), text(7)};
    // No exchange happens here, so a record is always returned.
    return decodeSimulatedRecord(texts, RecordTextOptions::fromOptionWord(settings.optionWord),
                                 locale);
}

std::optional<DecodedRecord> RecordReader::readJustFinished(const Settings& settings,
                                                            const QLocale& locale)
{
    // The record count is read from instrument memory even in demo mode.
    const std::optional<int> count = readWord(word::RecordCount);
    if (!count)
        return std::nullopt;
    if (settings.demo) {
        // In demo mode the extras are fixed values, so they are set without any read that could
        // fail.
        extras_ = demoExtras(settings.demoCurrent, settings.demoClampSensitivity);
        return decodeSimulated(newestSimulatedRecord(*count), settings, locale);
    }
    // newestSlot wraps the count into the ring; readSlot takes its slot as given.
    return decodeInstrumentSlot(newestSlot(*count), true, settings, locale);
}

std::optional<DecodedRecord> RecordReader::readSlot(int slot, const Settings& settings,
                                                    const QLocale& locale)
{
    if (settings.demo)
        return decodeSimulated(slot, settings, locale);
    return decodeInstrumentSlot(slot, false, settings, locale);
}
