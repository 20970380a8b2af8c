#pragma once

#include "link/answer_collector.h"
#include "link/exchange_observer.h"
#include "platform/event_wait.h"
#include "platform/flag_timer.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

class Prompter;
class SerialPort;
struct ProgramState;

// One request/answer exchange with the instrument at a time: frame the telegram, write it,
// collect the answer within the attempt's time-out, check it, and try up to ten times.
// The wait sleeps in a nested event loop, so the window stays alive meanwhile; a second exchange
// requested from inside that wait is refused, never interleaved.
class Transceiver : public QObject {
    Q_OBJECT
public:
    static constexpr int Attempts = 10;

    // Per-attempt receive time-outs; tests may shorten them where a run would take many seconds.
    struct Timing {
        int normalMs = 500;
        int startKeyMs = 2500; // codes beginning with 'A'
    };

    Transceiver(SerialPort& port, ProgramState& state, Prompter& prompter,
                QObject* parent = nullptr);

    // Opens port number ComPort at 9600 8N1. On failure advances ComPort cyclically (the last
    // number -> the first) and leaves the port closed; callers check isPortOpen().
    void openSerialPort();
    bool isPortOpen() const;

    // True when the instrument acknowledged (and, for a data telegram, the data line's checksum
    // held: the value is then in receivedValue()). In demo mode nothing is sent and demoValue
    // becomes the received value.
    bool sendTelegram(QByteArrayView code, qint32 value, qint32 demoValue);

    qint32 receivedValue() const { return receivedValue_; }
    // Memory reads answered from the local mirror report their value here too.
    void setReceivedValue(qint32 value) { receivedValue_ = value; }
    QString linkMessage() const { return linkMessage_; }
    // The last failed exchange ended with the no-communication box: the user has been told.
    bool failureWasTold() const { return failureTold_; }

    // One operation of several exchanges (a preset, a run, an erase with its closing "T7"): while
    // a scope lives, the no-communication box is shown at most once, so the user hears of a
    // broken link once per operation. Outside any scope every such exchange shows it.
    //
    // An operation that says in its own message that the link broke (and what became of its
    // work) takes the box over: within its scope the box is withheld and boxWithheld() tells
    // that it would have been shown, so the user gets one box that says both.
    class OperationScope {
    public:
        enum class Box { ShownByLink, ToldByOperation };
        explicit OperationScope(Transceiver& link, Box box = Box::ShownByLink);
        ~OperationScope();
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;

    private:
        Transceiver& link_;
        const bool toldByOperation_;
    };
    // The no-communication box was withheld for the operation since its scope began.
    bool boxWithheld() const { return boxWithheld_; }
    bool isExchanging() const { return exchanging_; }

    // Hands the port to code that talks to it directly (the firmware transfer): meanwhile this
    // link neither reads from it nor starts an exchange. False while an exchange runs.
    bool lendPort();
    // Takes the port back; what the borrower left unread is dropped.
    void returnPort();
    bool isPortLent() const { return portLent_; }

    ProgramState& state() { return state_; }
    SerialPort& port() { return port_; }
    void setTiming(Timing timing) { timing_ = timing; }
    // Told of every attempt from now on (nullptr: nobody).
    void setObserver(ExchangeObserver* observer) { observer_ = observer; }
    Timing timing() const { return timing_; }

signals:
    // A telegram was handed to the port (for progress displays and tests).
    void telegramSent(const QByteArray& telegram);

private:
    bool receiveAnswer(QByteArrayView code, int timeoutMs);
    void report(const QByteArray& request, int attempt, AttemptResult result);
    // What an attempt that brought no complete answer is logged as.
    AttemptResult incompleteResult() const;
    void onReadyRead();

    SerialPort& port_;
    ProgramState& state_;
    Prompter& prompter_;
    Timing timing_;
    ExchangeObserver* observer_ = nullptr;
    FlagTimer linkTimer_; // Tim_Link
    EventWait wait_;
    AnswerCollector collector_;
    qint32 receivedValue_ = 0;
    QString linkMessage_;
    bool exchanging_ = false;
    bool failureTold_ = false;
    int operationDepth_ = 0;
    bool boxShownInOperation_ = false;
    int boxToldByOperationDepth_ = 0;
    bool boxWithheld_ = false;
    bool receiving_ = false;
    bool portLent_ = false;
};
