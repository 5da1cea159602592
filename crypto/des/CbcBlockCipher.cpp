/*
 * Chains blocks through a wrapped cipher, with iv carrying the last ciphertext block from one step
 * to the next. The buffer methods check the length and then go block by block in order. A second
 * call continues the first one's chain unless setIv comes between them.
 */
#include "crypto/des/CbcBlockCipher.h"

#include <stdexcept>

#include "crypto/des/CryptoPayloadException.h"

namespace des {

namespace {

// Internal failure texts; the wording is what the peers' implementations raise.
constexpr const char *kEncryptLengthMessage = "Invalid encryption paylod length";
constexpr const char *kDecryptLengthMessage = "Invalid decryption paylod length";

} // namespace

CbcBlockCipher::CbcBlockCipher(BlockCipher &blockCipher)
    : BlockCipher(blockCipher.getKeySize(), blockCipher.getBlockSize()), blockCipher(blockCipher)
{
    // The working blocks are fixed 8-byte arrays, so no other block size would fit.
    if (blockSize != kBlockSize)
        throw std::invalid_argument("block chaining needs an 8-byte block cipher");
}

void CbcBlockCipher::setKey(Bytes key)
{
    // Leaves the vector alone; a new chain also needs setIv.
    blockCipher.setKey(key);
}

void CbcBlockCipher::setIv(Bytes vector)
{
    // copyBlock goes by the source's length, so a shorter vector would leave old bytes at the end
    // of iv.
    if (vector.size() != iv.size())
        throw std::invalid_argument("initialisation vector is not one block long");
    copyBlock(vector, iv);
}

void CbcBlockCipher::encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset)
{
    xorBlock(input, inputOffset, iv, 0, temp, 0, kBlockSize);
    blockCipher.encrypt(temp, 0, output, outputOffset);
    // The ciphertext is read back from the output, so overwriting the input in place does no harm.
    getCopyBlock(output, outputOffset, iv, 0, kBlockSize);
}

void CbcBlockCipher::decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset)
{
    // Kept first: input and output may be the same bytes.
    getCopyBlock(input, inputOffset, savedInput, 0, kBlockSize);
    blockCipher.decrypt(input, inputOffset, temp, 0);
    xorBlock(temp, 0, iv, 0, output, outputOffset, kBlockSize);
    // Comes last, because the xor above still needs the previous ciphertext block.
    iv = savedInput;
}

void CbcBlockCipher::requireWholeBlocks(Bytes data, const char *message) const
{
    // 16 bytes pass and 12 throw; an empty buffer passes and gives an empty result.
    if (data.size() % kBlockSize != 0)
        throw CryptoPayloadException(message);
}

QByteArray CbcBlockCipher::encryptByte(Bytes data)
{
    requireWholeBlocks(data, kEncryptLengthMessage);
    QByteArray result(static_cast<qsizetype>(data.size()), Qt::Uninitialized);
    const MutableBytes out(reinterpret_cast<std::uint8_t *>(result.data()), data.size());
    for (std::size_t offset = 0; offset < data.size(); offset += kBlockSize)
        encrypt(data, offset, out, offset);
    return result;
}

QByteArray CbcBlockCipher::decryptByte(Bytes data)
{
    requireWholeBlocks(data, kDecryptLengthMessage);
    QByteArray result(static_cast<qsizetype>(data.size()), Qt::Uninitialized);
    const MutableBytes out(reinterpret_cast<std::uint8_t *>(result.data()), data.size());
    for (std::size_t offset = 0; offset < data.size(); offset += kBlockSize)
        decrypt(data, offset, out, offset);
    return result;
}

std::size_t CbcBlockCipher::getCipherTextLength(Bytes data) const
{
    // Rounds up to whole blocks: 13 gives 16, 16 stays 16 and 0 stays 0.
    return (data.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
}

} // namespace des
