/*
 * Runs a buffer through triple DES in CBC mode and turns any exception into an empty result. Both
 * directions share runCbc and differ only in the operation they pass to it.
 */
#include "crypto/DESCrypto.h"

#include <array>

#include "crypto/des/CbcBlockCipher.h"
#include "crypto/des/Des3Cipher.h"

namespace {

std::span<const std::uint8_t> asBytes(QByteArrayView view)
{
    return {reinterpret_cast<const std::uint8_t *>(view.data()), static_cast<std::size_t>(view.size())};
}

template <typename Operation>
std::optional<QByteArray> runCbc(QByteArrayView key, QByteArrayView data, Operation operation)
{
    try {
        constexpr std::array<std::uint8_t, des::CbcBlockCipher::kBlockSize> zeroVector{};
        des::Des3Cipher tripleDes(asBytes(key));
        // Keeps a reference to tripleDes, which must therefore be declared first and destroyed
        // last.
        des::CbcBlockCipher cbc(tripleDes);
        // Chaining changes the vector with each block, so building the objects anew keeps one call
        // from affecting the next.
        cbc.setIv(zeroVector);
        return operation(cbc, asBytes(data));
    } catch (...) {
        // Every failure means "no result"; the socket channel decides what that does to the frame.
        return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> DESCrypto::encrypt(QByteArrayView key, QByteArrayView data) const
{
    return runCbc(key, data,
                  [](des::CbcBlockCipher &cbc, std::span<const std::uint8_t> bytes) { return cbc.encryptByte(bytes); });
}

std::optional<QByteArray> DESCrypto::decrypt(QByteArrayView key, QByteArrayView data) const
{
    return runCbc(key, data,
                  [](des::CbcBlockCipher &cbc, std::span<const std::uint8_t> bytes) { return cbc.decryptByte(bytes); });
}
