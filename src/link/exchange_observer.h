#pragma once

#include <QByteArray>

// What became of one attempt of an exchange.
enum class AttemptResult {
    Acknowledged, // the instrument's acknowledgement (with a sound data line where one is due)
    ErrorAnswer,  // the instrument's error line (also where a data line was due)
    BadData,      // a data line whose checksum failed
    Unknown,      // bytes that end in no known line, complete or not
    Timeout,      // nothing at all arrived within the attempt's time-out
    NoDevice,     // the port's device is gone: nothing was sent
};

// Told of every attempt the transceiver makes (the telegram log); must return quickly.
class ExchangeObserver {
public:
    virtual ~ExchangeObserver() = default;
    // answer: every byte received in the attempt, as it came (also bytes that were dropped).
    virtual void attemptMade(const QByteArray& request, const QByteArray& answer, int attempt,
                             AttemptResult result) = 0;
};
