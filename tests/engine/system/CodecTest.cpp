/*
 * Checks digests against known values, and that Base64 and Brotli restore what they encoded and
 * refuse damaged input.
 */
#include <gtest/gtest.h>

#include "engine/system/Base64.h"
#include "engine/system/Brotli.h"
#include "engine/system/Crypto.h"

namespace tarnwick {
namespace {

TEST(CodecTest, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The key comes first and the message second; swapped, they would give another digest.
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(CodecTest, Base64IsStrictAboutAllButWhiteSpace) {
    // One, two and three bytes need two, one and no padding signs. The last text contains the
    // values 62 and 63, whose signs are neither letters nor digits.
    for (const std::string bytes : {"", "a", "ab", "abc", "\xFB\xFF"}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64::Decode("YW\nJj ZA==\n"), "abcd");
    // Refused are missing, excessive or early padding, data after the end, and signs outside the
    // alphabet.
    for (const char* text : {"YQ", "Y===", "YQ=A", "YQ==YQ==", "{\"a\"", "YWJj----"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(CodecTest, BrotliRestoresMoreThanItsWindowAndRefusesACutStream) {
    std::string text;
    for (int number = 0; number < 20'000; ++number) text += std::to_string(number);
    // The text has 88,890 bytes, far more than the 1008 (2^10 - 16) that a window of 10 bits
    // reaches back.
    const std::string stream = Brotli::Compress(text, 5, 10);
    EXPECT_EQ(Brotli::Decompress(stream), text);
    EXPECT_FALSE(Brotli::Decompress(stream.substr(0, stream.size() / 2)));
    EXPECT_FALSE(Brotli::Decompress(""));
    EXPECT_EQ(Brotli::Decompress(Brotli::Compress("", 9, 19)), "");
}

}  // namespace
}  // namespace tarnwick
