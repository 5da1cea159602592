// One libFuzzer program per entry of FuzzEntries; TAVIX_FUZZ_ENTRY names the entry.
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEntries::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzEntries::TAVIX_FUZZ_ENTRY(data, size);
}
