/*
 * Checks which names a player may take and what a change of name does online. The refusal rules
 * are tried one by one, then the word list behind them, first the shipped one and then a remote
 * one that replaces it. The last tests change the name itself, once without an account, where
 * nothing may happen, and once signed in, where the documents that reserve names in Firestore are
 * read back.
 */
#include "game/items/PlayerInfoTool.h"

#include <regex>
#include <set>

#include "engine/core/Text.h"
#include "engine/data/Resources.h"
#include "game/data/DirtyWord.h"
#include "game/data/GameText.h"
#include "game/online/FirestoreModel.h"
#include "game/online/ThirdSDK.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using PlayerInfoToolTest = ModelTest;

TEST_F(PlayerInfoToolTest, RefusesANameForTheFirstRuleThatItBreaks) {
    const std::string tooLong = GameText::PLAYER_NAME_TOO_LONG(16);
    const std::string badCharacter = GameText::PLAYER_NAME_EXIST_BAD_CHAR();
    // The names lie at the edges of the rules. The first has 16 characters and passes, the fourth
    // has 17. "a name that is too long" also holds spaces, so length is judged before characters.
    // The six Chinese characters take 18 bytes in UTF-8 yet are refused for their kind, so length
    // is not counted in bytes. A forbidden word counts in any case but only as the whole name:
    // "stupid1" passes.
    for (const auto& [name, refusal] : Map<std::string, std::string>{
             {"Wren4567890123aZ", ""},
             {"player0001", ""},
             {"", GameText::PLAYER_NAME_CHANGE_TIP1()},
             {"Wren5678901234567", tooLong},
             {"a name that is too long", tooLong},
             {"Player0001", GameText::PLAYER_NAME_CHANGE_TIP2()},
             {"Wren ", badCharacter},
             {"STUpid", GameText::PLAYER_NAME_EXIST_DIRTY_WORD()},
             {"stupid1", ""},
             {"a_b", badCharacter},
             {"../b", badCharacter},
             {"六个汉字而已", badCharacter},
         }) {
        EXPECT_EQ(PlayerInfoTool::GetNameRefusal(name), refusal) << name;
    }
}

// Of the letters a to z, but for one word with an accent and one with digits.
TEST(NameFilter, TheShippedListHoldsEachLowerCaseWordOnce) {
    const std::string list = Resources::ReadText(DirtyWord::WORD_LIST).value();
    std::set<std::string> words;
    int accented = 0;
    int withDigits = 0;
    for (const std::string& line : Text::Split(list, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        // Inserting a word that is already there reports false, which is how a repeated line is
        // found.
        EXPECT_TRUE(words.insert(line).second) << line << " is listed twice";
        if (std::regex_match(line, std::regex("[a-z]{3,15}"))) continue;
        // The accented letter stands as an alternative of its own, not inside the brackets: in
        // UTF-8 it is two bytes, which a byte-wise class would take as two separate characters.
        if (std::regex_match(line, std::regex("(?:[a-z]|ó){3,15}"))) {
            ++accented;
        } else if (std::regex_match(line, std::regex("[a-z0-9]{3,15}"))) {
            ++withDigits;
        } else {
            ADD_FAILURE() << line;
        }
    }
    // The words parsed here must equal the set that the game uses, so the counts below hold for
    // both.
    EXPECT_EQ(words, DirtyWord::DEFAULT_DIRTY_NAMES());
    EXPECT_EQ(words.size(), 765);
    EXPECT_EQ(std::pair(accented, withDigits), std::pair(1, 1));
    for (const char* word : {"stupid", "robber", "roach", "wtf", "kurwa", "scheisse", "putain"}) {
        EXPECT_TRUE(PlayerInfoTool::ExistDirtyName(word)) << word;
    }
}

using NameFilterTest = OnlineTest;

TEST_F(NameFilterTest, ARemoteListTakesThePlaceOfTheShippedOneAsWritten) {
    // Split at the commas and nothing more: the space stays part of " finch", and "Robin" keeps
    // its capital. Names are put in lower case before the comparison, so "WREN" is caught but no
    // name can match "Robin". "stupid" passes, since the shipped list no longer applies.
    SetRemoteValue("dirtyword", "wren, finch,Robin");
    GoOnline();
    for (const auto& [name, forbidden] : Map<std::string, bool>{{"WREN", true},
                                                                {"finch", false},
                                                                {" finch", true},
                                                                {"robin", false},
                                                                {"stupid", false}}) {
        EXPECT_EQ(PlayerInfoTool::ExistDirtyName(name), forbidden) << name;
    }
}

TEST_F(PlayerInfoToolTest, NothingChangesWithoutAnAccount) {
    Owner window;
    game().SetPlayerNameChangeCount(1);
    const int diamonds = game().GetDiamond();
    // The callback runs on success alone, so reaching it fails the test. The frames after it leave
    // time for a late answer.
    PlayerInfoTool::ChangeName("Wren", {&window, [] { ADD_FAILURE() << "changed"; }});
    RunFrames(2);
    EXPECT_EQ(game().GetPlayerName(), "Player0001");
    EXPECT_EQ(game().GetDiamond(), diamonds);
}

using NameChange = OnlineTest;

// The old name comes from the save, and names the document that a change deletes.
TEST_F(NameChange, FreesTheOldNameOnlyIfItIsFitToNameADocument) {
    SignInWithProfile();
    // A name is reserved while a document bears it; an answer without data means that it is free.
    const auto reserved = [](const std::string& name) {
        return !Await<FirebaseFirestoreGetDataResult>([&](auto done) {
                    ThirdSDK::GetFirebaseFirestoreInterface()->GetData(
                        FirestoreModel::PLAYER_NAME_COLLECT, name, done);
                }).dicData.IsNull();
    };
    for (const auto& [oldName, newName, freed] :
         {std::tuple{"Wren", "Fennel", true}, {"../Fennel", "Bodkin", false}}) {
        SCOPED_TRACE(oldName);
        // Reserves the old name first, with no earlier name to give up, so that there is a
        // document to delete. The name is then set locally, as if it came from the save.
        PlayerInfoTool::TryChangeName("", oldName, {GameLifetime(), [](auto) {}});
        RunFrames(2);
        game().SetPlayerName(oldName);
        PlayerInfoTool::ChangeName(newName, {GameLifetime(), [] {}});
        RunFrames(4);
        EXPECT_EQ(game().GetPlayerName(), newName);
        EXPECT_TRUE(reserved(newName));
        // "Wren" loses its document once "Fennel" is taken. "../Fennel" is not fit to name a
        // document, so the change to "Bodkin" still succeeds but its document is left alone.
        EXPECT_EQ(reserved(oldName), !freed);
    }
}

}  // namespace
}  // namespace tarnwick
