/*
 * Works the GM panel through taps, drags and typed text, then compares the game's models, the log
 * shown in the window and the current scene. The fixture's helpers build on each other: EnterCode
 * turns GM mode on from the settings, OpenGMWindow then opens the panel on the main screen, and
 * OpenGMWindowInBattle goes on into a battle and opens it there. Press scrolls to a widget before
 * tapping it, and Type uses Press to reach a field. Some tests change a model directly first, so
 * that the effect of a command can be seen.
 */
#include "engine/data/Prefs.h"
#include "engine/gui/Debugger.h"
#include "engine/scene/SceneObject.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemData.h"
#include "game/items/ItemModel.h"
#include "game/liveops/QuestData.h"
#include "game/liveops/QuestModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/online/IZorvFirebaseAuth.h"
#include "game/online/ThirdSDK.h"
#include "game/pets/PetModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/tools/TestModel.h"
#include "game/tools/screens/InGameGMWindow.h"
#include "playtest/Bot.h"
#include "support/game/HomeTest.h"
#include "widgets/TextInput.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr const char* CODE = "sesame";

// A developer on the main screen, where the remote configuration lets GM mode open.
class GMModeTest : public HomeTest {
protected:
    // Both values go in before the base fixture runs, so they are already there for whatever it
    // starts. EnterCode has to type this same CODE to be let in.
    void SetUp() override {
        driver.SetRemoteValue("gm_btn_opened", "1");
        driver.SetRemoteValue("gm_verifycode", CODE);
        HomeTest::SetUp();
    }

    void TapTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) driver.Tap(path);
    }
    // Ten quick taps in the settings, then the code; the settings stay open.
    void EnterCode(const std::string& code) {
        // Skipped when the settings are already open. A refused code leads back to them, so a test
        // can try several codes in a row.
        if (TopWindow() != "SettingWindow") {
            driver.Tap("btnSetting");
            driver.Wait(0.5);
        }
        TapTimes("btnCheat", 10);
        driver.Tap("txtVersion");
        // An ASSERT macro returns from the function when it fails, so a helper that uses one has
        // to return void.
        ASSERT_EQ(TopWindow(), "GMVerifyCodeWindow");
        driver.Tap("txtCode.txtInput");
        driver.Type(code);
        driver.Tap("btnOk");
    }
    bool GMButtonShown() { return driver.CanTap("btnGM"); }
    void OpenGMWindow() {
        EnterCode(CODE);
        driver.Tap("btnClose");
        driver.Wait(0.5);
        driver.Tap("btnGM");
        ASSERT_EQ(TopWindow(), "InGameGMWindow");
    }
    // Scrolls the panel until the widget is in sight, then taps it.
    void Press(const std::string& path) {
        // Up to four drags go one way and up to four the other, so a widget on either side of the
        // present position can be found. A widget already in sight needs no drag. The pause lets
        // the panel come to rest before the next look.
        for (int drag = 0; drag < 8 && !driver.CanTap(path); ++drag) {
            const bool down = drag < 4;
            driver.Drag({360, down ? 1150.f : 450.f}, {360, down ? 550.f : 1150.f}, 0.3);
            driver.Wait(1);
        }
        driver.Tap(path);
    }
    // In the first section's battle, once its opening windows are closed.
    void OpenGMWindowInBattle() {
        OpenGMWindow();
        // btnGM is a toggle: this tap closes the window before the battle is started, and the last
        // tap opens it again inside the battle.
        driver.Tap("btnGM");
        driver.Tap("btnStart");
        driver.WaitUntil([this] { return driver.scene() == "BattleScene"; }, 30, "the battle");
        // Gives the opening windows time to come up; without the pause the loop below could end
        // before there is anything to close.
        driver.Wait(3);
        while (!driver.windows().empty() && driver.CanTap("btnClose")) driver.Tap("btnClose");
        driver.Tap("btnGM");
    }
    void Type(const std::string& field, const std::string& text) {
        Press(field + ".txtInput");
        // The field is emptied in code, so the typed text replaces what an earlier call left
        // there. The cast to a reference throws std::bad_cast if the path leads to a widget of
        // another type.
        auto& input = dynamic_cast<TextInput&>(driver.Find(field + ".txtInput"));
        input.SetText("");
        driver.Type(text);
    }
    std::string Log() { return TextOf("txtLog"); }
    static Ref<InGameGMWindow> window() {
        return UiRoot::inst()->GetTopWindow().As<InGameGMWindow>();
    }
};

