#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

// The socket frame cipher: two-key triple DES (EDE) in CBC mode, zero vector on every call, no
// padding. Holds no state; each call builds and drops its own cipher objects.
class DESCrypto
{
public:
    // `key`: at least 16 bytes (bytes 0-7 K1, 8-15 K2, the rest ignored). `data`: whole 8-byte
    // blocks, possibly none. The result has the length of `data`, or is empty (std::nullopt) when
    // the key is too short, the data is not whole blocks, or anything else fails.
    [[nodiscard]] std::optional<QByteArray> encrypt(QByteArrayView key, QByteArrayView data) const;
    [[nodiscard]] std::optional<QByteArray> decrypt(QByteArrayView key, QByteArrayView data) const;
};
