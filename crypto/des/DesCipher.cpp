/*
 * Transforms 8-byte blocks with DES, using tables built at compile time. setKey turns the key into
 * sixteen round keys, stored once in encryption order and once reversed, so both directions share
 * desFunc. crypt packs a block into two words, runs desFunc with the schedule that encrypt or
 * decrypt chose, and unpacks the result. The layout of the round keys, the S-box tables and the
 * rotated halves fit one another, so changing one of them means changing the others too.
 */
#include "crypto/des/DesCipher.h"

#include <bit>
#include <stdexcept>

#include "crypto/des/Utils.h"

namespace des {

namespace {

// The tables below are numbered as in FIPS 46-3: bit 1 is the most significant bit.

constexpr std::uint8_t kSBoxes[8][64] = {
    {14, 4, 13, 1, 2,  15, 11, 8,  3,  10, 6, 12, 5, 9,  0, 7, 0,  15, 7, 4, 14, 2, 13, 1, 10, 6,  12, 11, 9,  5, 3, 8,
     4,  1, 14, 8, 13, 6,  2,  11, 15, 12, 9, 7,  3, 10, 5, 0, 15, 12, 8, 2, 4,  9, 1,  7, 5,  11, 3,  14, 10, 0, 6, 13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0, 9, 14, 6, 3,  15, 5, 1,  13, 12, 7,  11, 4,  2,  8, 13, 7,  0,  9, 3, 4, 6, 10, 2, 8,  5,  14, 12, 11, 15, 1,
     13, 6, 4, 9,  8, 15, 3,  0, 11, 1,  2,  12, 5,  10, 14, 7, 1,  10, 13, 0, 6, 9, 8, 7,  4, 15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9, 10, 1,  2, 8, 5,  11, 12, 4, 15, 13, 8,  11, 5, 6,  15, 0,  3, 4, 7, 2, 12, 1,  10, 14, 9,
     10, 6,  9,  0, 12, 11, 7, 13, 15, 1, 3, 14, 5,  2,  8, 4,  3,  15, 0,  6, 10, 1,  13, 8, 9, 4, 5, 11, 12, 7,  2,  14},
    {2, 12, 4, 1,  7,  10, 11, 6, 8,  5, 3,  15, 13, 0, 14, 9,  14, 11, 2,  12, 4, 7,  13, 1,  5, 0,  15, 10, 3,  9, 8, 6,
     4, 2,  1, 11, 10, 13, 7,  8, 15, 9, 12, 5,  6,  3, 0,  14, 11, 8,  12, 7,  1, 14, 2,  13, 6, 15, 0,  9,  10, 4, 5, 3},
    {12, 1,  10, 15, 9, 2, 6,  8, 0, 13, 3, 4,  14, 7,  5,  11, 10, 15, 4, 2,  7, 12, 9,  5,  6,  1,  13, 14, 0, 11, 3, 8,
     9,  14, 15, 5,  2, 8, 12, 3, 7, 0,  4, 10, 1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1,  7,  6, 0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2,  8, 4, 6, 15, 11, 1, 10, 9, 3,  14, 5,  0, 12, 7, 1, 15, 13, 8, 10, 3,  7, 4,  12, 5,  6, 11, 0, 14, 9, 2,
     7,  11, 4, 1, 9, 12, 14, 2, 0,  6, 10, 13, 15, 3, 5,  8, 2, 1,  14, 7, 4,  10, 8, 13, 15, 12, 9, 0,  3, 5,  6, 11},
};

// Entry i names the source bit of output bit i + 1, so the first output bit is input bit 16.
constexpr std::uint8_t kPermutationP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                            2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// The first 28 entries fill c, the last 28 fill d. No multiple of 8 occurs, so the lowest bit of
// each key byte is never read, while the top bit is.
constexpr std::uint8_t kPermutedChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                               35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                               46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr std::uint8_t kPermutedChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                               26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                               51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, so after sixteen rounds c and d are back at their starting values.
constexpr std::uint8_t kLeftShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

using SpTable = std::array<std::array<std::uint32_t, 64>, 8>;

// S-box b merged with P, indexed by the 6-bit group in its natural order (first bit highest).
// The halves are kept rotated left by one bit during the rounds, so the table output is too.
constexpr SpTable buildSpTables()
{
    SpTable tables{};
    for (int box = 0; box < 8; ++box) {
        for (int group = 0; group < 64; ++group) {
            // The outer two bits of the group choose the row and the middle four the column: group
            // 27 (011011) gives row 1, column 13.
            const int row = ((group >> 4) & 2) | (group & 1);
            const int column = (group >> 1) & 0xF;
            // Box 0 fills the top four bits, box 7 the lowest. For group 27 box 0 yields 5, so
            // sOut is 0x50000000 with bits 2 and 4 set; P moves them to bits 17 and 31, giving
            // 0x00008002, which is stored rotated as 0x00010004.
            const std::uint32_t sOut = std::uint32_t{kSBoxes[box][row * 16 + column]} << (28 - 4 * box);
            std::uint32_t permuted = 0;
            for (int bit = 0; bit < 32; ++bit) {
                if ((sOut >> (32 - kPermutationP[bit])) & 1U)
                    permuted |= 1U << (31 - bit);
            }
            tables[box][group] = std::rotl(permuted, 1);
        }
    }
    return tables;
}

constexpr SpTable kSp = buildSpTables();

// Because the half arrives rotated left by one, its low six bits are bits 28 to 32 and 1, just
// what box 8 expects, and every second group lies ready in a byte lane. Rotating right by four
// lines up the other four groups, so no separate expansion step is needed. The boxes fill disjoint
// output bits, so OR can join them.
inline std::uint32_t roundFunction(std::uint32_t half, const std::uint32_t *roundKey)
{
    std::uint32_t work = std::rotr(half, 4) ^ roundKey[0];
    std::uint32_t value =
        kSp[6][work & 0x3F] | kSp[4][(work >> 8) & 0x3F] | kSp[2][(work >> 16) & 0x3F] | kSp[0][(work >> 24) & 0x3F];
    work = half ^ roundKey[1];
    value |= kSp[7][work & 0x3F] | kSp[5][(work >> 8) & 0x3F] | kSp[3][(work >> 16) & 0x3F] | kSp[1][(work >> 24) & 0x3F];
    return value;
}

} // namespace

DesCipher::DesCipher(Bytes key) : BlockCipher(8, 8)
{
    setKey(key);
}

void DesCipher::setKey(Bytes key)
{
    // Checked before anything is written, so a rejected key leaves the previous schedules usable.
    if (key.size() < 8)
        throw std::invalid_argument("DES key shorter than 8 bytes");

    // Parity step on a copy: an even count of one bits flips the top bit, which DES reads.
    std::array<std::uint8_t, 8> adjusted{};
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
        adjusted[i] = key[i];
        if (Utils::even(static_cast<std::uint32_t>(Utils::countOnes(adjusted[i]))))
            adjusted[i] ^= 0x80U;
    }

