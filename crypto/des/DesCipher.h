#pragma once

#include <array>

#include "crypto/des/BlockCipher.h"

namespace des {

// Single DES on 8-byte blocks, table-driven. The key set-up first gives every key byte an odd
// number of one bits by flipping its top bit when the count is even; the peers' keys depend on it.
class DesCipher final : public BlockCipher
{
public:
    using HalfBlocks = std::array<std::uint32_t, 2>;

    explicit DesCipher(Bytes key);

    // Uses the first 8 bytes of `key`; fewer throw std::invalid_argument.
    void setKey(Bytes key) override;
    void encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset) override;
    void decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset) override;

    // The same on a block already packed big-endian into two words, for ciphers built on DES.
    void encryptWords(HalfBlocks &block) const { desFunc(block, encryptKeys); }
    void decryptWords(HalfBlocks &block) const { desFunc(block, decryptKeys); }

private:
    using KeySchedule = std::array<std::uint32_t, 32>;

    static void desFunc(HalfBlocks &block, const KeySchedule &keys);
    void crypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset, const KeySchedule &keys);

    // Each round's 48-bit key as two words of four 6-bit groups, laid out for the round function.
    KeySchedule encryptKeys{};
    KeySchedule decryptKeys{};
    HalfBlocks tempInts{};
};

} // namespace des
