#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The bodies of the fuzz targets. The libFuzzer programs call one each; the replay test runs the
// committed seeds and regression inputs through the same functions on every build, so a case the
// fuzzer once found keeps being checked without clang.
//
// Each body drives one parser with arbitrary bytes and checks properties that must hold for any
// input (an oracle). A broken property prints what failed and aborts, which both libFuzzer and
// the test runner report as a failure with the input that caused it.
namespace FuzzEntries {

// Input of the three frame readers: a flags byte, four chunk-plan bytes, then the stream.
// Flags: bit 0 compression, bit 1 logged in (enciphered reader), bit 2 "build" mode (the stream
// is a list of records that become valid frames and raw bytes, see FuzzEntries.cpp), bits 3-4
// the key (pre-login, session, 24 bytes, too short). A plan byte v cuts a chunk of v + 1 bytes
// below 128, else (v - 127) * 256 bytes; the plan repeats.
int plainFrameReader(const std::uint8_t *data, std::size_t size);
int compressedFrameReader(const std::uint8_t *data, std::size_t size);
int encryptedFrameReader(const std::uint8_t *data, std::size_t size);

// Input: a flags byte (bit 0: the rest is Latin-1, else UTF-8; bit 1: round trip through
// encryptString instead of deciphering the text), then the text.
int aesDecryptString(const std::uint8_t *data, std::size_t size);

// Input: a tag-choice byte, then the message as UTF-8. Compares Utilities::FindValue,
// FindValueInString, Parser::FindValue, FindArrayValue and Split with each other and with the
// documented reading rules.
int fieldReaders(const std::uint8_t *data, std::size_t size);

// The parsers of the servers' replies (ParserEntries.cpp); their input layouts are described
// there. Each uses the application object of FuzzSession and puts back what an input left.
int loginReply(const std::uint8_t *data, std::size_t size);
int brokerSettings(const std::uint8_t *data, std::size_t size);
int chartHistory(const std::uint8_t *data, std::size_t size);
int newsReply(const std::uint8_t *data, std::size_t size);
int indexUpdate(const std::uint8_t *data, std::size_t size);
int reportTables(const std::uint8_t *data, std::size_t size);
int orderBook(const std::uint8_t *data, std::size_t size);
int depth(const std::uint8_t *data, std::size_t size);

// Makes the environment of the bodies independent of the machine (the AES key and vector come
// from built-in defaults, not a user's config.ini). Called once before the first input.
void initialise();

struct Entry
{
    const char *name; // also the folder of its seeds: fuzz/corpus/<name>/
    int (*run)(const std::uint8_t *data, std::size_t size);
};

std::span<const Entry> entries();

} // namespace FuzzEntries
