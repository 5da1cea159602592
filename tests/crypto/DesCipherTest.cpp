/*
 * Tests the single-block DES cipher against published answers and OpenSSL, together with the small
 * bit helpers. Two wrappers build a cipher for one key and run one 8-byte block through it,
 * passing byte arrays as spans. The tests also cover the key parity step, which flips the top bit
 * of key bytes with an even count of ones, and the refusal of short keys and out-of-range offsets.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "support/OpenSslTripleDes.h"
#include "crypto/des/CryptoUtils.h"
#include "crypto/des/DesCipher.h"
#include "crypto/des/Utils.h"

using des::DesCipher;

namespace {

// The span only points into the array, so the array must outlive it and must not be resized
// meanwhile.
std::span<const std::uint8_t> bytesOf(const QByteArray &array)
{
    return {reinterpret_cast<const std::uint8_t *>(array.constData()), static_cast<std::size_t>(array.size())};
}

std::span<std::uint8_t> mutableBytesOf(QByteArray &array)
{
    // The non-const data() first gives the array its own storage if it is shared, so writes
    // through the span do not reach other copies.
    return {reinterpret_cast<std::uint8_t *>(array.data()), static_cast<std::size_t>(array.size())};
}

QByteArray desEncrypt(const QByteArray &key, const QByteArray &block)
{
    DesCipher cipher(bytesOf(key));
    QByteArray out(8, '\0');
    cipher.encrypt(bytesOf(block), 0, mutableBytesOf(out), 0);
    return out;
}

QByteArray desDecrypt(const QByteArray &key, const QByteArray &block)
{
    DesCipher cipher(bytesOf(key));
    QByteArray out(8, '\0');
    cipher.decrypt(bytesOf(block), 0, mutableBytesOf(out), 0);
    return out;
}

// Each field is hex text of 16 digits, which fromHex turns into 8 bytes.
struct KnownAnswer
{
    const char *key;
    const char *plaintext;
    const char *ciphertext;
};

// FIPS 81 sample and rows of the SP 800-17 known-answer tables (variable plaintext, variable
// key, permutation and substitution tables). All keys have odd parity, so the key parity step
// leaves them as they are.
const KnownAnswer kKnownAnswers[] = {
    {"0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
    {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
    {"0101010101010101", "4000000000000000", "dd7f121ca5015619"},
    {"0101010101010101", "2000000000000000", "2e8653104f3834ea"},
    {"0101010101010101", "1000000000000000", "4bd388ff6cd81d4f"},
    {"0101010101010101", "0000000000000002", "06e7ea22ce92708f"},
    {"0101010101010101", "0000000000000001", "166b40b44aba4bd6"},
    {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
    {"4001010101010101", "0000000000000000", "0eec1487dd8c26d5"},
    {"2001010101010101", "0000000000000000", "7ad16ffb79c45926"},
    {"1001010101010101", "0000000000000000", "d3746294ca6a6cf3"},
    {"0101010101010180", "0000000000000000", "9cc62df43b6eed74"},
    {"0101010101010102", "0000000000000000", "869efd7f9f265a09"},
    {"1046913489980131", "0000000000000000", "88d55e54f54c97b4"},
    {"7ca110454a1a6e57", "01a1d6d039776742", "690f5b0d9a26939b"},
    {"0131d9619dc1376e", "5cd54ca83def57da", "7a389d10354bd271"},
    {"1c587f1c13924fef", "305532286d6f295a", "63fac0d034d9f793"},
};

} // namespace

TEST(DesCipher, KnownAnswersBothDirections)
{
    for (const KnownAnswer &row : kKnownAnswers) {
        const QByteArray key = QByteArray::fromHex(row.key);
        const QByteArray plain = QByteArray::fromHex(row.plaintext);
        const QByteArray cipher = QByteArray::fromHex(row.ciphertext);
        EXPECT_EQ(desEncrypt(key, plain).toHex(), cipher.toHex()) << "key " << row.key;
        EXPECT_EQ(desDecrypt(key, cipher).toHex(), plain.toHex()) << "key " << row.key;
    }
}

TEST(DesCipher, EvenParityKeyBytesActAsIfTheirTopBitWereFlipped)
{
    // Digit bytes of a key text and the byte that is in force after the parity step.
    const struct
    {
        char digit;
        unsigned char inForce;
    } rows[] = {
        {'0', 0xB0}, {'1', 0x31}, {'2', 0x32}, {'3', 0xB3}, {'4', 0x34},
        {'5', 0xB5}, {'6', 0xB6}, {'7', 0x37}, {'8', 0x38}, {'9', 0xB9},
    };
    const QByteArray block = QByteArray::fromHex("0123456789abcdef");
    for (const auto &row : rows) {
        // The digit in different positions, so that every key byte goes through the step.
        QByteArray key = QByteArray::fromHex("0101010101010101");
        // 0x01 has a single one bit, so the untouched bytes pass the parity step unchanged and
        // only the three digits can make a difference.
        QByteArray keyInForce = key;
        for (int position : {0, 3, 7}) {
            key[position] = row.digit;
            keyInForce[position] = static_cast<char>(row.inForce);
        }
        EXPECT_EQ(desEncrypt(key, block).toHex(), openSslSingleDes(keyInForce, block).toHex()) << "digit " << row.digit;
    }
}

TEST(DesCipher, KeysDifferingOnlyInTheParityBitAreDifferentKeys)
{
    const QByteArray block = QByteArray::fromHex("4e6f772069732074");
    const QByteArray key = QByteArray::fromHex("0123456789abcdef");
    for (int position = 0; position < 8; ++position) {
        QByteArray other = key;
        // All bytes of this key have odd parity, so the flip makes one of them even and the parity
        // step then flips its top bit: 0x01 becomes 0x00 and then 0x80. Standard DES would treat
        // both keys as the same.
        other[position] = static_cast<char>(other[position] ^ 0x01);
        EXPECT_NE(desEncrypt(key, block), desEncrypt(other, block)) << "byte " << position;
    }
}

TEST(DesCipher, RejectsShortKeysAndBlocksOutsideTheBuffer)
{
    // Fourteen hex digits make seven bytes, one short of a DES key.
    const QByteArray shortKey = QByteArray::fromHex("01234567890abc");
    EXPECT_THROW(DesCipher{bytesOf(shortKey)}, std::invalid_argument);

    const QByteArray key = QByteArray::fromHex("0123456789abcdef");
    DesCipher cipher(bytesOf(key));
    QByteArray buffer(12, '\x5a');
    const QByteArray untouched = buffer;
    // A block at offset 5 would end at 13, past the 12 bytes; 4 is the last offset that fits.
    EXPECT_THROW(cipher.encrypt(bytesOf(buffer), 5, mutableBytesOf(buffer), 0), std::out_of_range);
    EXPECT_THROW(cipher.decrypt(bytesOf(buffer), 0, mutableBytesOf(buffer), 5), std::out_of_range);
    // Offset plus 8 wraps round to 5 here, so a check that adds first would let it through.
    EXPECT_THROW(cipher.encrypt(bytesOf(buffer), SIZE_MAX - 2, mutableBytesOf(buffer), 0), std::out_of_range);
    // Holds only if the range checks come before the first write.
    EXPECT_EQ(buffer, untouched);
}

TEST(DesUtils, CountsBits)
{
    // 0x1FF has nine one bits; the answer 8 shows that the ninth is not counted.
    EXPECT_EQ(des::Utils::countOnes(0x1FFU), 8);
    EXPECT_EQ(des::Utils::countOnes(0x30U), 2);
    EXPECT_EQ(des::Utils::getCountOnes(0xFFFFFFFFU), 32);
    EXPECT_TRUE(des::Utils::even(0x36U));
    // The question is about the number, not its count of ones: 0x35 has four one bits and is still
    // odd.
    EXPECT_TRUE(des::Utils::odd(0x35U));
}
