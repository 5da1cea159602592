/*
 * Runs OpenSSL's two-key triple DES as a reference result for tests, with single DES derived from
 * it.
 */
#include "support/OpenSslTripleDes.h"

#include <memory>

#include <gtest/gtest.h>
#include <openssl/evp.h>

QByteArray openSslDesEdeCbc(const QByteArray &key16, const QByteArray &data, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const unsigned char zeroVector[8] = {};
    // Leaves room beyond the input, since OpenSSL may write up to a block more than it is given.
    QByteArray out(data.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failure. With padding off, data must be a multiple of 8 bytes,
    // or the final call fails.
    const bool ok =
        context && key16.size() == 16 &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede_cbc(), nullptr,
                          reinterpret_cast<const unsigned char *>(key16.constData()), zeroVector, encrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                         reinterpret_cast<const unsigned char *>(data.constData()), static_cast<int>(data.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &finalWritten) == 1;
    EXPECT_TRUE(ok) << "OpenSSL des-ede-cbc failed";
    out.truncate(written + finalWritten);
    return out;
}

QByteArray openSslSingleDes(const QByteArray &key8, const QByteArray &block)
{
    // With equal halves the middle decryption undoes the first encryption, leaving one.
    return openSslDesEdeCbc(key8 + key8, block, true);
}
