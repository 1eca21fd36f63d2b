#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/home/GuideModel.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/QuestTool.h"
#include "game/pets/PetModel.h"
#include "game/ui/UIGuideFrame.h"
#include "playtest/Bot.h"
#include "support/game/Drops.h"
#include "support/game/GuidePointer.h"
#include "support/game/HomeTest.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

constexpr int FOX = 2001;

// From the first main screen the player follows the tutorial's pointers, by touch, through the
// store's chest, the first weapon, a battle and the main quest; then upgrades and merges
// equipment and raises the hero, a pet and a talent. It is all there after a restart.
class GrowthJourneyTest : public HomeTest {
protected:
    const UIGuideFrame* Pointer() const { return ShownGuidePointer(driver); }
    // Taps where the pointer points, and names the step that it was at.
    std::string FollowPointer() {
        const UIGuideFrame* pointer = Pointer();
        if (pointer == nullptr) return "";
        const std::string step = GuideModel::inst()->currGuideKey();
        driver.TapAt(Stage::ToScreen(PointedAt(*pointer)));
        driver.Wait(1);
        return step;
    }
    void Tap(const std::string& path) {
        driver.Tap(path);
        driver.Wait(0.6);
    }
    // Plays the chosen section and taps through its results, back to the main screen.
    void Battle() {
        ASSERT_EQ(driver.scene(), "BattleScene");
        EXPECT_EQ(Bot(driver).Fight(900).outcome, "won");
        driver.WaitUntil(
            [&] {
                for (const char* path : {"txtContinue", "btnContinue", "btnClose"}) {
                    if (driver.CanTap(path) && TopWindow() != "MainQuestWindow") {
                        driver.Tap(path);
                        break;
                    }
                }
                driver.Wait(0.2);
                return driver.scene() == "MainScene" &&
                       (driver.windows().empty() || TopWindow() == "MainQuestWindow");
            },
            90, "the main screen");
    }

    static EquipModel& equipment() { return *EquipModel::inst(); }
    static Shared<EquipInfo> weapon() {
        return equipment().lstEquippedEquipInfo[EquipDefine::WEAPON_SLOT_INDEX];
    }
    static HeroInfo& hero() {
        return *HeroModel::inst()->GetHeroInfo(HeroModel::inst()->selctedHeroId());
    }

    struct Balances {
        int coins, diamonds, playerLv;
        std::string weapon;
        int weaponLv, pieces;
        int heroLv, petLv, talents;
        bool operator==(const Balances&) const = default;
        friend void PrintTo(const Balances& b, std::ostream* out) {
            *out << Format(
                "{0} coins, {1} diamonds, level {2}, weapon {3} at {4}, {5} pieces, hero "
                "at {6}, pet at {7}, {8} talents",
                b.coins, b.diamonds, b.playerLv, b.weapon, b.weaponLv, b.pieces, b.heroLv, b.petLv,
                b.talents);
        }
    };
    static Balances Now() {
        return {game().GetCoin(),
                game().GetDiamant(),
                game().GetPlayerLv(),
                weapon()->equipId,
                weapon()->equipLv,
                equipment().GetAllEquipInfoList().Count(),
                hero().heroLv,
                PetModel::inst()->dicPetInfo.At(FOX)->petLv,
                TalentModel::inst()->talentTotalLv};
    }
};

