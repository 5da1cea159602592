/*
 * Range-checked helpers for the ciphers: filling, xoring and copying bytes, and packing them into
 * 32-bit words, high byte first. Each one checks its ranges before it writes, so a call that
 * throws std::out_of_range leaves the target unchanged.
 */
#include "crypto/des/CryptoUtils.h"

#include <algorithm>
#include <stdexcept>

namespace des {

void CryptoUtils::requireRange(std::size_t size, std::size_t offset, std::size_t length)
{
    // Written as a subtraction because offset + length could wrap around; the first test keeps the
    // difference from going below zero. With size 8 and offset 4, a length of 4 passes and 5
    // throws.
    if (offset > size || length > size - offset)
        throw std::out_of_range("block range outside its buffer");
}

void CryptoUtils::getZeroBlock(MutableBytes buffer, std::size_t offset, std::size_t length)
{
    requireRange(buffer.size(), offset, length);
    std::fill_n(buffer.begin() + offset, length, std::uint8_t{0});
}

void CryptoUtils::xorBlock(Bytes a, std::size_t aOffset, Bytes b, std::size_t bOffset, MutableBytes out,
                           std::size_t outOffset, std::size_t length)
{
    requireRange(a.size(), aOffset, length);
    requireRange(b.size(), bOffset, length);
    requireRange(out.size(), outOffset, length);
    // Each byte is read before its place is written, so out may be the same range as a or b.
    for (std::size_t i = 0; i < length; ++i)
        out[outOffset + i] = static_cast<std::uint8_t>(a[aOffset + i] ^ b[bOffset + i]);
}

void CryptoUtils::getCopyBlock(Bytes source, std::size_t sourceOffset, MutableBytes target, std::size_t targetOffset,
                               std::size_t length)
{
    requireRange(source.size(), sourceOffset, length);
    requireRange(target.size(), targetOffset, length);
    // memmove semantics: source and target may be the same buffer.
    std::copy_n(source.begin() + sourceOffset, length, target.begin() + targetOffset);
}

void CryptoUtils::copyBlock(Bytes source, MutableBytes target)
{
    // A longer target keeps its remaining bytes; a shorter one throws.
    getCopyBlock(source, 0, target, 0, source.size());
}

void CryptoUtils::squashBytesToInts(Bytes bytes, std::size_t offset, MutableWords words, std::size_t wordOffset,
                                    std::size_t count)
{
    requireRange(words.size(), wordOffset, count);
    // Dividing first keeps count * 4 below from wrapping for a huge count.
    if (count > (bytes.size() / 4))
        throw std::out_of_range("block range outside its buffer");
    requireRange(bytes.size(), offset, count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + i * 4;
        // Bytes 01 02 03 04 become 0x01020304. Each is widened before the shift, since a plain
        // byte would become a signed int and 0x80 shifted by 24 would reach the sign bit.
        words[wordOffset + i] = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    }
}

void CryptoUtils::spreadIntsToBytes(Words words, std::size_t wordOffset, MutableBytes bytes, std::size_t offset,
                                    std::size_t count)
{
    requireRange(words.size(), wordOffset, count);
    if (count > (bytes.size() / 4))
        throw std::out_of_range("block range outside its buffer");
    requireRange(bytes.size(), offset, count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t word = words[wordOffset + i];
        const std::size_t at = offset + i * 4;
        // The cast keeps the low eight bits, so each shift picks one byte: 0x01020304 is written
        // as 01 02 03 04, undoing squashBytesToInts.
        bytes[at] = static_cast<std::uint8_t>(word >> 24);
        bytes[at + 1] = static_cast<std::uint8_t>(word >> 16);
        bytes[at + 2] = static_cast<std::uint8_t>(word >> 8);
        bytes[at + 3] = static_cast<std::uint8_t>(word);
    }
}

} // namespace des
