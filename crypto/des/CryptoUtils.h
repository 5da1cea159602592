#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace des {

// Block helpers over byte and word buffers. Every range is checked against its buffer and a
// range that does not fit throws std::out_of_range, so a wrong offset can never write past a
// buffer; the checks are a few compares per block.
class CryptoUtils
{
public:
    using Bytes = std::span<const std::uint8_t>;
    using MutableBytes = std::span<std::uint8_t>;
    using Words = std::span<const std::uint32_t>;
    using MutableWords = std::span<std::uint32_t>;

    static void getZeroBlock(MutableBytes buffer, std::size_t offset, std::size_t length);
    static void xorBlock(Bytes a, std::size_t aOffset, Bytes b, std::size_t bOffset, MutableBytes out, std::size_t outOffset,
                         std::size_t length);
    static void getCopyBlock(Bytes source, std::size_t sourceOffset, MutableBytes target, std::size_t targetOffset,
                             std::size_t length);
    static void copyBlock(Bytes source, MutableBytes target);
    // Packs each 4 bytes, most significant first, into one word.
    static void squashBytesToInts(Bytes bytes, std::size_t offset, MutableWords words, std::size_t wordOffset,
                                  std::size_t count);
    static void spreadIntsToBytes(Words words, std::size_t wordOffset, MutableBytes bytes, std::size_t offset,
                                  std::size_t count);

protected:
    static void requireRange(std::size_t size, std::size_t offset, std::size_t length);
};

} // namespace des
