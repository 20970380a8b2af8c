/*
 * Applies the Faults settings to one exchange in two stages. interceptRequest decides, before the
 * instrument sees the request, whether silence or the error line replaces the answer. shapeAnswer
 * then alters the instrument's answer and cuts it into timed pieces. Both take Faults by reference
 * because errorLines and hangUpAfter are used up as they act.
 */
#include "faults.h"

#include "link/telegram.h"

#include <algorithm>

namespace sim {

namespace {

QByteArrayView codeOf(QByteArrayView request)
{
    return request.size() >= 3 ? request.sliced(1, 2) : QByteArrayView();
}

QList<Piece> splitInTwo(const QByteArray& answer, const Faults& faults)
{
    if (!faults.splitAnswers || answer.size() < 2)
        return {{answer, 0}};
    // The clamp keeps both pieces non-empty: with an 11-byte answer, splitAt 5 gives 5 and 6
    // bytes, and splitAt 20 becomes 10, giving 10 and 1.
    const int at = std::clamp(faults.splitAt, 1, int(answer.size()) - 1);
    return {{answer.left(at), 0}, {answer.mid(at), faults.splitGapMs}};
}

} // namespace

std::optional<QByteArray> interceptRequest(QByteArrayView request, Faults& faults)
{
    if (faults.silent || (faults.tcSilent && codeOf(request) == "TC"))
        return QByteArray();
    if (faults.errorLines > 0) {
        --faults.errorLines;
        return telegram::ErrorLine.toByteArray();
    }
    return std::nullopt;
}

Delivery shapeAnswer(QByteArrayView request, QByteArray answer, Faults& faults)
{
    const QByteArrayView code = codeOf(request);
    // A data answer is a data line followed by the acknowledge line, so keeping its last
    // LineLength bytes leaves only the trailing line.
    if (faults.acknowledgeOnlyForData && telegram::isDataTelegram(code) &&
        answer.size() == telegram::DataAnswerLength)
        answer = answer.right(telegram::LineLength);
    // Corruption runs before the drop, so both indexes count positions in the unaltered answer.
    if (faults.corruptCharacterAt >= 0 && faults.corruptCharacterAt < answer.size())
        answer[faults.corruptCharacterAt] = char(answer[faults.corruptCharacterAt] ^ 0x01);
    if (faults.dropCharacterAt >= 0 && faults.dropCharacterAt < answer.size())
        answer.remove(faults.dropCharacterAt, 1);

    Delivery delivery;
    // One-shot fault: it is reset to -1 after use, and a hangUpAfter of 0 leaves no pieces but
    // still hangs up.
    if (faults.hangUpAfter >= 0 && !answer.isEmpty()) {
        answer.truncate(faults.hangUpAfter);
        faults.hangUpAfter = -1;
        delivery.hangUpAtEnd = true;
    }
    // Silence or a fully truncated answer yields no pieces at all.
    if (answer.isEmpty())
        return delivery;

    delivery.pieces = splitInTwo(answer, faults);
    if (faults.garbage == Garbage::SameChunk) {
        delivery.pieces.first().bytes.prepend(faults.garbageByte);
    } else if (faults.garbage == Garbage::SeparateChunk) {
        // The stray byte goes out at once, and the answer's first piece waits garbageGapMs after
        // it.
        delivery.pieces.first().delayBeforeMs = faults.garbageGapMs;
        delivery.pieces.prepend({QByteArray(1, faults.garbageByte), 0});
    }
    return delivery;
}

} // namespace sim