TEST_F(GMModeTest, OnlyTheWholeCodeTurnsGMModeOnAndTheTapsTurnItOff) {
    // The first two differ from the code only by a capital letter and by a space at the end, so
    // both case and spaces count.
    for (const std::string wrong : {"Sesame", "sesame ", ""}) {
        EnterCode(wrong);
        EXPECT_EQ(TopWindow(), "SettingWindow") << wrong;
        EXPECT_FALSE(game().cheat) << wrong;
    }
    EXPECT_FALSE(GMButtonShown());

    EXPECT_FALSE(game().object().Find<Debugger>()) << "the log is no player's business";
    EnterCode(CODE);
    EXPECT_TRUE(game().cheat);
    EXPECT_TRUE(game().object().Find<Debugger>());
    EXPECT_THAT(TextOf("txtVersion"), testing::HasSubstr("cheat"));
    driver.Tap("btnClose");
    EXPECT_TRUE(GMButtonShown());

    driver.Tap("btnSetting");
    // Turning the mode off takes the ten taps alone, with no tap on the version text and no code.
    TapTimes("btnCheat", 10);
    EXPECT_FALSE(game().cheat);
    EXPECT_FALSE(GMButtonShown());
    EXPECT_FALSE(game().object().Find<Debugger>());
}

TEST_F(GMModeTest, TheButtonOpensAndClosesTheWindow) {
    OpenGMWindow();
    const auto window = UiRoot::inst()->GetTopWindow().As<InGameGMWindow>();
    // The controller has page 0 for the main screen and page 1 for a battle.
    EXPECT_EQ(window->skin()->ctrlInBattle->selectedIndex(), 0) << "on the main screen";
    driver.Tap("btnGM");
    EXPECT_TRUE(driver.windows().empty());
}

TEST_F(GMModeTest, CurrenciesItemsHeroesAndPetsAreHandedOut) {
    OpenGMWindow();
    const int coins = game().GetCoin();
    Type("inputAddCoin", "250");
    driver.Tap("btnAddCoin");
    EXPECT_EQ(game().GetCoin(), coins + 250);
    EXPECT_EQ(Log(), "增加金币 250");
    // 99999999999 is above 2147483647 and is refused whole, not cut down to the largest number
    // that fits. A negative amount is accepted, as the diamonds below show: -5 takes five away.
    Type("inputAddCoin", "99999999999");
    driver.Tap("btnAddCoin");
    EXPECT_EQ(game().GetCoin(), coins + 250) << "a number beyond 32 bits is no number";

    const int diamonds = game().GetDiamond();
    Type("inputAddDiamond", "-5");
    driver.Tap("btnAddDiamond");
    EXPECT_EQ(game().GetDiamond(), diamonds - 5);

    Type("inputItemId", "nothing");
    driver.Tap("btnGetItem");
    EXPECT_EQ(Log(), "无效的物品id");
    const int pieces = EquipModel::inst()->lstUnequippedEquipInfo.Count();
    // 1003 is a piece of equipment, so the check looks for one more entry in the unequipped list.
    Type("inputItemId", "1003");
    driver.Tap("btnGetItem");
    EXPECT_THAT(Log(), testing::EndsWith(", 1件"));
    EXPECT_EQ(EquipModel::inst()->lstUnequippedEquipInfo.Count(), pieces + 1);

    HeroModel& heroes = *HeroModel::inst();
    const std::string locked = heroes.GetHeroInfoList(false).front()->heroId;
    // One hero goes the whole way round: unlocked, refused the second time as already unlocked,
    // then removed by the same id with a minus in front. The order matters, because each step
    // needs the state that the one before it left.
    Type("inputHeroId", locked);
    driver.Tap("btnGetHero");
    EXPECT_EQ(Log(), "英雄解锁成功");
    driver.Tap("btnGetHero");
    EXPECT_EQ(Log(), "已解锁的英雄id");
    Type("inputHeroId", "-" + locked);
    driver.Tap("btnGetHero");
    EXPECT_EQ(Log(), "英雄删除成功");
    EXPECT_FALSE(heroes.IsHeroUnlocked(locked));
    Type("inputHeroId", "987654");
    driver.Tap("btnGetHero");
    EXPECT_EQ(Log(), "无效的英雄id");

    // For pets, -1 removes nothing: it unlocks the whole list.
    Type("inputPetId", "-1");
    driver.Tap("btnGetPet");
    EXPECT_EQ(Log(), "获得所有宠物");
    EXPECT_EQ(PetModel::inst()->GetUnlockedPetCount(), PetModel::inst()->dicPetInfo.Count());
}

