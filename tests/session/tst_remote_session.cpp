// The remote-control session against the simulator: the read-back and its demo rules, runs,
// refusals while busy, and the rule that a failed link never becomes a reading, a row or a
// setting, whichever exchange it hits.
#include "link/instrument_words.h"
#include "link/telegram.h"
#include "measurement/measurement_record.h"
#include "profile/profile_lists.h"
#include "session/remote_session.h"
#include "simulated_instrument.h"

#include <QTest>

namespace {

// Short time-outs: a silent instrument costs ten attempts of 20 ms, not of 500 ms.
constexpr Transceiver::Timing QuickTiming{20, 40};

// Extends SimulatedInstrument with the profile lists and a session built over its context; the two
// counters let each assertion refer to the moment an injected fault struck rather than to the
// start of the test.
struct SessionFixture : SimulatedInstrument {
    std::unique_ptr<ProfileLists> lists;
    std::unique_ptr<RemoteSession> session;
    // Stays at -1 until a fault fires; injectAt resets it to 0, and only from then does the
    // telegramSent handler count.
    int sentSinceFault = -1;   // telegrams handed to the port since the fault began
    // Sampled just before the fault runs; in a continuous run the records stored before then
    // remain, so the checks compare against this count instead of zero.
    qsizetype rowsAtFault = 0; // a continuous run keeps the records taken before the fault

    // Returns false only when start() fails; the state, timing and ramp words are set before the
    // session is constructed over the context, and with withProfile false no profile is loaded
    // into the lists.
    bool open(bool demo = false, bool withProfile = true)
    {
        if (!start())
            return false;
        context->state.demoActive = demo;
        context->state.language = language::fromNumber(2);
        // A silent instrument would otherwise spend its full default time-outs on every attempt.
        link().setTiming(QuickTiming);
        // All three ramp-time words read back as 30, which is what readBackFillsThePanel expects
        // in rampTimes.
        for (int address : {word::RiseTime, word::HoldTime, word::FallTime})
            instrument().setWord(address, 30);
        lists = std::make_unique<ProfileLists>(2);
        if (withProfile)
            lists->loadProfile({QStringLiteral("first comment")}, {});
        session = std::make_unique<RemoteSession>(*context, *lists);
        // Scales the session's timers to 0.2 so runs wait less in tests.
        session->setTimerScale(0.2);
        // Counts every telegram handed to the port, but only once sentSinceFault has left -1;
        // telegrams before the fault never count.
        QObject::connect(&link(), &Transceiver::telegramSent, [this] {
            if (sentSinceFault >= 0)
                ++sentSinceFault;
        });
        return true;
    }

    // Calls fault when the simulator receives the given request for the nth time (1-based).
    void injectAt(const QByteArray& request, int occurrence, std::function<void()> fault)
    {
        // Shared so the copy captured by value in the lambda keeps one count across calls; once
        // the count passes occurrence, no later match fires the fault again.
        auto seen = std::make_shared<int>(0);
        QObject::connect(&simulator, &sim::Simulator::requestReceived, &simulator,
                         [=, this](const QByteArray& received) {
                             // A prefix match, because the framed request is trimmed while the
                             // received bytes may carry more; the count rises only on matching
                             // requests, so occurrence 2 fires on the second matching poll, not
                             // the second telegram.
                             if (!received.startsWith(request) || ++*seen != occurrence)
                                 return;
                             sentSinceFault = 0;
                             // Taken before fault() runs, so rows stored because of the fault
                             // itself are not included.
                             rowsAtFault = lists->measurementRecords().size();
                             fault();
                         });
    }

    // The user hears of a failure exactly once: the link's own box or the operation's message.
    int messagesShown() const
    {
        // One per box the prompter showed plus one when the session holds a failure message; tests
        // expect the sum to be exactly 1.
        return int(prompter.asked.size()) + (session->failureMessage() ? 1 : 0);
    }
};

// Trimmed so it can serve as the startsWith prefix in injectAt.
QByteArray framed(const char* code, int value)
{
    return telegram::frame(code, value).trimmed();
}

} // namespace

