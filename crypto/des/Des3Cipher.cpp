/*
 * Chains two single-DES objects over one block held as two words, so the bytes are packed and
 * unpacked once per block, not once per pass.
 */
#include "crypto/des/Des3Cipher.h"

#include <algorithm>
#include <stdexcept>

namespace des {

Des3Cipher::HalfKey Des3Cipher::keyHalf(Bytes key, std::size_t index)
{
    if (key.size() < 16)
        throw std::invalid_argument("triple-DES key shorter than 16 bytes");
    HalfKey half{};
    std::copy_n(key.begin() + static_cast<std::ptrdiff_t>(index * half.size()), half.size(), half.begin());
    return half;
}

Des3Cipher::Des3Cipher(Bytes key) : BlockCipher(16, 8), keyA(keyHalf(key, 0)), keyB(keyHalf(key, 1)), desA(keyA), desB(keyB)
{
}

void Des3Cipher::setKey(Bytes key)
{
    // Both halves are cut before either schedule is rebuilt, so a short key throws while the old
    // schedules are still whole.
    keyA = keyHalf(key, 0);
    keyB = keyHalf(key, 1);
    desA.setKey(keyA);
    desB.setKey(keyB);
}

void Des3Cipher::encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset)
{
    squashBytesToInts(input, inputOffset, tempInts, 0, 2);
    desA.encryptWords(tempInts);
    desB.decryptWords(tempInts);
    // With equal key halves the first two passes cancel out, and the result equals single DES.
    desA.encryptWords(tempInts);
    spreadIntsToBytes(tempInts, 0, output, outputOffset, 2);
}

void Des3Cipher::decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset)
{
    squashBytesToInts(input, inputOffset, tempInts, 0, 2);
    desA.decryptWords(tempInts);
    desB.encryptWords(tempInts);
    desA.decryptWords(tempInts);
    spreadIntsToBytes(tempInts, 0, output, outputOffset, 2);
}

} // namespace des
