#include "link/transceiver.h"

#include "link/link_texts.h"
#include "link/telegram.h"
#include "platform/prompter.h"
#include "platform/serial_port.h"
#include "state/program_state.h"

namespace {

bool containsErrorLine(const QByteArray& bytes)
{
    return bytes.contains(telegram::ErrorLine.toByteArray());
}

} // namespace

Transceiver::Transceiver(SerialPort& port, ProgramState& state, Prompter& prompter, QObject* parent)
    : QObject(parent), port_(port), state_(state), prompter_(prompter)
{
    linkTimer_.setInterval(timing_.normalMs);
    connect(&linkTimer_, &FlagTimer::fired, &wait_, &EventWait::wake);
    connect(&port_, &SerialPort::readyRead, this, &Transceiver::onReadyRead);
}

Transceiver::OperationScope::OperationScope(Transceiver& link, Box box)
    : link_(link), toldByOperation_(box == Box::ToldByOperation)
{
    if (link_.operationDepth_++ == 0)
        link_.boxShownInOperation_ = false;
    if (toldByOperation_ && link_.boxToldByOperationDepth_++ == 0)
        link_.boxWithheld_ = false;
}

Transceiver::OperationScope::~OperationScope()
{
    --link_.operationDepth_;
    if (toldByOperation_)
        --link_.boxToldByOperationDepth_;
}

void Transceiver::openSerialPort()
{
    if (port_.open(state_.comPort))
        return;
    const int next = state_.comPort + 1;
    state_.comPort = (state_.comPort >= SerialPort::FirstNumber && next <= SerialPort::LastNumber)
                         ? next
                         : SerialPort::FirstNumber;
}

bool Transceiver::isPortOpen() const
{
    return port_.isOpen();
}

bool Transceiver::sendTelegram(QByteArrayView code, qint32 value, qint32 demoValue)
{
    if (state_.demoActive) {
        receivedValue_ = demoValue;
        return true;
    }
    if (exchanging_ || portLent_)
        return false;
    exchanging_ = true;

    const LinkTexts texts = LinkTexts::forLanguage(state_.language);
    const QByteArray request = telegram::frame(code, value);
    linkMessage_.clear();
    const int timeoutMs = telegram::isStartKey(code) ? timing_.startKeyMs : timing_.normalMs;

    bool acknowledged = false;
    // The box is for an instrument that answers but never acknowledges; a silent or lost one
    // ends without it. Decided by this flag, not by the failure text, which is empty for the
    // languages without texts.
    bool everyAttemptAnswered = true;
    failureTold_ = false;
    for (int attempt = 1; attempt <= Attempts && !acknowledged; ++attempt) {
        QByteArray lastLine;
        if (!port_.reopenIfLost()) {
            // No device to talk to: the attempt fails like a silent instrument, without waiting.
            linkMessage_ = texts.timeout;
            everyAttemptAnswered = false;
            report(request, attempt, AttemptResult::NoDevice);
            continue;
        }
        port_.write(request);
        emit telegramSent(request);
        AttemptResult result = AttemptResult::Unknown;
        if (receiveAnswer(code, timeoutMs)) {
            lastLine = collector_.buffer().right(telegram::LineLength);
            if (telegram::isDataTelegram(code)) {
                const telegram::DataAnswer answer = telegram::checkDataAnswer(collector_.buffer());
                receivedValue_ = answer.value;
                if (!answer.valid) {
                    lastLine.clear();
                    linkMessage_ = texts.corruptAnswer;
                    everyAttemptAnswered = false;
                    result = AttemptResult::BadData;
                }
            }
        } else {
            linkMessage_ = texts.timeout;
            everyAttemptAnswered = false;
            result = incompleteResult();
        }
        if (lastLine == telegram::ErrorLine ||
            (result == AttemptResult::BadData && containsErrorLine(collector_.received()))) {
            linkMessage_ = texts.corruptAnswer;
            everyAttemptAnswered = false;
            result = AttemptResult::ErrorAnswer;
        }
        acknowledged = lastLine == telegram::AcknowledgeLine;
        report(request, attempt, acknowledged ? AttemptResult::Acknowledged : result);
    }

    if (!acknowledged && everyAttemptAnswered) {
        // Every attempt brought a complete answer, yet none ended in a known line.
        if (boxToldByOperationDepth_ > 0) {
            boxWithheld_ = true;
        } else {
            if (operationDepth_ == 0 || !boxShownInOperation_) {
                const QString box = LinkTexts::noCommunicationBox(state_.language);
                prompter_.tell(box, box);
                boxShownInOperation_ = operationDepth_ > 0;
            }
            failureTold_ = true;
        }
        linkMessage_ = texts.communicationError;
    }
    exchanging_ = false;
    return acknowledged;
}

bool Transceiver::receiveAnswer(QByteArrayView code, int timeoutMs)
{
    // Whatever waited in the input before the request went out cannot be its answer.
    port_.discardInput();
    collector_.reset(telegram::expectedAnswerLength(code));
    linkTimer_.setInterval(timeoutMs);
    linkTimer_.restart();
    receiving_ = true;
    wait_.until([this] { return collector_.isComplete() || linkTimer_.hasFired(); });
    receiving_ = false;
    return collector_.isComplete();
}

AttemptResult Transceiver::incompleteResult() const
{
    // Only silence is a time-out; an error line that came where a data line was due is the
    // instrument's error, and any other bytes formed no answer.
    const QByteArray& received = collector_.received();
    if (received.isEmpty())
        return AttemptResult::Timeout;
    return containsErrorLine(received) ? AttemptResult::ErrorAnswer : AttemptResult::Unknown;
}

void Transceiver::report(const QByteArray& request, int attempt, AttemptResult result)
{
    if (observer_)
        observer_->attemptMade(
            request, result == AttemptResult::NoDevice ? QByteArray() : collector_.received(),
            attempt, result);
}

bool Transceiver::lendPort()
{
    if (exchanging_ || portLent_)
        return false;
    portLent_ = true;
    return true;
}

void Transceiver::returnPort()
{
    if (!portLent_)
        return;
    portLent_ = false;
    port_.readAll();
}

void Transceiver::onReadyRead()
{
    // A borrower of the port reads for itself.
    if (portLent_)
        return;
    // Read even between exchanges: what arrives then is no answer and is dropped here, so the
    // capped read buffer never fills up and stops the port from reading.
    const QByteArray chunk = port_.readAll();
    if (!receiving_)
        return;
    collector_.feed(chunk);
    if (collector_.isComplete())
        wait_.wake();
}
