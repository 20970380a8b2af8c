#pragma once

#include "platform/event_wait.h"
#include "platform/flag_timer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class SerialPort;
class Transceiver;

// Sends a firmware image to the instrument's boot loader on the program's serial port: waits for
// the loader to announce itself, answers its handshake, waits while it erases the flash, then
// sends the records paced as the loader needs them and stops at the first error reply.
//
// The port is borrowed from the transceiver for the whole transfer, so that no character of the
// loader's is swallowed between exchanges. The waits sleep in a nested event loop: the window
// stays alive, and abandon() ends a wait the user gives up on.
class FlashTransfer : public QObject {
    Q_OBJECT
public:
    // The line's intervals; tests may shorten the ticks and the erase wait.
    struct Timing {
        int waitTickMs = 500; // Tim_Link while waiting for the loader and while it erases
        int sendTickMs = 200; // Tim_Link while records go out (the indicator blinks faster)
        int handshakeTicks = 3;
        int eraseTicks = 24;
        int partWindowMs = 26;   // after each part of a long record
        int recordWindowMs = 29; // after each record
        int tailMs = 50;         // the last replies after everything went out
    };

    enum class Stage { Idle, WaitingForLoader, Handshake, Erasing, Sending, Checking };
    enum class Outcome {
        Done,
        Error,      // the loader replied with an error character
        Abandoned,  // abandon() was called
        PortFailed, // the port is closed, went away or refused a write
    };

    // The texts of the transfer state display.
    static inline const QString Waiting = QStringLiteral("Link waiting ...");
    static inline const QString Erasing = QStringLiteral("Erase Flash");
    static inline const QString Done = QStringLiteral("Done");
    static inline const QString Error = QStringLiteral("Error");

    explicit FlashTransfer(Transceiver& link, QObject* parent = nullptr);

    void setTiming(const Timing& timing) { timing_ = timing; }
    Timing timing() const { return timing_; }

    // The whole transfer of records (the image's lines before the stop record). Returns at once
    // with PortFailed while the transceiver is in an exchange or a transfer already runs.
    Outcome run(const QList<QByteArray>& records);

    // Ends the running transfer at its next wait. Before the unlock code went out the instrument
    // keeps its firmware; afterwards it is left without (see hasPassedPointOfNoReturn()).
    void abandon();
    bool isRunning() const { return running_; }
    Stage stage() const { return stage_; }
    // The loader has been told to erase: stopping now leaves the instrument without firmware.
    bool hasPassedPointOfNoReturn() const { return pastNoReturn_; }
    // The "2" that starts the boot loader has been sent (the instrument still has its firmware).
    bool hasStartedLoader() const { return loaderStarted_; }
    // The records of the last run that left the program whole (the loader may have refused the
    // last of them), and how many there were to send.
    int recordsSent() const { return recordsSent_; }
    int recordCount() const { return recordCount_; }
    QString linkState() const { return linkState_; }

signals:
    void linkStateChanged(const QString& state);
    void indicatorToggled(bool lit);
    void stageChanged(FlashTransfer::Stage stage);

private:
    enum class Sent { Ok, ErrorReply, Stopped };

    Outcome transfer(const QList<QByteArray>& records);
    Sent sendRecord(const QByteArray& record);
    bool waitPasses(const std::function<bool()>& passDone);
    bool waitTick();
    bool collectFor(int ms, QByteArray& reply);
    bool waitUntilWritten();
    // After a stop: waits (briefly) until what was written has left; true when it has.
    bool finishWriting();
    bool write(const QByteArray& bytes);
    void blinkLink();
    bool isStopped() const { return abandoned_ || portLost_; }
    Outcome stoppedOutcome() const { return portLost_ ? Outcome::PortFailed : Outcome::Abandoned; }
    void setStage(Stage stage);
    void setLinkState(const QString& state);

    Transceiver& link_;
    SerialPort& port_;
    Timing timing_;
    FlagTimer linkTimer_;     // Tim_Link: the tick and the indicator's blink
    FlagTimer transferTimer_; // Tim_Transfer: the reply windows
    EventWait wait_;
    Stage stage_ = Stage::Idle;
    QString linkState_;
    bool running_ = false;
    bool abandoned_ = false;
    bool portLost_ = false;
    bool pastNoReturn_ = false;
    bool loaderStarted_ = false;
    int recordsSent_ = 0;
    int recordCount_ = 0;
    bool lit_ = false;
};
