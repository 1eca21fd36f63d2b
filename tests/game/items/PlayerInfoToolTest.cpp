#include "game/items/PlayerInfoTool.h"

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

TEST_F(PlayerInfoToolTest, NothingChangesWithoutAnAccount) {
    Owner window;
    game().SetPlayerNameChangeCount(1);
    const int diamonds = game().GetDiamond();
    PlayerInfoTool::ChangeName("Wren", {&window, [] { ADD_FAILURE() << "changed"; }});
    RunFrames(2);
    EXPECT_EQ(game().GetPlayerName(), "Player0001");
    EXPECT_EQ(game().GetDiamond(), diamonds);
}

using NameChange = OnlineTest;

// The old name comes from the save, and names the document that a change deletes.
TEST_F(NameChange, FreesTheOldNameOnlyIfItIsFitToNameADocument) {
    SignInWithProfile();
    const auto reserved = [](const std::string& name) {
        return !Await<FirebaseFirestoreGetDataResult>([&](auto done) {
                    ThirdSDK::GetFirebaseFirestoreInterface()->GetData(
                        FirestoreModel::PLAYER_NAME_COLLECT, name, done);
                }).dicData.IsNull();
    };
    for (const auto& [oldName, newName, freed] :
         {std::tuple{"Wren", "Fennel", true}, {"../Fennel", "Bodkin", false}}) {
        SCOPED_TRACE(oldName);
        PlayerInfoTool::TryChangeName("", oldName, {GameLifetime(), [](auto) {}});
        RunFrames(2);
        game().SetPlayerName(oldName);
        PlayerInfoTool::ChangeName(newName, {GameLifetime(), [] {}});
        RunFrames(4);
        EXPECT_EQ(game().GetPlayerName(), newName);
        EXPECT_TRUE(reserved(newName));
        EXPECT_EQ(reserved(oldName), !freed);
    }
}

}  // namespace
}  // namespace tarnwick
