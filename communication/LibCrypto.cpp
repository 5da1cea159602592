#include "communication/LibCrypto.h"

#include <QLibrary>

#include <openssl/opensslv.h>

namespace {

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const LibCrypto *LibCrypto::get()
{
    // The major version of the headers the calls were written against.
    static const LibCrypto *const calls = []() -> const LibCrypto * {
        static QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        static LibCrypto table{};
        const bool complete = library.load() && resolve(library, "EVP_CIPHER_CTX_new", table.cipherContextNew) &&
                              resolve(library, "EVP_CIPHER_CTX_free", table.cipherContextFree) &&
                              resolve(library, "EVP_CIPHER_CTX_set_padding", table.setPadding) &&
                              resolve(library, "EVP_CipherInit_ex", table.cipherInit) &&
                              resolve(library, "EVP_CipherUpdate", table.cipherUpdate) &&
                              resolve(library, "EVP_CipherFinal_ex", table.cipherFinal) &&
                              resolve(library, "EVP_aes_192_cbc", table.aes192Cbc);
        return complete ? &table : nullptr;
    }();
    return calls;
}