class RemoteSessionTest : public QObject {
    Q_OBJECT
private slots:
    void readBackFillsThePanel()
    {
        SessionFixture f;
        QVERIFY(f.open());
        f.instrument().setWord(word::OptionWord, 0x0016);
        f.instrument().setWord(word::SetCurrent, 700);
        // The instrument holds 700 in SetCurrent, yet the panel must show a value within the 600
        // maximum checked below.
        QCOMPARE(f.session->readInstrumentSettings(), RemoteSession::Outcome::Done);
        const InstrumentPanel& panel = f.session->panel();
        QCOMPARE(panel.optionWord, 0x0016);
        QCOMPARE(panel.setCurrent, 200); // outside 0..600
        QCOMPARE(panel.rampTimes, (std::array<int, 3>{30, 30, 30}));
        QVERIFY(panel.firmware.has_value());
        QCOMPARE(f.session->maximumCurrent(), 600);
    }

    // In demo the read-back sends no telegram and fills the panel from the mirror words and fixed
    // values; of 0x0307 only 0x0006 remains, so bit 0 and the upper byte's bits are cleared.
    void demoReadBackSendsNothingAndClearsTheInstrumentOnlySwitches()
    {
        SessionFixture f;
        QVERIFY(f.open(true));
        f.context->memory.setMirrorWord(word::OptionWord, 0x0307);
        f.context->memory.setMirrorWord(word::Clamp, 1);
        // Drains the requests sent while opening, so the emptiness check covers only the
        // read-back.
        f.takeRequests();
        QCOMPARE(f.session->readInstrumentSettings(), RemoteSession::Outcome::Done);
        QVERIFY(f.takeRequests().isEmpty());
        const InstrumentPanel& panel = f.session->panel();
        QCOMPARE(panel.optionWord, 0x0006);
        QVERIFY(!panel.clampOn);
        QCOMPARE(panel.firmware, std::optional<int>(999));
        // Fixed demo ramp times, not the 30 that open() wrote into the instrument.
        QCOMPARE(panel.rampTimes, (std::array<int, 3>{1000, 3000, 1000}));
        QCOMPARE(f.session->maximumCurrent(), 600);
    }

    void runTakesTheRecordIntoTheOpenProfile()
    {
        SessionFixture f;
        QVERIFY(f.open());
        // With no RunRequest the point is numbered, so the first record gets "Mp:1 ".
        QCOMPARE(f.session->startStop(), RemoteSession::Outcome::Done);
        QCOMPARE(f.lists->measurementRecords().size(), 1);
        QCOMPARE(f.lists->measurementRecords().first()[RecordField::MeasPnt],
                 QStringLiteral("Mp:1 "));
        QVERIFY(f.lists->dataChanged());
        QVERIFY(!f.session->failureMessage());
    }

