/*
 * Loads libcrypto at run time, on the first get(), and hands out its cipher functions as typed
 * pointers. A failed load is remembered, so each later get() throws the same reason without
 * another attempt.
 */
#include "communication/LibCrypto.h"

#include <QLibrary>

#include <openssl/opensslv.h>

#include <stdexcept>

namespace {

template <typename Function>
bool take(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

bool LibCrypto::resolve(QLibrary &library, LibCrypto &calls, QString &sError)
{
    // The chain stops at the first failure and leaves the remaining pointers null, so calls is
    // usable only after a true result.
    const bool complete =
        library.load() && take(library, "EVP_CIPHER_CTX_new", calls.cipherContextNew) &&
        take(library, "EVP_CIPHER_CTX_free", calls.cipherContextFree) &&
        take(library, "EVP_CIPHER_CTX_set_padding", calls.setPadding) &&
        take(library, "EVP_CipherInit_ex", calls.cipherInit) && take(library, "EVP_CipherUpdate", calls.cipherUpdate) &&
        take(library, "EVP_CipherFinal_ex", calls.cipherFinal) && take(library, "EVP_aes_192_cbc", calls.aes192Cbc);
    if (!complete)
        sError = library.errorString();
    return complete;
}

const LibCrypto &LibCrypto::get()
{
    struct Loaded
    {
        // Members are initialised in declaration order, so bComplete must stay last: its
        // initialiser works on the three above it.
        QLibrary library{QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR};
        LibCrypto calls;
        QString sError;
        bool bComplete = resolve(library, calls, sError);
    };
    static const Loaded loaded;
    if (!loaded.bComplete)
        throw std::runtime_error("libcrypto cannot be used: " + loaded.sError.toStdString());
    return loaded.calls;
}
