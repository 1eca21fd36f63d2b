/*
 * Checks the text codecs between stored data and the game: encrypted tables, JSON in the saves,
 * and the Base64Url and Brotli forms. The first test decrypts a shipped table with the openssl
 * command, as a second opinion on the game's own code; the others feed each codec damaged or
 * borderline input and check whether it is refused, ignored or named.
 */
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/system/Base64.h"
#include "engine/system/Crypto.h"
#include "engine/system/Process.h"
#include "game/data/Base64Url.h"
#include "game/data/BrotliCompressor.h"
#include "game/data/EncryptTool.h"
#include "game/data/JsonTool.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr size_t MARKER_SIZE = GameEncrypt::BASE_ENCRYPT_PREFIX.size();

// Spelt out here, so that the test does not lean on the game's own derivation.
std::string SwappedHex(std::string text) {
    // Letters change case, other characters stay, and the bytes are then written as hex: "aB1"
    // becomes "Ab1" and then 416231.
    for (char& c : text) c = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
    return Crypto::ToHex(text);
}

TEST(EncodingTest, AShippedTableDecryptsWithTheOpensslCommand) {
    const std::string raw = Base64::Decode(Resources::ReadText("Data/ItemData").value()).value();
    // The marker is cut off by its length below, so it must be there, or real cipher bytes would
    // be lost.
    ASSERT_TRUE(raw.starts_with("qopwan381"));
    const TempFolder folder;
    Files::Write(folder.path() / "cipher", raw.substr(MARKER_SIZE));
    const Process::Result result =
        Process::Run({"openssl", "enc", "-d", "-aes-256-cbc", "-in", folder.path() / "cipher", "-K",
                      SwappedHex(TARNWICK_TABLE_KEY), "-iv", SwappedHex(TARNWICK_TABLE_IV)});
    ASSERT_EQ(result.status, 0) << result.output;
    // This compares text, so the decrypted table must also be in the very form that Dump writes.
    EXPECT_EQ(result.output, LoadTable<Json>("Data/ItemData").Dump());
}

TEST(EncodingTest, TheMarkerMattersOnlyWithoutForce) {
    // The explicit length keeps the zero bytes, at which a plain literal would stop. Decryption
    // drops the two at the end and keeps the inner one: five bytes go in and three come out.
    const std::string marked = GameEncrypt().AESEncrypt(std::string("a\0b\0\0", 5));
    const std::string bare = Base64::Encode(Base64::Decode(marked)->substr(MARKER_SIZE));
    const std::string plain("a\0b", 3);
    EXPECT_EQ(EncryptTool::AESDecrypt(marked, false), plain);
    EXPECT_EQ(EncryptTool::AESDecrypt(bare, true), plain);
    EXPECT_NE(EncryptTool::AESDecrypt(bare, false), plain);
    EXPECT_EQ(EncryptTool::AESDecrypt("{\"a\":1}", false), "{\"a\":1}");
    EXPECT_THROW(EncryptTool::DecryptTextAsset("{\"a\":1}"), Fault);
    EXPECT_EQ(EncryptTool::DecryptTextAsset(""), "");
}

TEST(EncodingTest, ATableThatCannotBeLoadedIsNamed) {
    EXPECT_THAT([] { LoadTable<Json>("Data/None"); }, ThrowsMessage<Fault>(HasSubstr("Data/None")));
    EXPECT_THAT([] { LoadTable<List<int>>("Data/ItemData"); },
                ThrowsMessage<Fault>(HasSubstr("Data/ItemData")));
    Resources::ForgetMissed();
}

TEST(EncodingTest, ASavedValueThatMakesNoSenseCountsAsAbsent) {
    // The check refuses a value by failing, as front() does on an empty list.
    const auto notEmpty = [](const List<int>& list) { list.front(); };
    // The four values are a text cut short, a wrong shape, a list that only the check refuses, and
    // a number where a text belongs.
    for (const Prefs::Value& value : List<Prefs::Value>{"[1,", "{}", "[]", 4}) {
        Prefs::Set("key", value);
        EXPECT_FALSE(LoadSaved<List<int>>("key", notEmpty));
        EXPECT_FALSE(Prefs::HasKey("key"));
    }
    SaveJson("key", List<int>{4});
    EXPECT_EQ(LoadSaved<List<int>>("key", notEmpty), List<int>{4});
}

TEST(EncodingTest, OnlineCodecsRoundTripAndRefuseDamage) {
    // The bits of FB FF split into 62, 63 and 60, which are "-", "_" and "8" in the URL alphabet,
    // with no padding.
    EXPECT_EQ(Base64Url::Encode("\xFB\xFF"), "-_8");
    EXPECT_EQ(Base64Url::Decode("-_8"), "\xFB\xFF");
    // Five characters leave one over after a group of four, and its six bits cannot fill a byte.
    EXPECT_THROW(Base64Url::Decode("YWJjZ"), Fault);
    EXPECT_EQ(BrotliCompressor::DecompressToStr(BrotliCompressor::Compress("{}", 6, 15)), "{}");
    EXPECT_THROW(BrotliCompressor::DecompressToStr("\xFF\xFF\xFF"), Fault);
}

}  // namespace
}  // namespace tarnwick