    // The run's row is announced as it is inserted (and journalled), under the requested point;
    // without a profile the same row is made, so the command line prints what a profile gets.
    void runAnnouncesItsRow_data()
    {
        QTest::addColumn<bool>("withProfile");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("point");
        QTest::newRow("profile, named") << true << "Pole A"
                                        << "Pole A";
        QTest::newRow("profile, numbered") << true << ""
                                           << "Mp:1 ";
        QTest::newRow("no profile, named") << false << "Pole A"
                                           << "Pole A";
        QTest::newRow("no profile, numbered") << false << ""
                                              << "Mp:1 ";
    }
    void runAnnouncesItsRow()
    {
        QFETCH(bool, withProfile);
        QFETCH(QString, requested);
        QFETCH(QString, point);
        SessionFixture f;
        QVERIFY(f.open(false, withProfile));
        QList<MeasurementRecord> inserted;
        QObject::connect(f.lists.get(), &ProfileLists::measurementInserted,
                         [&](const MeasurementRecord& record) { inserted.append(record); });
        QList<MeasurementRecord> announced;
        QObject::connect(
            f.session.get(), &RemoteSession::measurementTaken,
            [&](const TakenMeasurement&, const MeasurementRecord& row) { announced.append(row); });
        RunRequest request;
        // An empty measuringPoint yields the numbered point "Mp:1 ", a named one is used as given.
        request.measuringPoint = requested;
        QCOMPARE(f.session->startStop(request), RemoteSession::Outcome::Done);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first()[RecordField::MeasPnt], point);
        QVERIFY(!announced.first()[RecordField::Value].isEmpty());
        // With a profile the inserted row, the announced row and the stored row must be identical;
        // without one the row is only announced.
        if (withProfile) {
            QCOMPARE(inserted.size(), 1);
            QCOMPARE(inserted.first().toStringList(), announced.first().toStringList());
            QCOMPARE(f.lists->measurementRecords().first().toStringList(),
                     announced.first().toStringList());
        } else {
            QVERIFY(inserted.isEmpty());
            QVERIFY(f.lists->measurementRecords().isEmpty());
        }
    }

    void secondCommandIsRefusedWhileOneRuns()
    {
        SessionFixture f;
        QVERIFY(f.open());
        QList<RemoteSession::Outcome> meanwhile;
        // The commands run from inside statusPolled, while the run is polling; the guard makes
        // only the first poll issue them.
        QObject::connect(&f.session->cycle(), &MeasurementCycle::statusPolled, [&] {
            if (!meanwhile.isEmpty())
                return;
            meanwhile = {f.session->startStop(), f.session->setOption(option::Buzzer, true),
                         f.session->selectPreset(100, false), f.session->readInstrumentSettings()};
        });
        QCOMPARE(f.session->startStop(), RemoteSession::Outcome::Done);
        // All four are Refused, and the running command still finishes and stores its single
        // record.
        QCOMPARE(meanwhile, QList<RemoteSession::Outcome>(4, RemoteSession::Outcome::Refused));
        QCOMPARE(f.lists->measurementRecords().size(), 1);
    }

    void failedWriteKeepsTheSetting()
    {
        SessionFixture f;
        QVERIFY(f.open());
        // Reads the settings first so before is a value taken from the instrument.
        QCOMPARE(f.session->refreshInstrumentSettings(), RemoteSession::Outcome::Done);
        const int before = f.session->panel().optionWord;
        // From here every exchange times out, so both commands below fail.
        f.simulator.faults().silent = true;
        QCOMPARE(f.session->setOption(option::Buzzer, true), RemoteSession::Outcome::Failed);
        QCOMPARE(f.session->panel().optionWord, before);
        QCOMPARE(f.session->selectPreset(150, true), RemoteSession::Outcome::Failed);
        QVERIFY(f.lists->measurementRecords().isEmpty());
        QVERIFY(f.session->failureMessage());
    }

    // Each fault at each point of a run: no row, no changed data, the settings as read before,
    // one message, and no more than one exchange's attempts after the fault (plus the stop
    // telegram's in a continuous run).
    void failedLinkNeverBecomesAMeasurement_data()
    {
        QTest::addColumn<QByteArray>("at");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("continuous");
        // These framed telegrams are matched as prefixes by injectAt; each fault type is tried at
        // five points, twenty rows in all.
        const QByteArray readBack = framed("T0", word::OptionWord);
        const QByteArray poll = framed("TB", 0);
        const QByteArray recordCount = framed("T0", word::RecordCount);
        const QByteArray voltage = framed("B1", 0);
        for (const char* fault : {"silent", "unplug", "corrupt", "error-lines"}) {
            const QString name = QString::fromLatin1(fault);
            QTest::addRow("%s at the read-back", fault) << readBack << 1 << name << false;
            QTest::addRow("%s mid-run", fault) << poll << 1 << name << false;
            QTest::addRow("%s at the record read", fault) << recordCount << 1 << name << false;
            QTest::addRow("%s at the voltages", fault) << voltage << 1 << name << false;
            // The fault hits the second poll, so the first continuous record is already taken and
            // rowsAtFault is above zero.
            QTest::addRow("%s in a continuous run", fault) << poll << 2 << name << true;
        }
    }
    void failedLinkNeverBecomesAMeasurement()
    {
        QFETCH(QByteArray, at);
        QFETCH(int, occurrence);
        QFETCH(QString, fault);
        QFETCH(bool, continuous);
        SessionFixture f;
        QVERIFY(f.open());
        // Set before the read-back so the session sees the continuous option.
        if (continuous)
            f.instrument().setWord(word::OptionWord, option::Continuous);
        QCOMPARE(f.session->readInstrumentSettings(), RemoteSession::Outcome::Done);
        const InstrumentPanel before = f.session->panel();
        sim::Faults& faults = f.simulator.faults();
        // The fault is chosen by name; unplug is deferred through a zero timer so it runs after
        // the current request handler returns.
        f.injectAt(at, occurrence, [&] {
            if (fault == QLatin1String("silent"))
                faults.silent = true;
            else if (fault == QLatin1String("unplug"))
                QTimer::singleShot(0, &f.simulator, &sim::Simulator::unplug);
            else if (fault == QLatin1String("corrupt"))
                faults.corruptCharacterAt = 3;
            else
                faults.errorLines = 1000;
        });

        QCOMPARE(f.session->startStop(), RemoteSession::Outcome::Failed);

        // Rows only as stored before the fault; dataChanged is true only when such rows exist.
        QCOMPARE(f.lists->measurementRecords().size(), f.rowsAtFault);
        QCOMPARE(f.lists->dataChanged(), f.rowsAtFault > 0);
        QCOMPARE(f.session->panel().optionWord, before.optionWord);
        QCOMPARE(f.session->panel().rampTimes, before.rampTimes);
        QCOMPARE(f.session->panel().clampSensRaw, before.clampSensRaw);
        QCOMPARE(f.messagesShown(), 1);
        // At most one exchange's attempts after the fault, two in a continuous run for the stop
        // telegram, plus one; e.g. with continuous, 2 * Attempts + 1.
        QVERIFY2(f.sentSinceFault <= Transceiver::Attempts * (continuous ? 2 : 1) + 1,
                 qPrintable(QString::number(f.sentSinceFault)));
        QVERIFY(!f.session->isBusy());
        // The message mentions that the instrument may still be measuring exactly when the run was
        // continuous.
        if (const std::optional<Prompter::Message> message = f.session->failureMessage())
            QCOMPARE(message->text.contains(QLatin1String("may still be measuring")), continuous);
    }

    // The record count is changed to 50 when its request arrives, so the looked-up slot holds no
    // measurement and the run must fail without a row.
    void slotThatHoldsNoMeasurementIsNoReading()
    {
        SessionFixture f;
        QVERIFY(f.open());
        // The record count points behind an empty slot when the record is looked for.
        f.injectAt(framed("T0", word::RecordCount), 1,
                   [&] { f.instrument().setWord(word::RecordCount, 50); });
        QCOMPARE(f.session->startStop(), RemoteSession::Outcome::Failed);
        QVERIFY(f.lists->measurementRecords().isEmpty());
        QVERIFY(!f.lists->dataChanged());
    }

    void abandonEndsARunWithoutARowOrMessage()
    {
        SessionFixture f;
        QVERIFY(f.open());
        // The window closes while the run waits.
        QObject::connect(&f.session->cycle(), &MeasurementCycle::activeLampChanged, f.session.get(),
                         [&](bool on) {
                             if (on)
                                 f.session->abandon();
                         });
        QCOMPARE(f.session->startStop(), RemoteSession::Outcome::Cancelled);
        QVERIFY(f.lists->measurementRecords().isEmpty());
        QVERIFY(!f.session->failureMessage());
    }
};

// Runs without widgets.
QTEST_GUILESS_MAIN(RemoteSessionTest)
#include "tst_remote_session.moc"
