// One libFuzzer program per entry of FuzzEntries; TAVIX_FUZZ_ENTRY names the entry.
#include <QtGlobal>

#include "FuzzEntries.h"

namespace {

// The parsers trace what they reject; at a hundred thousand inputs a second the traces would cost
// more than the parsing. A fatal message still ends the program.
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(dropMessages);
    FuzzEntries::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzEntries::TAVIX_FUZZ_ENTRY(data, size);
}
