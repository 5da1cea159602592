#pragma once

#include <cstdint>

namespace des {

// Bit-count helpers of the DES key set-up.
class Utils
{
public:
    Utils() = delete;

    static constexpr bool even(std::uint32_t n) { return (n & 1U) == 0; }
    static constexpr bool odd(std::uint32_t n) { return !even(n); }
    // One bits in the low 8 bits of n: the parity of one key byte.
    static int countOnes(std::uint32_t n);
    // One bits of the whole word.
    static int getCountOnes(std::uint32_t n);
};

} // namespace des
