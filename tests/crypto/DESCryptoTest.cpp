/*
 * Compares DESCrypto with OpenSSL's two-key triple DES in CBC mode and pins down where the two
 * part. The key set-up flips the top bit of key bytes with an even count of ones, so the tests
 * compare either on odd-parity keys, where nothing changes, or on a key adjusted beforehand. The
 * fixture supplies the crypto object and a generator with a fixed seed. Other tests cover refused
 * lengths, chaining and in-place use, partly through CbcBlockCipher and Des3Cipher directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include <QByteArray>

#include "support/OpenSslTripleDes.h"
#include "crypto/DESCrypto.h"
#include "crypto/des/CbcBlockCipher.h"
#include "crypto/des/CryptoPayloadException.h"
#include "crypto/des/Des3Cipher.h"

namespace {

class DESCryptoTest : public ::testing::Test
{
protected:
    // gtest builds a fresh fixture for each test, so a test draws the same sequence from the fixed
    // seed on every run. An added draw shifts the values that later draws in that test get.
    QByteArray randomBytes(qsizetype length)
    {
        QByteArray bytes(length, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random() & 0xFF);
        return bytes;
    }

    // A random key whose bytes all have an odd count of one bits (the low bit fixes the count).
    QByteArray randomOddParityKey()
    {
        QByteArray key = randomBytes(16);
        for (char &byte : key) {
            if (std::popcount(static_cast<unsigned char>(byte)) % 2 == 0)
                byte = static_cast<char>(byte ^ 0x01);
        }
        return key;
    }

    // The key as our DES set-up reads it: even-count bytes get their top bit flipped.
    static QByteArray parityAdjusted(QByteArray key)
    {
        // Works on a copy taken by value, so the caller's key stays as it was. 0x30 has two one
        // bits and becomes 0xB0; 0x31 has three and stays.
        for (char &byte : key) {
            if (std::popcount(static_cast<unsigned char>(byte)) % 2 == 0)
                byte = static_cast<char>(byte ^ 0x80);
        }
        return key;
    }

    static bool hasEvenParityByte(const QByteArray &key)
    {
        return std::any_of(key.begin(), key.end(),
                           [](char byte) { return std::popcount(static_cast<unsigned char>(byte)) % 2 == 0; });
    }

    // Includes a full 99,999-byte frame body rounded down to whole blocks.
    static constexpr qsizetype kLengths[] = {8, 16, 24, 136, 1000, 4096, 99992};

    DESCrypto crypto;
    std::mt19937 random{20240611};
};

const QByteArray kPreLoginKeyText = QByteArrayLiteral("9130829146093815");
// Standard DES drops the low bit of each key byte but uses the top one, so for OpenSSL these bytes
// are a different key from the text above.
const QByteArray kPreLoginKeyInForce = QByteArray::fromHex("B931B3B03832B93134B6B0B9B33831B5");

} // namespace

TEST_F(DESCryptoTest, MatchesStandardTripleDesWhenEveryKeyByteHasOddParity)
{
    for (qsizetype length : kLengths) {
        const QByteArray key = randomOddParityKey();
        const QByteArray plain = randomBytes(length);
        // Decryption gets unrelated random bytes instead of the output of encrypt, so an error
        // that cancels out in a round trip still shows. No padding is involved, so whole blocks of
        // any content can be decrypted.
        const QByteArray cipher = randomBytes(length);
        EXPECT_EQ(crypto.encrypt(key, plain), openSslDesEdeCbc(key, plain, true)) << "length " << length;
        EXPECT_EQ(crypto.decrypt(key, cipher), openSslDesEdeCbc(key, cipher, false)) << "length " << length;
    }
}

TEST_F(DESCryptoTest, MatchesStandardTripleDesOnTheParityAdjustedKey)
{
    for (qsizetype length : kLengths) {
        QByteArray key = randomBytes(16);
        key[0] = '\x30'; // at least one byte with an even count
        const QByteArray plain = randomBytes(length);
        const QByteArray cipher = randomBytes(length);
        const QByteArray inForce = parityAdjusted(key);
        EXPECT_EQ(crypto.encrypt(key, plain), openSslDesEdeCbc(inForce, plain, true)) << "length " << length;
        EXPECT_EQ(crypto.decrypt(key, cipher), openSslDesEdeCbc(inForce, cipher, false)) << "length " << length;
        // Shows that the adjustment matters: with 0x30 in the key, the unadjusted bytes must give
        // another ciphertext.
        EXPECT_NE(crypto.encrypt(key, plain), openSslDesEdeCbc(key, plain, true)) << "length " << length;
    }
}

TEST_F(DESCryptoTest, PreLoginKeyTextActsAsItsParityAdjustedBytes)
{
    // Without an even-count byte the parity step would change nothing, and the EXPECT_NE below
    // could not hold.
    ASSERT_TRUE(hasEvenParityByte(kPreLoginKeyText));
    for (qsizetype length : kLengths) {
        const QByteArray plain = randomBytes(length);
        const QByteArray cipher = randomBytes(length);
        EXPECT_EQ(crypto.encrypt(kPreLoginKeyText, plain), openSslDesEdeCbc(kPreLoginKeyInForce, plain, true));
        EXPECT_EQ(crypto.decrypt(kPreLoginKeyText, cipher), openSslDesEdeCbc(kPreLoginKeyInForce, cipher, false));
        EXPECT_NE(crypto.encrypt(kPreLoginKeyText, plain), openSslDesEdeCbc(kPreLoginKeyText, plain, true));
    }
}

TEST_F(DESCryptoTest, RoundTripsWholeBlocksIncludingNone)
{
    for (qsizetype length : {qsizetype{0}, qsizetype{8}, qsizetype{4096}}) {
        const QByteArray plain = randomBytes(length);
        const std::optional<QByteArray> cipher = crypto.encrypt(kPreLoginKeyText, plain);
        ASSERT_TRUE(cipher.has_value()) << "length " << length;
        EXPECT_EQ(cipher->size(), length);
        EXPECT_EQ(crypto.decrypt(kPreLoginKeyText, *cipher), plain) << "length " << length;
    }
    // Empty input gives an optional that holds an empty array; std::nullopt, the answer for bad
    // lengths, would not compare equal.
    EXPECT_EQ(crypto.encrypt(kPreLoginKeyText, QByteArray()), QByteArray());
    EXPECT_EQ(crypto.decrypt(kPreLoginKeyText, QByteArray()), QByteArray());
}

TEST_F(DESCryptoTest, PartialBlocksAndShortKeysGiveNoResult)
{
    for (qsizetype length : {qsizetype{1}, qsizetype{7}, qsizetype{9}, qsizetype{4095}}) {
        const QByteArray data = randomBytes(length);
        EXPECT_EQ(crypto.encrypt(kPreLoginKeyText, data), std::nullopt) << "length " << length;
        EXPECT_EQ(crypto.decrypt(kPreLoginKeyText, data), std::nullopt) << "length " << length;
    }
    const QByteArray block = randomBytes(8);
    // A key needs at least 16 bytes: 15 is just short, and 8, enough for single DES, is refused as
    // well.
    for (qsizetype keyLength : {qsizetype{0}, qsizetype{8}, qsizetype{15}}) {
        const QByteArray key = kPreLoginKeyText.left(keyLength);
        EXPECT_EQ(crypto.encrypt(key, block), std::nullopt) << "key length " << keyLength;
        EXPECT_EQ(crypto.decrypt(key, block), std::nullopt) << "key length " << keyLength;
    }
}

TEST_F(DESCryptoTest, PartialBlocksRaiseThePayloadException)
{
    const QByteArray key = kPreLoginKeyText;
    des::Des3Cipher tripleDes({reinterpret_cast<const std::uint8_t *>(key.constData()), 16});
    des::CbcBlockCipher cbc(tripleDes);
    // One whole block and one byte over, so the length is not a multiple of eight.
    const std::uint8_t nineBytes[9] = {};
    try {
        (void)cbc.encryptByte(nineBytes);
        // FAIL leaves the test function, so the decryption half does not run if no exception came.
        FAIL() << "no exception";
    } catch (const des::CryptoPayloadException &error) {
        // Compared character by character, so this text and the one in the exception must change
        // together.
        EXPECT_STREQ(error.what(), "Invalid encryption paylod length");
    }
    try {
        (void)cbc.decryptByte(nineBytes);
        FAIL() << "no exception";
    } catch (const des::CryptoPayloadException &error) {
        EXPECT_STREQ(error.what(), "Invalid decryption paylod length");
    }
}

TEST_F(DESCryptoTest, KeyBytesAfterTheSixteenthAreIgnored)
{
    const QByteArray key24 = randomBytes(24);
    const QByteArray plain = randomBytes(256);
    EXPECT_EQ(crypto.encrypt(key24, plain), crypto.encrypt(key24.left(16), plain));
    EXPECT_EQ(crypto.decrypt(key24, plain), crypto.decrypt(key24.left(16), plain));
    // Not three-key triple DES: the third pass uses K1 again.
    const QByteArray k1k2k1 = key24.left(16) + key24.left(8);
    EXPECT_EQ(crypto.encrypt(k1k2k1, plain), crypto.encrypt(key24, plain));
}

TEST_F(DESCryptoTest, ChainsWithinACallAndRestartsFromTheZeroVectorEachCall)
{
    const QByteArray block = randomBytes(8);
    const QByteArray twoEqualBlocks = block + block;
    const std::optional<QByteArray> first = crypto.encrypt(kPreLoginKeyText, twoEqualBlocks);
    ASSERT_TRUE(first.has_value());
    // The plaintext blocks are equal, so only the chaining can make the ciphertext blocks differ.
    EXPECT_NE(first->left(8), first->mid(8));
    EXPECT_EQ(crypto.encrypt(kPreLoginKeyText, twoEqualBlocks), first);
    // The first block depends on the key and the zero vector alone, so encrypting it by itself
    // gives the same 8 bytes, even after longer calls on the same object.
    EXPECT_EQ(crypto.encrypt(kPreLoginKeyText, block), first->left(8));
}

TEST_F(DESCryptoTest, KeysDifferingOnlyInOneLowBitGiveDifferentResults)
{
    const QByteArray plain = randomBytes(64);
    for (int position = 0; position < 16; ++position) {
        QByteArray other = kPreLoginKeyText;
        // Standard DES would ignore this bit. Here it changes the parity, so exactly one key of
        // the pair gets a top bit flipped: 0x39 has four ones and becomes 0xB9, while 0x38 has
        // three and stays. The two then differ in a bit that DES uses.
        other[position] = static_cast<char>(other[position] ^ 0x01);
        EXPECT_NE(crypto.encrypt(kPreLoginKeyText, plain), crypto.encrypt(other, plain)) << "byte " << position;
        EXPECT_NE(crypto.decrypt(kPreLoginKeyText, plain), crypto.decrypt(other, plain)) << "byte " << position;
    }
}

TEST_F(DESCryptoTest, ChainingWorksInPlace)
{
    const QByteArray key = randomOddParityKey();
    const QByteArray plain = randomBytes(64);
    des::Des3Cipher tripleDes({reinterpret_cast<const std::uint8_t *>(key.constData()), 16});
    des::CbcBlockCipher cbc(tripleDes);

    QByteArray buffer = plain;
    // The buffer shares its storage with plain until the non-const data() detaches it, so plain
    // keeps its bytes for the comparisons below.
    const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t *>(buffer.data()), 64);
    for (std::size_t offset = 0; offset < 64; offset += 8)
        cbc.encrypt(bytes, offset, bytes, offset);
    EXPECT_EQ(buffer, openSslDesEdeCbc(key, plain, true));

    const std::uint8_t zeroVector[8] = {};
    // The chain carries on from one block call to the next, so it must go back to zeros before the
    // first block is decrypted.
    cbc.setIv(zeroVector);
    // Input and output are the same bytes, so each ciphertext block has to be kept before its
    // plaintext overwrites it: the next block needs it for the XOR.
    for (std::size_t offset = 0; offset < 64; offset += 8)
        cbc.decrypt(bytes, offset, bytes, offset);
    EXPECT_EQ(buffer, plain);
}
