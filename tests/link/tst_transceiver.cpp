/*
 * Drives the Transceiver against a simulated instrument to check how one exchange proceeds:
 * sendTelegram frames a request, retries on bad or missing answers and records a link message, and
 * a Prompter box appears only for answers without a known line end. The simulator's fault switches
 * select each failure mode, and takeRequests returns the requests it heard, so attempt counts can
 * be checked. OperationScope groups exchanges so the box comes once per operation. Further cases
 * cover attempt timing, refusal of a nested exchange during a wait, unsolicited chatter, demo
 * mode, and losing and regaining the port.
 */
#include "link/telegram.h"
#include "link/transceiver.h"
#include "process_cpu.h"
#include "simulated_instrument.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Short attempt time-outs where a test only needs the attempts to fail.
constexpr Transceiver::Timing Quick{50, 50};
} // namespace

class TransceiverTest : public QObject {
    Q_OBJECT
private slots:
    void dataAndPlainTelegrams()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.instrument().setFirmware(412);
        // The third argument is what receivedValue returns in demo mode, as demoModeSendsNothing
        // shows.
        QVERIFY(line.link().sendTelegram("T9", 1, 0));
        QCOMPARE(line.link().receivedValue(), 412);
        QVERIFY(line.link().sendTelegram("T8", telegram::WritePhaseKey, 0));
        // Requests are recorded without their line end; these are the frames pinned in
        // tst_telegram, with WritePhaseKey giving 5752.
        QCOMPARE(line.takeRequests(), (QStringList{":T90001B2", ":T85752A1"}));
        // A clean exchange leaves no link message.
        QVERIFY(line.link().linkMessage().isEmpty());
        QVERIFY(line.prompter.asked.isEmpty());
    }

    void faultyAnswers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("message");
        const QString timeout = QStringLiteral("Fehler Timeout Kommunikation");
        const QString corrupt = QStringLiteral("Fehler Daten Kommunkation korrupt");
        // An answer in several pieces, or garbage in a chunk of its own, is still accepted on the
        // first attempt.
        QTest::newRow("answer in pieces") << "split" << QByteArray("TB") << true << 1 << "";
        QTest::newRow("garbage in its own chunk")
            << "garbage-separate" << QByteArray("T7") << true << 1 << "";
        // Garbage in the same chunk as the answer spoils every attempt: all ten requests go out
        // and the message is a time-out.
        QTest::newRow("garbage before the answer")
            << "garbage-same" << QByteArray("T7") << false << 10 << timeout;
        // The failure reason of an earlier attempt stays after a later one succeeds.
        QTest::newRow("two error lines") << "error-2" << QByteArray("T7") << true << 3 << corrupt;
        QTest::newRow("only error lines")
            << "error-10" << QByteArray("T7") << false << 10 << corrupt;
        // Corrupting the first checksum digit of the data line fails the checksum on every
        // attempt.
        QTest::newRow("checksum fails")
            << "corrupt-checksum" << QByteArray("TB") << false << 10 << corrupt;
        QTest::newRow("silent") << "silent" << QByteArray("TB") << false << 10 << timeout;
        // A data code answered by the acknowledge line alone never gets its data line and ends as
        // a time-out.
        QTest::newRow("data answered by acknowledge only")
            << "ack-only" << QByteArray("T2") << false << 10 << timeout;
    }
    void faultyAnswers()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, code);
        QFETCH(bool, accepted);
        QFETCH(int, attempts);
        QFETCH(QString, message);
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming(Quick);
        sim::Faults& faults = line.simulator.faults();
        if (fault == "split")
            faults.splitAnswers = true;
        else if (fault == "garbage-separate")
            faults.garbage = sim::Garbage::SeparateChunk;
        else if (fault == "garbage-same")
            faults.garbage = sim::Garbage::SameChunk;
        else if (fault == "error-2")
            faults.errorLines = 2;
        else if (fault == "error-10")
            faults.errorLines = 10;
        else if (fault == "corrupt-checksum")
            faults.corruptCharacterAt = 7; // first checksum digit of the data line
        else if (fault == "silent")
            faults.silent = true;
        else if (fault == "ack-only")
            faults.acknowledgeOnlyForData = true;

        QCOMPARE(line.link().sendTelegram(code, 0, 0), accepted);
        // Each attempt sends one request, so the request count is the attempt count.
        QCOMPARE(line.takeRequests().size(), attempts);
        QCOMPARE(line.link().linkMessage(), message);
        // A time-out or a corrupt answer is the caller's to report; the transceiver asks nothing.
        QVERIFY(line.prompter.asked.isEmpty());
    }

    void answersWithoutAKnownLineEndInTheNoCommunicationBox()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming(Quick);
        line.simulator.faults().corruptCharacterAt = 3; // ":RETORE2F" becomes another line
        QVERIFY(!line.link().sendTelegram("T7", 0, 0));
        QCOMPARE(line.takeRequests().size(), 10);
        // All ten attempts fail, and one box is shown with the same text as title and body, an OK
        // button and no icon.
        QCOMPARE(line.prompter.asked.size(), 1);
        QCOMPARE(line.prompter.asked[0],
                 (Prompter::Message{"Keine Kommunikation", "Keine Kommunikation",
                                    Prompter::Buttons::Ok, Prompter::Icon::None}));
        QCOMPARE(line.link().linkMessage(), QStringLiteral("Fehler Kommunikation !"));
    }

    // Within one operation the box comes once, however many of its exchanges end so; outside
    // one, each exchange shows it.
    void oneBoxPerOperation()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming(Quick);
        line.simulator.faults().corruptCharacterAt = 3;
        {
            // Once the first failure has shown the box, failureWasTold is true and the second
            // failing exchange in the same scope adds none.
            Transceiver::OperationScope operation(line.link());
            QVERIFY(!line.link().sendTelegram("T8", 0, 0));
            QVERIFY(!line.link().sendTelegram("T7", 0, 0));
            QVERIFY(line.link().failureWasTold());
        }
        QCOMPARE(line.prompter.asked.size(), 1);
        {
            Transceiver::OperationScope operation(line.link());
            QVERIFY(!line.link().sendTelegram("T7", 0, 0));
        }
        // A new scope shows the box again, making 2 in total.
        QCOMPARE(line.prompter.asked.size(), 2);
        QVERIFY(!line.link().sendTelegram("T7", 0, 0));
        QVERIFY(!line.link().sendTelegram("T7", 0, 0));
        // Without a scope each failing exchange shows its own box, taking the count from 2 to 4.
        QCOMPARE(line.prompter.asked.size(), 4);
    }

    // French and Italian: a silent instrument still ends without a box, and the box for answers
    // without a known line end speaks the language.
    void frenchAndItalianBoxesSpeakTheirLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("text");
        QTest::newRow("French, silent") << 3 << true << "";
        QTest::newRow("Italian, silent") << 4 << true << "";
        QTest::newRow("French, unknown line") << 3 << false << "Aucune communication";
        QTest::newRow("Italian, unknown line") << 4 << false << "Nessuna comunicazione";
    }
    void frenchAndItalianBoxesSpeakTheirLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, silent);
        QFETCH(QString, text);
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming(Quick);
        // The rows pass 3 for French and 4 for Italian through language::fromNumber.
        line.link().state().language = language::fromNumber(language);
        if (silent)
            line.simulator.faults().silent = true;
        else
            line.simulator.faults().corruptCharacterAt = 3;
        QVERIFY(!line.link().sendTelegram("T7", 0, 0));
        // failureWasTold tells whether a box was shown: never for silence, once for an unknown
        // line.
        QCOMPARE(line.link().failureWasTold(), !silent);
        if (silent) {
            QVERIFY(line.prompter.asked.isEmpty());
            return;
        }
        QCOMPARE(line.prompter.asked.size(), 1);
        QCOMPARE(line.prompter.asked[0].text, text);
        QCOMPARE(line.prompter.asked[0].title, text);
    }

    void startKeyCodesWaitLonger_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("expectedMs");
        QTest::newRow("T code") << QByteArray("T7") << 500;
        QTest::newRow("A code") << QByteArray("A2") << 2500;
    }
    void startKeyCodesWaitLonger()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, expectedMs);
        SimulatedInstrument line;
        QVERIFY(line.start());
        // The first request goes unanswered, the second is answered: the gap between them is
        // one attempt's time-out.
        line.simulator.faults().silent = true;
        QList<qint64> arrivals;
        QElapsedTimer clock;
        // Records when each request arrives and lifts silence with a zero-delay timer, so the
        // request being handled still goes unanswered and the next attempt is answered.
        connect(&line.simulator, &sim::Simulator::requestReceived, this, [&] {
            arrivals.append(clock.elapsed());
            // Once this request has gone unanswered.
            QTimer::singleShot(0, this, [&] { line.simulator.faults().silent = false; });
        });
        clock.start();
        QVERIFY(line.link().sendTelegram(code, 0, 0));
        // Exactly two requests: one timed out, one answered.
        QCOMPARE(arrivals.size(), 2);
        const qint64 gap = arrivals[1] - arrivals[0];
        // The gap must be at least the time-out less 20 ms and below it plus 1500 ms; for T7 that
        // is 480 to 1999 ms.
        QVERIFY2(gap >= expectedMs - 20 && gap < expectedMs + 1500,
                 qPrintable(QString::number(gap)));
    }

    void secondExchangeDuringAWaitIsRefused()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        // 150 ms latency keeps the first exchange waiting when the timer fires at 50 ms.
        line.simulator.setLatencyMs(150);
        // Starts true, so the check below also fails if the nested call never ran.
        bool nested = true;
        QTimer::singleShot(50, this, [&] { nested = line.link().sendTelegram("T7", 0, 0); });
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
        QVERIFY(!nested);
        // Only the outer request reached the instrument; the refused one sent nothing.
        QCOMPARE(line.takeRequests(), QStringList{":TB0000AA"});
    }

    void chatterBetweenExchangesDoesNotBlockTheNextAnswer()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        // An instrument that talks on its own (a boot loader after power-on does): far more than
        // the port's read buffer holds.
        int writes = 0;
        connect(&line.simulator, &sim::Simulator::written, this, [&writes] { ++writes; });
        for (int i = 0; i < 20; ++i) {
            // Twenty bursts of 1000 bytes, 20000 bytes in all, come before any request.
            line.simulator.sendUnprompted(QByteArray(1000, '2'));
            QTest::qWait(5); // the instrument talks in bursts
        }
        // Waits until the simulator has sent every burst, so the exchange below starts with all
        // the chatter already sent.
        QTRY_COMPARE(writes, 20);
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
    }

    void demoModeSendsNothing()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.context->state.demoActive = true;
        // In demo mode the exchange succeeds without sending, and receivedValue is the third
        // argument.
        QVERIFY(line.link().sendTelegram("T9", 1, 999));
        QCOMPARE(line.link().receivedValue(), 999);
        // Out of the demo, the next request is the first the instrument hears.
        line.context->state.demoActive = false;
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
        QCOMPARE(line.takeRequests(), QStringList{":TB0000AA"});
    }

    void hangUpMidAnswerEndsLikeATimeout()
    {
        SimulatedInstrument line;
        QVERIFY(line.start());
        line.link().setTiming(Quick);
        // The simulator hangs up partway through its answer.
        line.simulator.faults().hangUpAfter = 5;
        // The port's lost signal must fire exactly once, however many attempts follow.
        QSignalSpy lost(line.context->port.get(), &SerialPort::lost);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = processCpuMs() / 1000.0;
        QVERIFY(!line.link().sendTelegram("TB", 0, 0));
        const double wall = clock.elapsed() / 1000.0;
        const double cpu = processCpuMs() / 1000.0 - cpuBefore;
        QCOMPARE(lost.size(), 1);
        // After the hang-up the port is closed.
        QVERIFY(!line.link().isPortOpen());
        QCOMPARE(line.link().linkMessage(), QStringLiteral("Fehler Timeout Kommunikation"));
        // Wall time must stay under 10 * 0.1 + 2.0 = 3 s.
        QVERIFY2(wall < 10 * 0.1 + 2.0, qPrintable(QString::number(wall)));
        // A port left open after the hang-up reports errors in a tight loop and burns a core.
        QVERIFY2(cpu < 0.5 * wall + 0.05,
                 qPrintable(QStringLiteral("cpu %1 s of %2 s").arg(cpu).arg(wall)));
    }

    void lostPortIsReopenedOnTheNextExchange()
    {
        SimulatedInstrument line;
        // The port gets a name in the temporary folder, so replug can bring it back under the same
        // name.
        QVERIFY(line.start(line.temp.dir.filePath("instrument")));
        line.link().setTiming(Quick);
        line.simulator.unplug();
        // With the instrument unplugged the exchange fails and leaves the port closed.
        QVERIFY(!line.link().sendTelegram("TB", 0, 0));
        QVERIFY(!line.link().isPortOpen());
        // Plugged in again behind the same name: the next exchange finds it.
        QVERIFY(line.simulator.replug());
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
    }
};

QTEST_GUILESS_MAIN(TransceiverTest)
#include "tst_transceiver.moc"
