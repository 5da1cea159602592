/*
 * Counts one bits with std::popcount, in one byte or the word.
 */
#include "crypto/des/Utils.h"

#include <bit>

namespace des {

int Utils::countOnes(std::uint32_t n)
{
    return std::popcount(n & 0xFFU);
}

int Utils::getCountOnes(std::uint32_t n)
{
    return std::popcount(n);
}

} // namespace des