    // Bit numbers start at 1: bit 57 is in byte 7 with shift 7, which is the top bit that the
    // parity step may have flipped.
    auto keyBit = [&adjusted](int bit) -> std::uint32_t { return (adjusted[(bit - 1) / 8] >> (7 - (bit - 1) % 8)) & 1U; };
    std::uint32_t c = 0;
    std::uint32_t d = 0;
    for (int i = 0; i < 28; ++i) {
        c = (c << 1) | keyBit(kPermutedChoice1[i]);
        d = (d << 1) | keyBit(kPermutedChoice1[i + 28]);
    }

    for (int round = 0; round < 16; ++round) {
        const int shift = kLeftShifts[round];
        // A rotation within 28 bits; the mask drops what the shift pushes above bit 27. The halves
        // carry over from round to round, so the shifts accumulate.
        c = ((c << shift) | (c >> (28 - shift))) & 0x0FFFFFFFU;
        d = ((d << shift) | (d >> (28 - shift))) & 0x0FFFFFFFU;
        const std::uint64_t cd = (std::uint64_t{c} << 28) | d;

        std::uint64_t roundKey = 0;
        for (int i = 0; i < 48; ++i)
            roundKey = (roundKey << 1) | ((cd >> (56 - kPermutedChoice2[i])) & 1U);

        // Groups 1, 3, 5, 7 meet the half rotated by four bits, groups 2, 4, 6, 8 the half itself.
        auto group = [roundKey](int g) -> std::uint32_t {
            // Group 1 is the top six of the 48 bits (shift 42), group 8 the lowest six (shift 0).
            return static_cast<std::uint32_t>(roundKey >> (42 - 6 * (g - 1))) & 0x3FU;
        };
        encryptKeys[2 * round] = (group(1) << 24) | (group(3) << 16) | (group(5) << 8) | group(7);
        encryptKeys[2 * round + 1] = (group(2) << 24) | (group(4) << 16) | (group(6) << 8) | group(8);
    }

