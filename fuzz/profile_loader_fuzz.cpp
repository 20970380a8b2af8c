// Feeds the profile loader three arbitrary files. Whatever the bytes, it must not crash, a
// failed load hands back nothing, and what it accepts comes out of the writer in a form it
// accepts again, row for row, and that then stays the same byte for byte.
#include "profile/profile_files.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

[[noreturn]] static void fail(const char* what)
{
    std::fprintf(stderr, "profile loader: %s\n", what);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int threshold =
        input.ConsumeBool() ? profile_files::OpenThreshold : profile_files::CreateThreshold;
    const std::string header = input.ConsumeRandomLengthString();
    const std::string comments = input.ConsumeRandomLengthString();
    const std::string measurements = input.ConsumeRemainingBytesAsString();
    const auto bytes = [](const std::string& text) {
        return QByteArray(text.data(), qsizetype(text.size()));
    };

    const profile_files::LoadResult loaded =
        profile_files::parseProfile(bytes(header), bytes(comments), bytes(measurements), threshold);
    if (loaded.status != profile_files::LoadStatus::Loaded) {
        if (!loaded.content.comments.isEmpty() || !loaded.content.rows.isEmpty())
            fail("a failed load handed back part of the profile");
        return 0;
    }
    const profile_files::LoadResult again = profile_files::parseProfile(
        profile_files::encodeHeaderFile(loaded.content.header),
        profile_files::encodeCommentFile(loaded.content.comments),
        profile_files::encodeMeasurementFile(loaded.content.rows), threshold);
    if (again.status != profile_files::LoadStatus::Loaded)
        fail("what was loaded is written as a damaged file");
    if (again.content.comments != loaded.content.comments)
        fail("comment lines changed on the way");
    if (again.content.rows.size() != loaded.content.rows.size())
        fail("the number of measurements changed on the way");
    if (!(again.content.header == loaded.content.header))
        fail("the header changed on the way");
    // From the first save on, loading and saving again changes no byte.
    const QByteArray saved = profile_files::encodeMeasurementFile(loaded.content.rows);
    if (profile_files::encodeMeasurementFile(again.content.rows) != saved)
        fail("a saved profile changes when it is loaded and saved again");
    return 0;
}