TEST_F(GMModeTest, TheSwitchesAndCountersOfTheHomePageAct) {
    OpenGMWindow();
    Press("btnGMFreeAd");
    EXPECT_TRUE(GameModel::inst()->gmFreeAd);
    Press("btnBattleTimeScale");
    EXPECT_TRUE(BattleModel::inst()->gmTimeScaleOpen);
    // The scale follows the text as it is typed, with no button to press. 2.5 is exact in binary,
    // so the float can be compared for equality.
    Type("inputTimescale", "2.5");
    EXPECT_EQ(BattleModel::inst()->gmTimeScale, 2.5f);
    Type("inputTimescale", "fast");
    EXPECT_EQ(BattleModel::inst()->gmTimeScale, 2.5f) << "a text that is no number changes nothing";
    Press("btnChangeFogVisable");
    EXPECT_TRUE(BattleModel::inst()->gmHideFog);
    // The label names what the next tap does, so it offers to show the fog while the fog is
    // hidden.
    EXPECT_EQ(TextOf("btnChangeFogVisable"), "显示雾");

    Type("inputRouletteCount", "7");
    Press("btnSuperRouletteCount");
    EXPECT_EQ(RouletteModel::inst()->superTempRouletteUseCnt, 7);
    EXPECT_EQ(Log(), "转动次数设定成功");
    // Raised first, because a reset from 0 could not be told from no reset.
    TexasHoldemPokerModel::inst()->SetPlayedTimesToday(3);
    Press("btnResetPokerPlayedTimes");
    EXPECT_EQ(TexasHoldemPokerModel::inst()->playedTimesToday(), 0);
    PurchaseWindowInfo& offers = PurchaseWindowModel::inst()->purchaseWindowInfo();
    // The times start at 9 so that a reset to 0 can be seen. offers is a reference into the model,
    // so the loop below reads what the button left there.
    offers.heroUpgradeIconEndTime = offers.heroAwakeIconEndTime = offers.petUpIconEndTime = 9;
    offers.secondDayGiftLastOpenTime = offers.goldIconEndTime = 9;
    offers.purchasePetUpLastOpenPetId = 5;
    Press("btnResetPurchaseWindow");
    EXPECT_EQ(Log(), "重置内购弹窗冷却成功");
    for (const uint32_t time :
         {offers.heroUpgradeIconEndTime, offers.heroAwakeIconEndTime, offers.petUpIconEndTime,
          offers.secondDayGiftLastOpenTime, offers.goldIconEndTime}) {
        EXPECT_EQ(time, 0u);
    }
    EXPECT_EQ(offers.purchasePetUpLastOpenPetId, 5) << "which pet was offered stays";
    Press("btnSwitchActivitySection");
    EXPECT_EQ(Log(), "切换开启的活动副本成功");
    Press("btnCompleteAllMainQuest");
    for (const QuestData& quest : QuestModel::inst()->lstQuestData) {
        if (quest.questGroup == QuestGroup::MAIN)
            EXPECT_EQ(QuestModel::inst()->GetQuestInfo(quest.questId).questState,
                      QuestState::REWARDED);
    }
    Press("btnResetMainShopGoods");
    Press("btnResetExpedition");

    // Sections are typed from 1 and held from 0, so 3 becomes index 2.
    Type("inputNowSection", "3");
    Press("btnSetPassRecord");
    EXPECT_EQ(Log(), "过关记录设置完毕");
    EXPECT_EQ(game().selectSectionIndex(), 2);
    Type("inputTestDropId", "70201");
    Press("btnTestDrop");
    EXPECT_THAT(TextOf("txtTestDropResult"), testing::HasSubstr(" *1"));
    Type("inputTestDropId", "1");
    Press("btnTestDrop");
    EXPECT_EQ(TextOf("txtTestDropResult"), "未掉落物品");

    // A parameter without a comma leaves the user id in place, while 4,x ends the login.
    Type("inputDebugParam", "4");
    Press("btnDebugTest");
    const std::string account = ThirdSDK::GetAuthInterface()->GetUserId();
    EXPECT_FALSE(account.empty());
    Type("inputDebugParam", "4,x");
    Press("btnDebugTest");
    EXPECT_FALSE(ThirdSDK::GetAuthInterface()->LoggedIn()) << "a comma is needed";

    Press("btnAdTest");
    EXPECT_FALSE(Log().empty()) << "ready or not, it says so";
}

