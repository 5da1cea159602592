#pragma once

#include <openssl/evp.h>

// The cipher calls of libcrypto that the product makes, from the library loaded on the first
// call. Linked to the program, the library's loading and binding cost about 3.5 ms of every
// start, before anything needs deciphering; the network layer loads it later in any case.
struct LibCrypto
{
    decltype(&EVP_CIPHER_CTX_new) cipherContextNew;
    decltype(&EVP_CIPHER_CTX_free) cipherContextFree;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding;
    decltype(&EVP_CipherInit_ex) cipherInit;
    decltype(&EVP_CipherUpdate) cipherUpdate;
    decltype(&EVP_CipherFinal_ex) cipherFinal;
    decltype(&EVP_aes_192_cbc) aes192Cbc;

    // The calls, or null when the library or one of them is missing.
    static const LibCrypto *get();
};
