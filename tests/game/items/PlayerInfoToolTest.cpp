#include "game/items/PlayerInfoTool.h"

#include "game/data/GameText.h"
#include "support/game/ModelTest.h"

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

}  // namespace
}  // namespace tarnwick
