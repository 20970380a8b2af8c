// Decodes arbitrary record slot words, with arbitrary values of the words read beside them, into
// the row of a just-finished measurement. Whatever the words, every field it makes fits the
// profile's rules (see profile_row_check.h), in either decimal separator.
#include "measurement/measurement_record.h"
#include "measurement/record_decoder.h"
#include "profile_row_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto word = [&input] { return qint32(input.ConsumeIntegral<qint16>()); };
    const auto unsignedWord = [&input] { return int(input.ConsumeIntegral<quint16>()); };
    const RecordSlotWords words = RecordSlotWords::fromReceived(word(), word(), word(), word());
    const int serialNumber = unsignedWord();
    const RecordTextOptions options = RecordTextOptions::fromOptionWord(unsignedWord());
    JustFinishedExtras extras;
    extras.setCurrent = unsignedWord();
    extras.clampSensRaw = unsignedWord();
    extras.temperatureCoefficient = unsignedWord();
    extras.temperature = word();
    extras.ueut = joinVoltage(word(), word());
    extras.uclamp = joinVoltage(word(), word());
    extras.ushunt = joinVoltage(word(), word());
    extras.riseMs = unsignedWord();
    extras.holdMs = unsignedWord();
    extras.fallMs = unsignedWord();
    const bool clampMeasured = input.ConsumeBool();
    const int measuringPoint = input.ConsumeIntegralInRange(1, 9999);
    const QLocale locale = input.ConsumeBool() ? QLocale::c() : QLocale(QLocale::German);

    const DecodedRecord record = decodeRecordSlot(words, serialNumber, options, locale);
    const MeasurementRecord row =
        buildMeasurementRecord(measuringPoint, record, extras, clampMeasured, locale);
    if (const char* refusal = profileRefusal(row)) {
        std::fprintf(stderr, "record decoder: %s\n", refusal);
        std::abort();
    }
    return 0;
}
