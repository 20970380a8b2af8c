// Feeds the answer collector what a port may deliver: bytes cut into chunks of any size, the way
// reads return them. Whatever arrives, the collector never keeps more than its cap, keeps nothing
// before an answer's start, and calls an answer complete exactly when it has a start and the
// expected length. An answer the link then accepts (the acknowledge line last and, for a data
// telegram, a data line whose checksum holds) is a telegram: it re-encodes from the tag and
// value read out of it to the same bytes.
#include "link/answer_collector.h"
#include "link/telegram.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

[[noreturn]] static void fail(const char* what)
{
    std::fprintf(stderr, "answer collector: %s\n", what);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool dataTelegram = input.ConsumeBool();
    const int expected = dataTelegram ? telegram::DataAnswerLength : telegram::LineLength;
    AnswerCollector collector;
    collector.reset(expected);
    while (!collector.isComplete() && input.remaining_bytes() > 0) {
        const std::string chunk =
            input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 40));
        const bool startedBefore = collector.hasStart();
        collector.feed(QByteArray(chunk.data(), qsizetype(chunk.size())));
        const QByteArray& buffer = collector.buffer();
        if (buffer.size() > AnswerCollector::SizeCap)
            fail("the buffer grew beyond its cap");
        if (!collector.hasStart() && !buffer.isEmpty())
            fail("bytes before an answer's start were kept");
        if (!startedBefore && collector.hasStart() && !buffer.startsWith(':') &&
            !buffer.startsWith('!'))
            fail("an answer was started by a chunk that does not begin one");
        if (collector.isComplete() != (collector.hasStart() && buffer.size() >= expected))
            fail("completeness does not follow from the start and the length");
    }
    if (!collector.isComplete())
        return 0;

    // The transceiver's acceptance of a complete answer.
    const QByteArray answer = collector.buffer();
    if (answer.right(telegram::LineLength) != telegram::AcknowledgeLine)
        return 0;
    if (!dataTelegram)
        return 0;
    const telegram::DataAnswer value = telegram::checkDataAnswer(answer);
    if (!value.valid)
        return 0;
    const QByteArray line =
        answer.mid(answer.size() - telegram::DataAnswerLength, telegram::LineLength);
    if (telegram::frameDataLine(line.mid(1, 2), value.value) != line)
        fail("an accepted data line is not the telegram of its tag and value");
    return 0;
}