    // Decryption is the same network with the rounds reversed. Only the rounds change place: the
    // two words of a round keep their order, so decryptKeys[0] and [1] come from encryptKeys[30]
    // and [31].
    for (int round = 0; round < 16; ++round) {
        decryptKeys[2 * round] = encryptKeys[2 * (15 - round)];
        decryptKeys[2 * round + 1] = encryptKeys[2 * (15 - round) + 1];
    }
}

void DesCipher::encrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset)
{
    crypt(input, inputOffset, output, outputOffset, encryptKeys);
}

void DesCipher::decrypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset)
{
    crypt(input, inputOffset, output, outputOffset, decryptKeys);
}

void DesCipher::crypt(Bytes input, std::size_t inputOffset, MutableBytes output, std::size_t outputOffset,
                      const KeySchedule &keys)
{
    // The whole block is read before any output is written, so input and output may be the same
    // buffer. tempInts belongs to the object, so calls on one object must not overlap in time.
    squashBytesToInts(input, inputOffset, tempInts, 0, 2);
    desFunc(tempInts, keys);
    spreadIntsToBytes(tempInts, 0, output, outputOffset, 2);
}

void DesCipher::desFunc(HalfBlocks &block, const KeySchedule &keys)
{
    std::uint32_t left = block[0];
    std::uint32_t right = block[1];
    std::uint32_t work = 0;

    // Initial permutation as masked swaps; both halves end rotated left by one bit.
    work = ((left >> 4) ^ right) & 0x0F0F0F0FU;
    // Applying the masked difference to both words swaps the chosen bits without a third copy.
    // With bytes 0xAB in left and 0xCD in right, work is 0x07, right becomes 0xCA and left 0xDB:
    // the A and the D have changed places.
    right ^= work;
    left ^= work << 4;
    work = ((left >> 16) ^ right) & 0x0000FFFFU;
    right ^= work;
    left ^= work << 16;
    work = ((right >> 2) ^ left) & 0x33333333U;
    left ^= work;
    right ^= work << 2;
    work = ((right >> 8) ^ left) & 0x00FF00FFU;
    left ^= work;
    right ^= work << 8;
    right = std::rotl(right, 1);
    work = (left ^ right) & 0xAAAAAAAAU;
    left ^= work;
    right ^= work;
    left = std::rotl(left, 1);

    const std::uint32_t *roundKey = keys.data();
    for (int pair = 0; pair < 8; ++pair) {
        // Two rounds per pass save the exchange of halves: left takes the first result, right the
        // second, and the roles are back in place for the next pair. Each round uses two key
        // words, so eight passes consume all 32.
        left ^= roundFunction(right, roundKey);
        right ^= roundFunction(left, roundKey + 2);
        roundKey += 4;
    }

    // Final permutation, the inverse of the above, with the halves swapped back.
    right = std::rotr(right, 1);
    work = (left ^ right) & 0xAAAAAAAAU;
    left ^= work;
    right ^= work;
    left = std::rotr(left, 1);
    work = ((left >> 8) ^ right) & 0x00FF00FFU;
    right ^= work;
    left ^= work << 8;
    work = ((left >> 2) ^ right) & 0x33333333U;
    right ^= work;
    left ^= work << 2;
    work = ((right >> 16) ^ left) & 0x0000FFFFU;
    left ^= work;
    right ^= work << 16;
    work = ((right >> 4) ^ left) & 0x0F0F0F0FU;
    left ^= work;
    right ^= work << 4;

    block[0] = right;
    block[1] = left;
}

} // namespace des
