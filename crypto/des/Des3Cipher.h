#pragma once

#include <array>

#include "crypto/des/DesCipher.h"

namespace des {

// Two-key triple DES in EDE order: key bytes 0-7 are K1, 8-15 are K2, and the third pass uses K1
// again. Bytes after the 16th are ignored, so a 24-byte key is not read as three keys.
class Des3Cipher final : public BlockCipher
{
public:
    // Fewer than 16 key bytes throw std::invalid_argument.
    explicit Des3Cipher(Bytes key);

    void setKey(Bytes key) override;
    // E(K1, D(K2, E(K1, block)))
    void encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset) override;
    // D(K1, E(K2, D(K1, block)))
    void decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset) override;

private:
    using HalfKey = std::array<std::uint8_t, 8>;

    static HalfKey keyHalf(Bytes key, std::size_t index);

    HalfKey keyA;
    HalfKey keyB;
    DesCipher desA;
    DesCipher desB;
    DesCipher::HalfBlocks tempInts{};
};

} // namespace des
