/*
 * Default block operations that leave the output untouched unless overridden.
 */
#include "crypto/des/BlockCipher.h"

namespace des {

void BlockCipher::encrypt(Bytes, std::size_t, MutableBytes, std::size_t) {}

void BlockCipher::decrypt(Bytes, std::size_t, MutableBytes, std::size_t) {}

} // namespace des