TEST_F(GMModeTest, TheBarCommandTakesTheDeveloperToTheBar) {
    OpenGMWindow();
    Press("btnEnterBar");
    driver.WaitUntil([this] { return driver.scene() == "BarScene"; }, 20, "the bar");
    EXPECT_FALSE(driver.windows().Contains("InGameGMWindow"));
}

TEST_F(GMModeTest, ATestMapIsTheOneOfThatNumberWhereverItStandsInItsGroup) {
    // A group whose first map is missing, as when maps of a group are numbered with gaps.
    List<std::string>& names = GameManager::inst()->dicBattleMapDataName["1"]["A"];
    ASSERT_EQ(names.at(0), "1_A_1");
    // The reference reaches the game's own list, so the command sees the gap as well. With 1_A_1
    // gone, 1_A_2 stands at index 0; reading its number as a place in the list, 2 - 1 = 1, would
    // pick its neighbour. The map asked for must be the second of the three loaded.
    names.RemoveAt(0);
    OpenGMWindow();
    Type("inputBattleMapDataName", "1_A_2");
    Press("btnEnterTestMap");
    ASSERT_EQ(BattleModel::inst()->lstBattleMapData.Count(), 3);
    EXPECT_EQ(BattleModel::inst()->lstBattleMapData[1]->name, "A_2");
}

TEST_F(GMModeTest, ExperienceRaisesLevelsAndKeepsTheSurplusAtTheTop) {
    OpenGMWindow();
    const int level = game().GetPlayerLv();
    // The amount needed for the present level raises it by exactly one. The next amount,
    // 2000000000, is still below 2147483647 and so counts as a number; it carries the player to
    // the top level, and what is left over is kept.
    Type("inputAddExp", std::to_string(game().GetExperienceMax(level)));
    driver.Tap("btnAddExperience");
    EXPECT_EQ(game().GetPlayerLv(), level + 1);
    Type("inputAddExp", "2000000000");
    driver.Tap("btnAddExperience");
    EXPECT_EQ(game().GetPlayerLv(), game().GetPlayerMaxLv());
    EXPECT_GT(game().Getexperience(), 0);
}

TEST_F(GMModeTest, RankingAndFloorsRefuseWhatIsNotANumber) {
    OpenGMWindow();
    // The checks run in a fixed order: the floor, the time, then whether the current floor has
    // been cleared. Filling one field after another brings each message up in turn.
    driver.Tap("btnSetExpeditionRankRecord");
    EXPECT_EQ(Log(), "请设置层数");
    Type("inputExpeditionRankFloor", "3");
    driver.Tap("btnSetExpeditionRankRecord");
    EXPECT_EQ(Log(), "请设置通过时间");
    Type("inputExpeditionRankPasstime", "120");
    driver.Tap("btnSetExpeditionRankRecord");
    EXPECT_EQ(Log(), "请先通过当前远征层");

    ExpeditionModel& expedition = *ExpeditionModel::inst();
    // Floors are typed from 1, so 0 and -2 name none, and 4294967297 is 2^32 + 1, which does not
    // fit in 32 bits. The index stays 0 after each of them, while a typed 2 gives index 1.
    for (const char* floor : {"0", "-2", "4294967297"}) {
        Type("inputExpeditionFloor", floor);
        driver.Tap("btnChangeExpeditionFloor");
        EXPECT_EQ(expedition.currFloorIndex, 0) << floor;
    }
    Type("inputExpeditionFloor", "2");
    driver.Tap("btnChangeExpeditionFloor");
    EXPECT_EQ(expedition.currFloorIndex, 1);
    EXPECT_EQ(Log(), "远征层数切换成功");
}

