#include "crypto/des/Cipher.h"

namespace des {

void Cipher::setKey(Bytes) {}

} // namespace des
