// Reads an arbitrary side file. Whatever the bytes, what the reader takes from it, written and
// read again, gives the same settings, and writing those gives the same bytes once more; the
// lines it could not take are kept and refused again, no more and no fewer.
#include "assessment/assessment_settings.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] static void fail(const char* what)
{
    std::fprintf(stderr, "side file: %s\n", what);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const side_file::Parsed first =
        side_file::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray written = side_file::encode(first.settings);
    const side_file::Parsed again = side_file::parse(written);
    if (!(again.settings == first.settings))
        fail("the settings read change when written and read again");
    if (again.problems.size() != first.problems.size())
        fail("written and read again, another number of lines is refused");
    if (side_file::encode(again.settings) != written)
        fail("the file changes when it is read and written again");
    return 0;
}