TEST_F(GMModeTest, AProfileMakesANewSaveReadyForSectionSix) {
    OpenGMWindow();
    Type("inputAttributeSection", "6");
    EXPECT_EQ(Log(), "");
    const auto rows = TestModel::inst()->GetestCharLevelAttrsBySection(6);
    ASSERT_FALSE(rows.empty());
    Type("inputAttributeLevel", "abc");
    driver.Tap("btnAttributeLevel");
    EXPECT_EQ(Log(), "请输入角色等级");
    Type("inputAttributeLevel", "100000");
    driver.Tap("btnAttributeLevel");
    EXPECT_EQ(Log(), "无效的角色等级");

    // The last profile of section 6 supplies both the level to type and every number expected
    // afterwards.
    const TestCharLevelAttribute& profile = *rows.back();
    Type("inputAttributeLevel", std::to_string(profile.charLevel));
    driver.Tap("btnAttributeLevel");
    EXPECT_EQ(game().GetPlayerLv(), profile.charLevel);
    int worn = 0;
    for (const auto& piece : EquipModel::inst()->lstEquippedEquipInfo) {
        // An empty slot holds null and is passed over, so worn counts real pieces only. The last
        // digit of an item id is its quality plus 1: quality 2 ends in 3. At most 8 pieces are
        // expected, even when the profile asks for more.
        if (!piece) continue;
        ++worn;
        EXPECT_EQ(piece->equipLv, profile.equipLevel);
        EXPECT_EQ(piece->itemId.back() - '0', profile.equipQuality + 1) << piece->itemId;
        EXPECT_TRUE(ItemModel::inst()->GetItemData(piece->itemId)) << piece->itemId;
    }
    EXPECT_EQ(worn, std::min(profile.equipNeedCount, 8));
    for (const auto& hero : HeroModel::inst()->GetHeroInfoList(true))
        EXPECT_EQ(hero->heroLv, profile.heroLevel);
}

TEST_F(GMModeTest, APieceOfAQualityTheCatalogueLacksKeepsItsIds) {
    const auto sibling = [](const char* itemId, int quality) {
        const ItemData* item = InGameGMWindow::ItemOfQuality(itemId, quality);
        return item ? item->itemId : "";
    };
    // The last digit of the id is replaced by the quality plus 1: 1001 with quality 2 gives 1003,
    // and 1008 with quality 0 gives 1001. ItemOfQuality returns null when the id already has that
    // digit or the catalogue lacks the new id, so its result must be checked before use.
    EXPECT_EQ(sibling("1001", 2), "1003");
    EXPECT_EQ(sibling("1008", 0), "1001");
    EXPECT_EQ(sibling("1003", 2), "") << "it has that quality already";
    EXPECT_EQ(sibling("1090", 0), "") << "the catalogue has no 1091";
}

TEST_F(GMModeTest, APassChosenWithNoBattleEndsNothing) {
    OpenGMWindow();
    driver.Tap("btnMissionSuccess");
    EXPECT_EQ(TextOf("txtGameFinishCmd"), "直接过关");
    driver.Tap("btnMissionFail");
    EXPECT_EQ(TextOf("txtGameFinishCmd"), "直接失败");
    // A second press on the same choice withdraws it, while a press on the other one replaces it.
    // The pass chosen again below is still standing when the window closes, yet the main scene
    // stays.
    driver.Tap("btnMissionFail");
    EXPECT_EQ(TextOf("txtGameFinishCmd"), "");
    driver.Tap("btnMissionSuccess");
    driver.Tap("btnGM");
    driver.Wait(3);
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_TRUE(driver.windows().empty());
}

