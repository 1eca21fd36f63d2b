/*
 * Plays a whole battle with the bot and checks what it met on the way. The test finishes the first
 * run, enters the next section, then rewrites the characters on three maps before the bot moves.
 * FightAndWatch fights in short spells and, between them, gathers windows and room types into
 * members of the fixture, which the expectations read once the fight is over.
 */
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/NpcType.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "playtest/Bot.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

using testing::IsSupersetOf;

// The bot plays a section whose rest maps hold both surprise rooms, and its other maps the chief,
// the boss's wheel and the mystery man.
class BattleRoomsTest : public PlayTest {
protected:
    static BattleModel& battle() { return *BattleModel::inst(); }

    // Through the tutorial and section 1, to the main screen.
    void PlayFirstRun() {
        driver.Start();
        Bot(driver).Fight(300);
        Bot(driver).Fight(900);
        LeaveResults();
    }

    void EnterNextSection() {
        driver.Tap("btnStart");
        // Both conditions matter: the test edits the battle's data right after this, so the
        // manager must exist and no window may still cover the battle.
        driver.WaitUntil([&] { return BattleManager::inst() && driver.windows().empty(); }, 30,
                         "the battle");
    }

    // Plays on in short spells, noting what was seen between them.
    FightResult FightAndWatch(double seconds) {
        FightResult result;
        for (double spent = 0; spent < seconds; spent += SPELL) {
            result = Bot(driver).Fight(SPELL);
            // A timeout means the fight is still going on, so the loop continues. Any other
            // outcome leaves before sampling, so windows that stand after the last spell are not
            // noted.
            if (result.outcome != "timeout") break;
            for (const std::string& window : driver.windows()) seen.insert(window);
            if (!BattleManager::inst()) continue;
            // Tested before the room is noted, and only at the end of a spell.
            if (battle().currMapIndex == hurtOnMap) Hurt();
            rooms.insert(battle().currMapSurpriseType);
            if (battle().currMapSurpriseType == SurprisePlayType::NONE && !rooms.empty()) {
                // One bad sample is enough: once false, the flag stays false and the scene is not
                // searched again.
                leftRoomEmpty = leftRoomEmpty && NothingInRooms();
            }
        }
        return result;
    }

    // Only a wounded hero meets the mystery man.
    void Hurt() {
        BattleHeroInfo& hero = *battle().mainHeroInfo;
        hero.currHp = hero.hpMax / 2;
        // The ratio is a field of its own and has to be set along with the health.
        hero.currHpRatio = static_cast<float>(hero.currHp) / static_cast<float>(hero.hpMax);
        // Disarms the trigger, so the hero is wounded once and not after every spell on that map.
        hurtOnMap = -1;
    }

    static bool NothingInRooms() {
        for (const auto& group : {BattleManager::inst()->maps, BattleManager::inst()->obstacles}) {
            for (const auto& object : group->Children()) {
                // Inactive objects may remain; only active ones beyond x = 10 count as left
                // behind.
                if (object->activeSelf() && object->position().x > 10) return false;
            }
        }
        return true;
    }

    static constexpr double SPELL = 0.5;
    std::set<std::string> seen;
    std::set<SurprisePlayType> rooms;
    bool leftRoomEmpty = true;
    int hurtOnMap = -1;
};

TEST_F(BattleRoomsTest, TheBotEntersPlaysAndLeavesEveryRoomAndAnswersEveryCharacter) {
    PlayFirstRun();
    GameManager::inst()->SetRestoreHpPotionCount(2);
    EnterNextSection();
    ASSERT_EQ(battle().lstMapBriefData[3].battleMapGroup, "H");
    battle().lstBattleMapInfo[3].npcType = NpcType::SURPRISE_CHEST_TRANSFER;
    battle().lstBattleMapInfo[6].npcType = NpcType::SURPRISE_ENEMY_TRANSFER;
    battle().lstBattleMapInfo[8].npcType = NpcType::ADD_HP_MYSTERY_MAN;
    battle().enterBattleCount = 3;
    // One below the mystery man's index of 8, so the wound comes before he does.
    hurtOnMap = 7;
    const float coinsBefore = battle().getedCoin;

    const FightResult result = FightAndWatch(900);
    EXPECT_NE(result.outcome, "timeout");
    // A superset, because ordinary maps put NONE into the set as well.
    EXPECT_THAT(rooms,
                IsSupersetOf({SurprisePlayType::SURPRISE_CHEST, SurprisePlayType::SURPRISE_ENEMY}));
    EXPECT_TRUE(leftRoomEmpty);
    EXPECT_THAT(seen, IsSupersetOf({"BattleLuckyWheel1Window", "BattleLuckyWheel2Window",
                                    "BattleMysteryManWindow", "GetItemWindow"}));
    // A chest was picked through the chest window.
    EXPECT_EQ(Prefs::GetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES), 1);
    // Two potions were set before the battle, so one was used up.
    EXPECT_EQ(GameManager::inst()->GetRestoreHpPotionCount(), 1);
    EXPECT_GT(battle().getedCoin, coinsBefore);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
