/*
 * Tests that SystemeCipher enciphers and deciphers with Blowfish in ECB mode, that it accepts only
 * keys of 1 to 56 bytes and whole 8-byte blocks, and that Pad and Unpad add and strip a tail of
 * bytes that each hold the tail's length. The published vectors fix the cipher itself. The other
 * tests fix block independence, the input limits and the padding rules SystemeFile relies on.
 */
#include "../../support/SystemeTestSupport.h"
#include "grids/SystemeCipher.h"

#include <gtest/gtest.h>

namespace {

// The table holds text, and the cipher works on raw bytes, so every key, plaintext and ciphertext
// passes through here first.
QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

// Eric Young's Blowfish ECB vectors (8-byte keys), then his variable-length key vectors: the
// data FEDCBA9876543210 under the first 1..24 bytes of F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
    {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
    {"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
    {"F0E1D2", "FEDCBA9876543210", "E9C2B70A1BC65CF3"},
    {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
};

// Each row is checked both ways. The hex of the result is upper-cased because toHex produces lower
// case and the table is written in upper case.
TEST(SystemeCipher, StandardBlowfishVectors) {
    for (const Vector& v : kVectors) {
        // Without this trace, a failure inside the loop would not say which row failed.
        SCOPED_TRACE(std::string(v.key) + " / " + v.plain);
        const auto enciphered = SystemeCipher::Encipher(Hex(v.key), Hex(v.plain));
        // ASSERT ends the whole test here, so value() is never read from a failed outcome.
        ASSERT_TRUE(enciphered.ok()) << enciphered.message().toStdString();
        EXPECT_EQ(enciphered.value().toHex().toUpper(), QByteArray(v.cipher));
        const auto deciphered = SystemeCipher::Decipher(Hex(v.key), Hex(v.cipher));
        ASSERT_TRUE(deciphered.ok());
        EXPECT_EQ(deciphered.value(), Hex(v.plain));
    }
}

// The input is three blocks and the first and third are equal, so under ECB both must encipher to
// the single-block result. A chained mode would make the third block differ.
TEST(SystemeCipher, EcbEnciphersEachBlockAlone) {
    const QByteArray key = "KenoEtudes-SystemesReduits";
    const QByteArray block = "12345678";
    const auto one = SystemeCipher::Encipher(key, block);
    const auto three = SystemeCipher::Encipher(key, block + "abcdefgh" + block);
    ASSERT_TRUE(one.ok() && three.ok());
    EXPECT_EQ(three.value().left(8), one.value());
    EXPECT_EQ(three.value().right(8), one.value());
    // No padding is involved: 24 bytes are already whole blocks, so deciphering returns them
    // exactly.
    EXPECT_EQ(SystemeCipher::Decipher(key, three.value()).value(), block + "abcdefgh" + block);
}

// The key limits are checked on both sides: 0 and 57 bytes are refused, 1 and 56 are accepted. A
// 7-byte ciphertext is refused with a non-empty message.
TEST(SystemeCipher, RefusesKeysOutsideOneTo56BytesAndPartialBlocks) {
    EXPECT_FALSE(SystemeCipher::Encipher(QByteArray(), "12345678").ok());
    EXPECT_FALSE(SystemeCipher::Encipher(QByteArray(57, 'k'), "12345678").ok());
    EXPECT_TRUE(SystemeCipher::Encipher(QByteArray(56, 'k'), "12345678").ok());
    EXPECT_TRUE(SystemeCipher::Encipher(QByteArray(1, 'k'), "12345678").ok());
    const auto partial = SystemeCipher::Decipher("clef", "1234567");
    EXPECT_FALSE(partial.ok());
    EXPECT_FALSE(partial.message().isEmpty());
}

// p = 8 - length % 8, so length 5 gives 3 bytes of value 3, and lengths 0, 8 and 16 each get a
// full block of eight 8s. Padding is therefore never empty and the padded size is always a
// multiple of 8.
TEST(SystemeCipher, PaddingAddsOneToEightBytesOfTheirCount) {
    for (int length = 0; length <= 17; ++length) {
        SCOPED_TRACE(length);
        const QByteArray text(length, 'a');
        const QByteArray padded = SystemeCipher::Pad(text);
        const int p = 8 - length % 8;
        ASSERT_EQ(padded.size(), length + p);
        EXPECT_EQ(padded.right(p), QByteArray(p, char(p)));
        EXPECT_EQ(SystemeCipher::Unpad(padded), text);
    }
}

// Unpad reports failure as an empty optional rather than through a message.
TEST(SystemeCipher, BadPaddingIsRefused) {
    const QByteArray bodies[] = {
        QByteArray(),                           // nothing at all
        QByteArray("abcdefg"),                  // not a whole block
        QByteArray("abcdefg") + char(0),        // p = 0
        QByteArray("abcdefg") + char(9),        // p = 9
        QByteArray("abcde") + "\x02\x03\x03",   // the last three bytes differ
        QByteArray("abcdefgh") + QByteArray(7, 8) + char(8) + QByteArray(1, 'x'),  // 17 bytes
        QByteArray(7, 'a') + char(-1),          // p = 255
    };
    for (const QByteArray& body : bodies) EXPECT_FALSE(SystemeCipher::Unpad(body).has_value()) << body.toHex().toStdString();
    // A lone block of eight 8s is pure padding and gives empty text. The empty input above, by
    // contrast, is refused.
    EXPECT_EQ(SystemeCipher::Unpad(QByteArray(8, 8)), QByteArray());
}

}  // namespace