TEST_F(GMModeTest, APassEndsTheRunningBattleWithItsReward) {
    OpenGMWindowInBattle();
    ASSERT_EQ(TopWindow(), "InGameGMWindow");
    EXPECT_EQ(window()->skin()->ctrlInBattle->selectedIndex(), 1);
    Type("inputSkillId", "424242");
    driver.Tap("btnGetSkill");
    EXPECT_EQ(Log(), "无效的技能id");
    Type("inputBuffId", "424242");
    driver.Tap("btnGetBuff");
    EXPECT_EQ(Log(), "无效的 buff id 424242");
    Type("inputEnemyId", "1001");
    Type("inputEnemyColor", "1");
    driver.Tap("btnCreateEnemy");
    EXPECT_EQ(Log(), "创建怪物成功，怪物id 1001 怪物颜色 1");
    Type("inputAddEnergy", "50");
    driver.Tap("btnAddEnergy");
    driver.Tap("btnChangeBackgroundColor");
    EXPECT_EQ(TextOf("btnChangeBackgroundColor"), "底色：绿色");
    driver.Tap("btnCameraProjection");
    EXPECT_EQ(TextOf("btnCameraProjection"), "摄像机类型：透视");
    driver.Tap("btnChangeProjection");
    EXPECT_FALSE(BattleModel::inst()->cameraOrthographic);
    driver.Tap("btnCreateForging");

    // The pass is chosen while the window is open, and the window is closed before its effect is
    // looked for. The coins are checked first, ahead of the wait for the result window.
    driver.Tap("btnMissionSuccess");
    driver.Tap("btnGM");
    driver.Wait(3);
    EXPECT_GT(BattleModel::inst()->getedCoin, 0);
    driver.WaitUntil([this] { return TopWindow().starts_with("Result"); }, 20, "the result");
}

TEST_F(GMModeTest, AnEnemyThatCouldNeverAppearIsNotCreatedAndOneFromElsewhereIsFought) {
    OpenGMWindowInBattle();
    // Later counts are compared with this one exactly, so nothing else may add or kill an enemy
    // until the bot starts to fight.
    const int living = BattleManager::inst()->liveEnemyCount;
    const struct {
        const char* id;
        const char* color;
        const char* log;
    } refused[] = {
        {"424242", "1", "无效的怪物id 424242"},
        {"1001", "9", "怪物id 1001 没有颜色 9 的模型"},
        {"1001", "0", "怪物id 1001 没有颜色 0 的模型"},
    };
    // Colours are typed from 1 here: 1001 can be created with colour 1, while 0 and 9 have no
    // model. The count is read after a pause, since an enemy may take a moment to appear and an
    // early look would miss it.
    for (const auto& each : refused) {
        Type("inputEnemyId", each.id);
        Type("inputEnemyColor", each.color);
        driver.Tap("btnCreateEnemy");
        EXPECT_EQ(Log(), each.log);
        driver.Wait(2);
        EXPECT_EQ(BattleManager::inst()->liveEnemyCount, living) << each.id << " " << each.color;
    }
    // An enemy of another setting, which this battle did not preload, comes all the same.
    Type("inputEnemyId", "1011");
    Type("inputEnemyColor", "1");
    driver.Tap("btnCreateEnemy");
    EXPECT_EQ(Log(), "创建怪物成功，怪物id 1011 怪物颜色 1");
    driver.Wait(3);
    EXPECT_EQ(BattleManager::inst()->liveEnemyCount, living + 1);
    driver.Tap("btnGM");
    Bot bot(driver);
    // The limit of 40 turns keeps a fight that never reaches a result from looping for ever. The
    // enemies created above have to be beaten too before the section counts as won.
    for (int turn = 0; turn < 40 && !TopWindow().starts_with("Result"); ++turn) bot.Fight(10);
    EXPECT_TRUE(BattleModel::inst()->isWin) << "the section is cleared with all that was created";
}

}  // namespace
}  // namespace tarnwick
