/*
 * Simulates the instrument in demo mode: a current ramp held in rampState_ and the status bits,
 * and records stored as texts in the local mirror. The timers only advance rampState_ or set
 * holdElapsed_ and emit stepDue. step() then applies the change and starts the next timer, so the
 * ramp moves on only as its caller calls step().
 */
#include "measurement/demo_simulation.h"

#include "link/instrument_memory.h"
#include "link/instrument_words.h"
#include "measurement/demo_entry.h"
#include "measurement/simulated_record_decoder.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

DemoSimulation::DemoSimulation(InstrumentMemory& memory, SettingsStore& settings,
                               const Clock& clock, QObject* parent)
    : QObject(parent), memory_(memory), settings_(settings), clock_(clock)
{
    // Only states 0 and 2 advance: the ramp timer ends the rise (0 to 1) or the fall (2 to 3), and
    // step() does the rest.
    connect(&rampTimer_, &FlagTimer::fired, this, [this] {
        if (rampState_ == 0 || rampState_ == 2)
            ++rampState_;
        emit stepDue();
    });
    connect(&holdTimer_, &FlagTimer::fired, this, [this] {
        holdElapsed_ = true;
        emit stepDue();
    });
}

void DemoSimulation::startRamp()
{
    rampTimer_.setInterval(qRound(RampMs * scale_));
    rampTimer_.restart();
    // The status becomes just Rising, dropping any range bit left from an earlier record.
    rampState_ = 0;
    status_ = status::Rising;
}

bool DemoSimulation::stepPending() const
{
    return rampState_ == 1 || rampState_ == 3 || holdElapsed_;
}

void DemoSimulation::step()
{
    // Rise over: Holding replaces Rising and the hold starts. A stale holdElapsed_ is cleared so
    // it cannot cut the hold short.
    if (rampState_ == 1) {
        rampState_ = 2;
        status_ = (status_ & ~status::Rising) | status::Holding;
        holdTimer_.setInterval(qRound(HoldMs * scale_));
        holdTimer_.restart();
        holdElapsed_ = false;
    }
    // Hold over: Falling replaces Holding and the ramp timer times the fall. The state stays 2, so
    // its next firing gives 3.
    if (holdElapsed_) {
        holdElapsed_ = false;
        status_ = (status_ & ~status::Holding) | status::Falling;
        rampTimer_.setInterval(qRound(RampMs * scale_));
        rampTimer_.restart();
    }
    if (rampState_ == 3) {
        rampState_ = 0;
        status_ &= ~status::Falling;
    }
}

void DemoSimulation::writeRecord(double resistanceMilliohm, int current, const QLocale& locale)
{
    memory_.readEepromWord(word::RecordCount);
    const int record = memory_.mirrorWord(word::RecordCount);
    double reading = resistanceMilliohm;
    QString unit = QStringLiteral("mOhm");
    // From 1 mOhm up the reading stays in mOhm. Below that, 0.3 mOhm is stored as 300 uOhm, and
    // the range bit follows.
    if (resistanceMilliohm >= 1) {
        status_ = (status_ & ~status::MicroohmRange) | status::MilliohmRange;
    } else {
        reading = resistanceMilliohm * 1000;
        unit = QStringLiteral("uOhm");
        status_ = (status_ & ~status::MilliohmRange) | status::MicroohmRange;
    }
    const QDateTime now = clock_.now();
    const QString section = QString::fromLatin1(InstrumentMemory::MirrorSection);
    const int first = simulatedRecordFirstKey(record);
    QLocale numbers = locale;
    // No group separator, so a reading such as 1234.5 is never split into 1,234.5.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString texts[] = {numbers.toString(reading, 'g', 12),
                             unit,
                             QString::number(current),
                             QString::number(now.time().minute()),
                             QString::number(now.time().hour()),
                             QString::number(now.date().day()),
                             QString::number(now.date().month()),
                             QString::number(now.date().year() - 2000)};
    for (int i = 0; i < 8; ++i)
        settings_.save(section, QString::number(first + i), texts[i]);
    // Counted last, so the new record is the newest one that seedFromNewestRecord reads.
    memory_.writeEepromWord(word::RecordCount, record + 1);
}

DemoSeed seedFromNewestRecord(InstrumentMemory& memory, const SettingsStore& settings)
{
    const int newest = newestSimulatedRecord(memory.mirrorWord(word::RecordCount));
    const int firstKey = simulatedRecordFirstKey(newest);
    const QString section = QString::fromLatin1(InstrumentMemory::MirrorSection);
    // A missing or unparsable value gives 0, which the range check below rejects.
    double resistance =
        parseStoredNumber(settings.get(section, QString::number(firstKey))).value_or(0.0);
    // Any other unit is taken as uOhm: 300 becomes 0.3 mOhm.
    if (settings.get(section, QString::number(firstKey + 1)) != QLatin1String("mOhm"))
        resistance /= 1000.0; // stored in microohm
    DemoSeed seed;
    const int current = memory.mirrorWord(firstKey + 2);
    if (demo_entry::isCurrent(current))
        seed.current = current;
    // A resistance of 0 is an empty record, not a setting.
    if (resistance >= 0.0001 && resistance <= demo_entry::MaximumResistance)
        seed.resistance = resistance;
    return seed;
}
