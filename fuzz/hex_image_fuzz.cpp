// Feeds the firmware image check arbitrary files. Whatever the bytes, it must not crash; an image
// it accepts holds only sound records, at least one of them data, none of them the stop record;
// and every record goes out in writes that put it on the line unchanged, never more than 25
// characters at once when it is longer than 27.
#include "firmware/firmware_image.h"
#include "firmware/flash_protocol.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] static void fail(const char* what)
{
    std::fprintf(stderr, "hex image: %s\n", what);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    const firmware::FirmwareImage image = firmware::parseImage(contents);
    if (!image.isUsable()) {
        if (!image.records.isEmpty())
            fail("a refused image hands back records");
        return 0;
    }
    if (image.records.isEmpty())
        fail("an accepted image without records");
    for (const QByteArray& record : image.records) {
        if (firmware::checkRecord(record) != firmware::ImageProblem::Flaw::None)
            fail("an accepted record fails the check");
        if (firmware::containsStopRecord(record))
            fail("the stop record is sent");
        const QList<QByteArray> writes = firmware::recordWrites(record);
        if (writes.join() != record)
            fail("the writes change the record");
        if (record.size() > firmware::LongestSingleWrite)
            for (const QByteArray& write : writes)
                if (write.size() > firmware::PartLength)
                    fail("more than 25 characters at once");
        if (firmware::addressField(record).size() != 4)
            fail("no address field");
    }
    return 0;
}
