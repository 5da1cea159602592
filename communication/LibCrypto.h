#pragma once

#include <QString>

#include <openssl/evp.h>

class QLibrary;

// The cipher calls of libcrypto that the product makes, from the library loaded on the first
// call. Linked to the program, the library's loading and binding cost every start about 1.5 ms
// before the first frame, long before anything needs enciphering.
struct LibCrypto
{
    decltype(&EVP_CIPHER_CTX_new) cipherContextNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) cipherContextFree = nullptr;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding = nullptr;
    decltype(&EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) cipherFinal = nullptr;
    decltype(&EVP_aes_192_cbc) aes192Cbc = nullptr;

    // The calls of the installed libcrypto, of the major version of these headers. Throws
    // std::runtime_error with the loader's reason when the library or one of the calls is missing:
    // a cipher that cannot run must not pass for a text that is not enciphered.
    static const LibCrypto &get();
    // Loads the library and takes the calls from it, or says why not in `sError`.
    static bool resolve(QLibrary &library, LibCrypto &calls, QString &sError);
};
