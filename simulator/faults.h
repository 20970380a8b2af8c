#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace sim {

enum class Garbage {
    None,
    SameChunk,     // the stray byte is written together with the answer
    SeparateChunk, // the stray byte is written alone, garbageGapMs before the answer
};

// Line and instrument faults the simulator can play. Counters and one-shot faults are used up
// as they act.
struct Faults {
    bool silent = false;                 // nothing is heard and nothing answered
    bool tcSilent = false;               // only "TC" goes unanswered
    int errorLines = 0;                  // the next N requests are refused with the error line
    bool acknowledgeOnlyForData = false; // data telegrams get the acknowledge line alone
    int dropCharacterAt = -1;            // index of the character dropped from every answer
    int corruptCharacterAt = -1;         // index of the character flipped in every answer
    bool splitAnswers = false;           // every answer goes out in two pieces
    int splitAt = 5;                     // ":RETO" | "RE2F\r\n"
    int splitGapMs = 5;
    Garbage garbage = Garbage::None;
    char garbageByte = '?';
    int garbageGapMs = 5;
    int hangUpAfter = -1; // the line hangs up after this many characters of the next answer
};

// One write to the line, after a pause.
struct Piece {
    QByteArray bytes;
    int delayBeforeMs = 0;
    bool operator==(const Piece&) const = default;
};

struct Delivery {
    QList<Piece> pieces;
    bool hangUpAtEnd = false;
};

// The answer that replaces the instrument's for this request: empty for silence, the error line
// for a refusal; nullopt when the instrument hears the request.
std::optional<QByteArray> interceptRequest(QByteArrayView request, Faults& faults);

// How the instrument's answer to request reaches the line under the faults.
Delivery shapeAnswer(QByteArrayView request, QByteArray answer, Faults& faults);

} // namespace sim
