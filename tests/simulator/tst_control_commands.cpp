/*
 * Runs text commands through sim::runCommand on a fresh sim::Simulator and checks the result flags
 * together with the state each command should change. The probes() table reads one value back from
 * the simulator by name, so each row names what to inspect. A refused command must leave that
 * value at its default, or at the value set by the row's before command. answersQueries covers
 * commands that only reply or that open and close the device.
 */
#include "control_commands.h"
#include "simulator.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace {

using Probe = std::function<qint64(sim::Simulator&)>;

// What a command may change, read back by name.
const QHash<QString, Probe>& probes()
{
    // Each lambda returns a value widened to qint64 so that doubles, flags, enums and 16-bit words
    // share one expected column.
    static const QHash<QString, Probe> table = {
        {"microohm",
         [](sim::Simulator& s) { return std::llround(s.instrument().resistance() * 1e6); }},
        {"firmware", [](sim::Simulator& s) { return s.instrument().firmware(); }},
        {"serial", [](sim::Simulator& s) { return s.instrument().word(34); }},
        {"alpha", [](sim::Simulator& s) { return s.instrument().word(40); }},
        {"temperature", [](sim::Simulator& s) { return s.instrument().temperature(); }},
        {"model", [](sim::Simulator& s) { return s.instrument().maximumCurrent(); }},
        {"word21", [](sim::Simulator& s) { return s.instrument().word(21); }},
        {"clampReversed", [](sim::Simulator& s) { return s.instrument().clampReversed(); }},
        {"paced", [](sim::Simulator& s) { return s.isPaced(); }},
        {"latency", [](sim::Simulator& s) { return s.latencyMs(); }},
        {"silent", [](sim::Simulator& s) { return s.faults().silent; }},
        {"tcSilent", [](sim::Simulator& s) { return s.faults().tcSilent; }},
        {"ackOnly", [](sim::Simulator& s) { return s.faults().acknowledgeOnlyForData; }},
        {"split", [](sim::Simulator& s) { return s.faults().splitAnswers; }},
        {"errorLines", [](sim::Simulator& s) { return s.faults().errorLines; }},
        {"drop", [](sim::Simulator& s) { return s.faults().dropCharacterAt; }},
        {"corrupt", [](sim::Simulator& s) { return s.faults().corruptCharacterAt; }},
        {"hangup", [](sim::Simulator& s) { return s.faults().hangUpAfter; }},
        {"garbage", [](sim::Simulator& s) { return int(s.faults().garbage); }},
    };
    return table;
}

} // namespace

class ControlCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void appliesCommands_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<qint64>("expected");
        const auto row = [](const char* name, const char* before, const char* line, bool ok,
                            const char* probe, qint64 expected) {
            QTest::newRow(name) << QString(before) << QString(line) << ok << QString(probe)
                                << expected;
        };
        // Rows: an optional setup command, the command under test, whether it succeeds, which
        // probe to read, and the value expected afterwards. Refused rows expect the defaults: 1675
        // µΩ, firmware 412, serial 1234, word 21 at 1000, latency 0.
        row("resistance", "", "resistance 0.001675", true, "microohm", 1675);
        // Exponent form is accepted, while a decimal comma or a negative value is refused.
        row("resistance in exponent form", "", "resistance 5e-4", true, "microohm", 500);
        row("decimal comma refused", "", "resistance 0,5", false, "microohm", 1675);
        row("negative resistance refused", "", "resistance -1", false, "microohm", 1675);
        row("firmware", "", "firmware 339", true, "firmware", 339);
        // Command names ignore case and surrounding or repeated blanks.
        row("upper case, extra blanks", "", "  FIRMWARE   340 ", true, "firmware", 340);
        // Numbers may be given in hex. 0x2A is 42, and 70000 does not fit the 16-bit word.
        row("serial in hex", "", "serial 0x2A", true, "serial", 42);
        row("serial beyond 16 bits", "", "serial 70000", false, "serial", 1234);
        row("alpha", "", "alpha 380", true, "alpha", 380);
        row("temperature", "", "temperature -55", true, "temperature", -55);
        row("model 200", "", "model 200", true, "model", 200);
        // The setup makes the model 200, so the refused 300 leaves 200 in place.
        row("model 300 refused", "model 200", "model 300", false, "model", 200);
        row("word", "", "word 21 500", true, "word21", 500);
        // −1 is stored as its 16 bits, 0xFFFF. Address 512 lies past the last word and is refused.
        row("negative word", "", "word 21 -1", true, "word21", 0xFFFF);
        row("word beyond memory", "", "word 512 1", false, "word21", 1000);
        row("clamp reversed", "", "clamp-reversed on", true, "clampReversed", 1);
        row("paced", "", "paced on", true, "paced", 1);
        row("paced needs on or off", "", "paced yes", false, "paced", 0);
        row("latency", "", "latency 25", true, "latency", 25);
        row("negative latency refused", "", "latency -3", false, "latency", 0);
        row("silent", "", "fault silent on", true, "silent", 1);
        row("silent off", "fault silent on", "fault silent off", true, "silent", 0);
        row("tc-silent", "", "fault tc-silent on", true, "tcSilent", 1);
        row("ack-only", "", "fault ack-only on", true, "ackOnly", 1);
        row("split", "", "fault split on", true, "split", 1);
        row("error lines", "", "fault error-lines 3", true, "errorLines", 3);
        row("drop", "", "fault drop 4", true, "drop", 4);
        // "off" turns an index fault back to −1, meaning no character is dropped.
        row("drop off", "fault drop 4", "fault drop off", true, "drop", -1);
        row("corrupt", "", "fault corrupt 8", true, "corrupt", 8);
        row("hang up", "", "fault hangup 7", true, "hangup", 7);
        // "on" selects garbage in the same chunk as the answer, while "separate" selects a chunk
        // of its own.
        row("garbage", "", "fault garbage on", true, "garbage", int(sim::Garbage::SameChunk));
        row("garbage separate", "", "fault garbage separate", true, "garbage",
            int(sim::Garbage::SeparateChunk));
        row("fault needs on or off", "", "fault silent maybe", false, "silent", 0);
        row("unknown fault", "", "fault gremlins on", false, "silent", 0);
        row("clear faults", "fault silent on", "fault clear", true, "silent", 0);
        row("unknown command", "", "frobnicate 3", false, "firmware", 412);
        // An empty line succeeds and changes nothing.
        row("empty line", "", "", true, "firmware", 412);
    }
    void appliesCommands()
    {
        QFETCH(QString, before);
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, probe);
        QFETCH(qint64, expected);
        sim::Simulator simulator;
        if (!before.isEmpty())
            QVERIFY(sim::runCommand(simulator, before).ok);
        const sim::CommandResult result = sim::runCommand(simulator, line);
        QCOMPARE(result.ok, ok);
        // Every refused command's reply starts with "error: ", and no accepted reply does.
        QCOMPARE(result.reply.startsWith("error: "), !ok);
        QVERIFY(!result.quit);
        QCOMPARE(probes().value(probe)(simulator), expected);
    }

    void answersQueries()
    {
        sim::Simulator simulator;
        // quit is the only command here that sets the quit flag.
        QVERIFY(sim::runCommand(simulator, "quit").quit);
        QCOMPARE(sim::runCommand(simulator, "help").reply, sim::commandHelp());
        // word with only an address reads the word back: 1000 by default.
        QCOMPARE(sim::runCommand(simulator, "word 21").reply, QString("1000"));
        QVERIFY(sim::runCommand(simulator, "firmware 339").ok);
        const QString status = sim::runCommand(simulator, "status").reply;
        // A simulator that was never started reports itself as unplugged in the status.
        QVERIFY2(status.contains("firmware 339") && status.contains("(unplugged)"),
                 qPrintable(status));
        const sim::CommandResult replug = sim::runCommand(simulator, "replug");
        QVERIFY(replug.ok);
        // replug opens the device and replies with its path.
        QCOMPARE(replug.reply, simulator.devicePath());
        QVERIFY(simulator.isOpen());
        QVERIFY(sim::runCommand(simulator, "unplug").ok);
        QVERIFY(!simulator.isOpen());
    }
};

QTEST_GUILESS_MAIN(ControlCommandsTest)
#include "tst_control_commands.moc"