TEST_F(GrowthJourneyTest, FollowsThePointersThroughTheChestTheWeaponAndTheQuestThenGrowsStronger) {
    // The chest that the tutorial gives, and the weapon in it.
    EXPECT_EQ(FollowPointer(), GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);  // the store's tab
    EXPECT_EQ(FollowPointer(), GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);  // the blue chest
    EXPECT_EQ(TopWindow(), "StoreEquipChestOpenOneWindow");
    driver.Wait(8);
    EXPECT_EQ(FollowPointer(), GuideKey::EQUIP_FIRST_WEAPON);  // the result's close button
    EXPECT_TRUE(driver.windows().empty());
    EXPECT_EQ(FollowPointer(), GuideKey::EQUIP_FIRST_WEAPON);  // the character tab
    EXPECT_EQ(FollowPointer(), GuideKey::EQUIP_FIRST_WEAPON);  // the new weapon in the bag
    EXPECT_EQ(TopWindow(), "EquipInfoWindow");
    EXPECT_EQ(FollowPointer(), GuideKey::EQUIP_FIRST_WEAPON);  // its put-on button
    EXPECT_NE(weapon()->equipId, EquipDefine::DEFAULT_WEAPON_ID);
    const std::string firstWeapon = weapon()->equipId;

    // Into battle from the home page's start button, then a second battle opens the main quest.
    EXPECT_EQ(FollowPointer(), GuideKey::ENTER_BATTLE);  // the home tab
    EXPECT_EQ(FollowPointer(), GuideKey::ENTER_BATTLE);  // start
    Battle();
    // Pieces that the battle brought go to their empty slots.
    for (int step = 0; step < 6 && Pointer() != nullptr; ++step) {
        EXPECT_EQ(FollowPointer(), GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2);
    }
    EXPECT_EQ(Pointer(), nullptr);
    GoToTab("btnHome");
    EXPECT_FALSE(QuestTool::MainQuestUnlocked());
    Tap("btnStart");
    Battle();
    ASSERT_TRUE(QuestTool::MainQuestUnlocked());

    // The finished quest shows itself; once it is claimed the pointer leads to its button.
    ASSERT_EQ(TopWindow(), "MainQuestWindow");
    const int coinsBefore = game().GetCoin();
    Tap("btnReward");
    EXPECT_GT(game().GetCoin(), coinsBefore);
    driver.WaitUntil([&] { return TopWindow() == "GetItemWindow"; }, 10, "the rewards");
    driver.Wait(2);
    driver.TapAt({360, 640});  // the rewards go on a tap anywhere
    driver.WaitUntil([&] { return TopWindow() == "MainQuestWindow"; }, 10, "the next quest");
    Tap("btnClose");
    EXPECT_EQ(FollowPointer(), GuideKey::CLICK_MAIN_QUEST);
    EXPECT_EQ(TopWindow(), "MainQuestWindow");
    EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(GuideKey::CLICK_MAIN_QUEST));
    Tap("btnClose");

    // Means for the rest, and the pets and talents that later sections open.
    game().SetCoin(50'000);
    Give("110x40 113x50 " + equipment().GetEquipUpgradeMaterialId(EquipPart::WEAPON) + "x20");
    for (int piece = 0; piece < 3; ++piece) {
        equipment().GetNewEquips({EquipInfo::CreateDefaultEquipInfo("1001", "1001")});
    }
    PetModel::inst()->UnlockPetFunction();
    PetModel::inst()->UnlockPet(FOX, false, true);
    TalentModel::inst()->UnlockTalent();
    Restart();
    while (!driver.windows().empty()) Tap("btnClose");

    // The worn weapon one level up.
    GoToTab("btnChar");
    Tap("frmSlot0");
    ASSERT_EQ(TopWindow(), "EquipInfoWindow");
    const int weaponLv = weapon()->equipLv;
    int coins = game().GetCoin();
    Tap("btnUpgrade");
    EXPECT_EQ(weapon()->equipLv, weaponLv + 1);
    EXPECT_LT(game().GetCoin(), std::exchange(coins, game().GetCoin()));
    Tap("btnClose");

    // Three plain crossbows into a fine one.
    const int pieces = equipment().GetAllEquipInfoList().Count();
    Tap("btnEquipCompound");
    for (int cell = 0; cell < 3; ++cell) Tap(Format("lstMyEquip.{0}", cell));
    Tap("btnCompound");
    driver.WaitUntil([&] { return TopWindow() == "EquipCompoundSuccessWindow"; }, 10, "the merge");
    EXPECT_THAT(TextOf("txtLevelLimit"),
                testing::ContainsRegex("=> \\[color=#[0-9A-F]+\\]\\+[0-9]+"))
        << "the new cap is written in green with its plus";
    Tap("btnGet");
    Tap("btnClose");
    EXPECT_EQ(equipment().GetAllEquipInfoList().Count(), pieces - 2);

    // The hero a level up, from its roster.
    const int heroLv = hero().heroLv;
    Tap("btnChangeHero");
    Tap("btnUpgrade");
    ASSERT_EQ(TopWindow(), "HeroUpgradeWindow");
    Tap("btnUpgrade");
    EXPECT_EQ(hero().heroLv, heroLv + 1);
    EXPECT_LT(game().GetCoin(), std::exchange(coins, game().GetCoin()));
    while (!driver.windows().empty()) Tap("btnClose");

    // The pet into battle and a level up.
    Tap("btnChangePet");
    ASSERT_EQ(TopWindow(), "SelectPetWindow");
    Tap("lstUnlockedPet.0");
    ASSERT_EQ(TopWindow(), "PetInfoWindow");
    Tap("btnUpgrade");
    EXPECT_EQ(PetModel::inst()->dicPetInfo.At(FOX)->petLv, 2);
    EXPECT_LT(game().GetCoin(), std::exchange(coins, game().GetCoin()));
    Tap("btnBattle");
    EXPECT_EQ(PetModel::inst()->lstBattlePet[0], FOX);
    while (!driver.windows().empty()) Tap("btnClose");

    // A talent, drawn on the talent page.
    GoToTab("btnTalent");
    Tap("btnUpgrade");
    driver.WaitUntil([&] { return TopWindow() == "TalentUpgradeCompleteWindow"; }, 10,
                     "the talent's draw");
    Tap("frmAttribute");
    EXPECT_EQ(TalentModel::inst()->talentTotalLv, 1);
    EXPECT_LT(game().GetCoin(), coins);

    const Balances before = Now();
    EXPECT_EQ(before.weapon, firstWeapon);
    Restart();
    EXPECT_EQ(Now(), before);
    for (const char* step : {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE, GuideKey::EQUIP_FIRST_WEAPON,
                             GuideKey::ENTER_BATTLE, GuideKey::CLICK_MAIN_QUEST}) {
        EXPECT_TRUE(GuideModel::inst()->IsGuideComplete(step)) << step;
    }
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
