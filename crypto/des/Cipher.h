#pragma once

#include "crypto/des/CryptoUtils.h"

namespace des {

// A keyed cipher of a fixed key length.
class Cipher : public CryptoUtils
{
public:
    explicit Cipher(int keySize) : keySize(keySize) {}
    virtual ~Cipher() = default;

    int getKeySize() const { return keySize; }
    virtual void setKey(Bytes key);

protected:
    int keySize;
};

} // namespace des
