#pragma once

#include "crypto/des/Cipher.h"

namespace des {

// A cipher that works on one block of `blockSize` bytes at a time.
class BlockCipher : public Cipher
{
public:
    BlockCipher(int keySize, unsigned blockSize) : Cipher(keySize), blockSize(blockSize) {}

    unsigned getBlockSize() const { return blockSize; }
    // One block from input[inputOffset] to output[outputOffset]; the two may be the same bytes.
    virtual void encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset);
    virtual void decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset);

protected:
    unsigned blockSize;
};

} // namespace des
