#pragma once

#include <array>

#include <QByteArray>

#include "crypto/des/BlockCipher.h"

namespace des {

// Cipher-block chaining over an 8-byte block cipher, without padding: a buffer must be a whole
// number of blocks. The wrapped cipher must outlive this object.
class CbcBlockCipher final : public BlockCipher
{
public:
    static constexpr unsigned kBlockSize = 8;

    // A wrapped cipher of another block size throws std::invalid_argument.
    explicit CbcBlockCipher(BlockCipher &blockCipher);

    void setKey(Bytes key) override;
    // The vector must be one block long, else std::invalid_argument.
    void setIv(Bytes vector);
    void encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset) override;
    void decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset) override;

    // The whole buffer, chained from the current vector; a partial block throws
    // CryptoPayloadException before any block is processed.
    QByteArray encryptByte(Bytes data);
    QByteArray decryptByte(Bytes data);
    std::size_t getCipherTextLength(Bytes data) const;

private:
    using Block = std::array<std::uint8_t, kBlockSize>;

    void requireWholeBlocks(Bytes data, const char *message) const;

    BlockCipher &blockCipher;
    Block iv{};
    Block temp{};
    Block savedInput{};
};

} // namespace des
