/*
 * Tests saved preferences against a real database file in a temporary folder. Setters change
 * values in memory, the end of a frame or a Commit takes them to the file, and opening restores
 * them, falling back on the copy of the last good start if the file is damaged. The tests look at
 * the file through a connection of their own, and bring about kills, a full disk and ruined files
 * to see that nothing committed is lost.
 */
#include "engine/data/Prefs.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Files.h"
#include "engine/data/SaveFile.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { Prefs::Close(); }
    void Restart() { Prefs::Open(_file); }
    // Reads through a second connection, so it sees what has been committed and not what Prefs
    // still holds in memory.
    std::vector<SqlRow> Query(const char* sql) { return Database(_file).Query(sql); }

    // Must stay above _file, whose initializer uses it; members are initialized in the order of
    // their declaration.
    TempFolder _folder;
    fs::path _file = _folder.path() / "tarnwick/save.db";
};

TEST_F(PrefsTest, EachValueKeepsItsSlotAndReachesTheFileAtTheEndOfTheFrame) {
    Prefs::SetInt("a", 7);
    Prefs::SetFloat("b", 2);
    // The quote and dashes would break a statement that had the key pasted into it. The value
    // looks like a number but must stay text, so GetInt below gives its default and not 7.
    Prefs::SetString("c'; --", "7");
    Prefs::SetString("d", "");
    Prefs::SetInt("gone", 1);
    EXPECT_TRUE(Query("SELECT * FROM prefs").empty());
    RunFrames();
    EXPECT_EQ(Query("SELECT typeof(value) FROM prefs WHERE key < 'g' ORDER BY key"),
              (std::vector<SqlRow>{{"integer"}, {"real"}, {"text"}, {"text"}}));

    // No frame runs before the restart, so reopening has to bring the pending deletion to the file
    // itself.
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::Keys(), (List<std::string>{"a", "b", "c'; --", "d"}));
    EXPECT_EQ(Prefs::GetFloat("b"), 2);
    EXPECT_EQ(Prefs::GetInt("c'; --", -1), -1);
}

// Buys for ever, and reports each purchase once it is committed.
[[noreturn]] void ShopUntilKilled(const fs::path& file, int report) {
    Prefs::Open(file);
    for (int bought = Prefs::GetInt("goods") + 1;; ++bought) {
        Prefs::SetInt("coins", -bought);
        // Puts 20,000 bytes between the price and the goods, so that a commit has more to write
        // and a kill has more chance to fall inside it.
        Prefs::SetString("filler", std::string(20'000, static_cast<char>('a' + bought % 26)));
        Prefs::SetInt("goods", bought);
        // The order matters: a number is reported only after its commit succeeded, so the file can
        // never rightly hold less than the last report.
        if (!Prefs::Commit() || write(report, &bought, sizeof bought) < 0) _exit(1);
    }
}

TEST_F(PrefsTest, AKillLosesNoCommitAndNeverPartsAPriceFromItsGoods) {
    for (int round = 0; round < 12; ++round) {
        // The shop opens the file itself, and a second opener is refused while this one holds it.
        Prefs::Close();
        const int committed = KillMidway([this](int report) { ShopUntilKilled(_file, report); },
                                         std::chrono::microseconds(round * 700));

        Restart();
        // The file may be ahead, since the kill can fall between a commit and its report. Coins
        // and goods must match in any case.
        EXPECT_GE(Prefs::GetInt("goods"), committed);
        EXPECT_EQ(Prefs::GetInt("coins"), -Prefs::GetInt("goods"));
    }
    EXPECT_FALSE(WasWarned("cannot be read"));
}

TEST_F(PrefsTest, AFailedCommitIsLoggedOnceAndTriedAgain) {
    {
        const FullDisk full;
        Prefs::SetInt("coins", 5);
        RunFrames(3);
        Prefs::SetInt("gems", 6);
        RunFrames(3);
    }
    // Six frames ended on the full disk and a second value was set meanwhile, yet there is one
    // warning. The values stay readable in memory, and the first frame with room writes both.
    EXPECT_EQ(Log::Recent(Log::Level::WARNING).size(), 1u);
    EXPECT_TRUE(Query("SELECT * FROM prefs").empty());
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    RunFrames();
    EXPECT_EQ(Query("SELECT * FROM prefs").size(), 2u);
}

TEST_F(PrefsTest, ADamagedFileIsKeptAndTheLastGoodStartComesBack) {
    Prefs::SetInt("coins", 100);
    // The start in SetUp was empty. This one finds 100 in the file, which makes it the good start
    // to come back to.
    Restart();
    Prefs::Close();
    const std::string sound = *Files::Read(_file);
    constexpr size_t PAGE = 4096;
    // No database, an empty file, one cut off in its second page, and one whose first page is
    // intact, so that its header alone does not give it away. The last needs a sound file longer
    // than a page, or the subtraction would wrap.
    const std::string damages[] = {"not a database at all", "", sound.substr(0, PAGE + 100),
                                   sound.substr(0, PAGE) + std::string(sound.size() - PAGE, 'x')};
    int number = 0;
    for (const std::string& damage : damages) {
        Prefs::Close();
        Files::Write(_file, damage);
        // Drops the warnings of earlier rounds, so that the check below speaks for this one.
        Log::Forget(Log::Level::WARNING);
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 100);
        EXPECT_TRUE(WasWarned("last good start"));
        // The number rises from 1 to 4, as each ruin is kept beside the ones before it.
        EXPECT_EQ(Files::Read(Format("{0}.damaged-{1}", _file.string(), ++number)), damage);
    }
}

TEST_F(PrefsTest, WithADamagedCopyTooBothAreKeptAndTheGameStartsAfresh) {
    Prefs::Close();
    Files::Write(_file, "first ruin");
    Files::Write(_file.string() + ".backup", "second ruin");
    Restart();
    EXPECT_TRUE(Prefs::Keys().empty());
    EXPECT_EQ(Files::Read(_file.string() + ".damaged-1"), "first ruin");
    EXPECT_EQ(Files::Read(_file.string() + ".damaged-2"), "second ruin");
}

TEST_F(PrefsTest, AnUnreadableTextIsKeptAsideExceptInAStrictReading) {
    Prefs::SetString("bag", "{oops");
    {
        // While this object lives, an unreadable text raises a Fault and stays under its key. Once
        // it is gone, the same call moves the text to a table of its own and frees the key.
        const Prefs::StrictReading restoring;
        EXPECT_THROW(Prefs::SetAsideUnreadable("bag", "bad"), Fault);
        EXPECT_TRUE(Prefs::HasKey("bag"));
    }
    Prefs::SetAsideUnreadable("bag", "bad");
    EXPECT_FALSE(Prefs::HasKey("bag"));
    Prefs::SetString("bag", "{}");
    Restart();
    EXPECT_EQ(Query("SELECT key, value FROM unreadable"), (std::vector<SqlRow>{{"bag", "{oops"}}));
}

TEST_F(PrefsTest, ASecondGameAndAnUnusableFolderAreRefused) {
    EXPECT_THAT([&] { SaveFile second(_file); },
                ThrowsMessage<Fault>(HasSubstr("already running")));
    EXPECT_THAT([&] { Prefs::Open(_file / "under a file/save.db"); },
                ThrowsMessage<Fault>(HasSubstr("cannot be saved in")));
}

}  // namespace
}  // namespace tarnwick
