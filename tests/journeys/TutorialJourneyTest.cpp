#include "engine/data/DateTime.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/home/GuideModel.h"
#include "game/home/SectionChoice.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/ui/UIGuideFrame.h"
#include "playtest/Bot.h"
#include "support/game/GuidePointer.h"
#include "support/game/PlayTest.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// The tutorial's chain, in its order.
const List<std::string> CHAIN{
    GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE,
    GuideKey::EQUIP_FIRST_WEAPON,
    GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1,
    GuideKey::ENTER_BATTLE,
    GuideKey::CLICK_MAIN_QUEST,
    GuideKey::GET_MATCH_TOKEN_REWARD,
    GuideKey::GET_ACHIEVEMENT_REWARD,
    GuideKey::ENTER_BATTLE2,
    GuideKey::TALENT_UPGRADE,
    GuideKey::ENTER_BATTLE3,
    GuideKey::RECEIVE_FAST_TIME_REWARD,
    GuideKey::UNLOCK_NEW_HERO,
    GuideKey::HERO_CHANGE,
    GuideKey::GO_TO_ACTIVITY_SECTION,
    GuideKey::SELECT_ACTIVITY_DIFFICULTY,
    GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2,
    GuideKey::GO_TO_HERO_MODE_SECTION,
    GuideKey::EQUIP_UPGRADE,
    GuideKey::EQUIP_COMPOUND,
    GuideKey::HERO_UPGRADE,
    GuideKey::GO_TO_BAR,
    GuideKey::GO_TO_EXPEDITION,
    GuideKey::HERO_AWAKE,
    GuideKey::OPEN_PET_EGG_GREEN,
    GuideKey::PET_GO_TO_BATTLE,
    GuideKey::PET_UPGRADE,
    GuideKey::OPEN_EQUIP_CHEST_PURPLE,
    GuideKey::PUT_ON_NECKLACE_OR_RING,
};

// A new player who, from the hand choice on, taps wherever the tutorial's pointer points, claims
// the main quests and otherwise does what the current quest asks, by touch alone.
class TutorialJourneyTest : public PlayTest {
protected:
    static GuideModel& guide() { return *GuideModel::inst(); }

    const UIGuideFrame* Pointer() const { return ShownGuidePointer(driver); }

    // The first of these that can be tapped; false when none can.
    bool TapAny(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            if (driver.CanTap(path)) {
                driver.Tap(path);
                driver.Wait(0.6);
                return true;
            }
        }
        return false;
    }

    // One move of the player.
    void Move() {
        const std::string current = guide().currGuideKey();
        if (const UIGuideFrame* pointer = Pointer()) {
            if (!current.empty() && (pointed.empty() || pointed.back() != current)) {
                pointed.Add(current);
            }
            driver.TapAt(Stage::ToScreen(pointer->RectOnStage().centre()));
            driver.Wait(1);
            return;
        }
        if (driver.scene() == "BattleScene") return Battle();
        if (driver.scene() == "BarScene" && driver.windows().empty()) {
            TapAny({"btnClose"});
            driver.Wait(2);
            return;
        }
        if (!driver.windows().empty()) return Answer();
        DoTheQuest();
    }

    void Battle() {
        _lost = Bot(driver).Fight(900).outcome != "won";
        driver.WaitUntil(
            [&] {
                if (!TapAny({"txtContinue", "btnContinue", "btnClose"})) driver.Wait(0.2);
                return driver.scene() == "MainScene";
            },
            90, "the main screen");
    }

    // Whatever window is on top, as a player who takes what is free and pays nothing.
    void Answer() {
        const std::string top = TopWindow();
        if (top == "GetItemWindow") {
            driver.Wait(2);
            driver.TapAt({360, 640});
            driver.Wait(0.6);
            return;
        }
        // The bar asks whether the player means to leave.
        if (top == "AskWindow" && driver.scene() == "BarScene" && TapAny({"btnConfirm"})) return;
        // The expedition's reward button only opens its list of rewards: the player leaves.
        if (top == "ExpeditionWindow" && TapAny({"btnClose"})) return;
        if (TapAny({"btnReward", "btnGet", "btnClaim", "txtContinue", "btnContinue", "btnClose",
                    "btnBack", "btnConfirm", "btnAcquire", "btnOK", "btnSure"})) {
            return;
        }
        driver.TapAt({360, 60});
        driver.Wait(0.6);
    }

    static const QuestData* MainQuest() {
        const auto quests = QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::MAIN);
        return quests.empty() ? nullptr : quests[0];
    }

    // Drags the page up until the control shows.
    bool ScrollTo(const std::string& path) {
        for (int drag = 0; drag < 6 && !driver.CanTap(path); ++drag) {
            driver.Drag({360, 900}, {360, 500}, 0.3);
            driver.Wait(0.6);
        }
        return TapAny({path.c_str()});
    }

    // False while something covers the tab bar.
    bool GoToTab(const std::string& tab) {
        if (!driver.CanTap("frmBottomBar." + tab)) {
            driver.Wait(1);
            return false;
        }
        driver.Tap("frmBottomBar." + tab);
        driver.Wait(1);
        return true;
    }

    // Closes the windows on top, a few taps at most: one that such a button does not close stays.
    void CloseWindows(std::initializer_list<const char*> buttons) {
        for (int tap = 0; tap < 4 && !driver.windows().empty() && TapAny(buttons); ++tap) continue;
    }

    // Spends the coins at hand on the talents, the worn weapon and the hero; on the hero alone
    // while the quest asks for a hero's level, as the talents and the weapon would take it all.
    void Grow(bool heroFirst = false) {
        if (!heroFirst) {
            if (GoToTab("btnTalent")) TapAny({"btnUpgrade"});
            CloseWindows({"btnClose", "txtContinue"});
        }
        if (!GoToTab("btnChar")) return;
        if (!heroFirst && TapAny({"frmSlot0"})) {
            TapAny({"btnOnceUpgrade"});
            TapAny({"btnClose"});
        }
        if (TapAny({"btnChangeHero"}) && TapAny({"btnUpgrade"})) {
            for (int level = 0; level < (heroFirst ? 4 : 1) && TapAny({"btnUpgrade"}); ++level) {
                continue;
            }
        }
        CloseWindows({"btnClose"});
    }

    // A battle of the daily activities, which pay the medals that heroes grow by.
    bool PlayAnActivity() {
        if (!GoToTab("btnActivity")) return false;
        for (const char* entry :
             {"frmTimeLimitSurviveActivity", "frmChristmasActivity", "frmNewYearActivity",
              "frmMultipleHeroActivity", "frmBossChallengeActivity"}) {
            if (ScrollTo(std::string(entry) + ".btnEnter")) return true;
        }
        return false;
    }

    // Once shown the purple chest, the player comes back to it whenever it is free or the
    // diamonds at hand pay for it.
    bool OpensAChest() {
        if (!guide().IsGuideComplete(GuideKey::OPEN_EQUIP_CHEST_PURPLE)) return false;
        if (!StoreModel::inst()->isChestPurpleFree() &&
            GameManager::inst()->GetDiamond() < StoreDefine::CHEST_PURPLE_COST) {
            return false;
        }
        return GoToTab("btnShop") && ScrollTo("btnChestPurple");
    }

    // What the current main quest asks, or else a battle.
    void DoTheQuest() {
        const QuestData* quest = MainQuest();
        if (quest &&
            QuestModel::inst()->GetQuestInfo(quest->questId).questState == QuestState::COMPLETED) {
            if (GoToTab("btnHome") && TapAny({"btnMainQuest"})) return;
        }
        if (std::exchange(_lost, false)) return Grow();
        using enum QuestConditionType;
        const QuestConditionType type =
            quest ? quest->conditionType : ENTER_NORMAL_SECTION_BATTLE_TIMES;
        if (!std::exchange(_triedQuest, true)) {
            switch (type) {
                case OPEN_EQUIP_CHEST_TIMES:
                    if (GoToTab("btnShop") && ScrollTo("btnChestBlue")) return;
                    break;
                case PUT_ON_SPECIFIED_COUNT_BETTER_THAN_SPECIFIED_QUALITY_EQUIP:
                    if (GoToTab("btnChar") && TapAny({"lstUnequippedEquip.0"}) &&
                        TapAny({"btnEquipPutOn", "btnClose"})) {
                        return;
                    }
                    break;
                case UPGRADE_HERO_TO_SPECIFIED_LEVEL:
                    if (++_heroTries % 2 == 0 && PlayAnActivity()) return;
                    return Grow(true);
                case UPGRADE_TALENT_TO_SPECIFIED_LEVEL:
                case UPGRADE_EQUIP_TO_SPECIFIED_LEVEL: return Grow();
                case UPGRADE_PET_TO_SPECIFIED_LEVEL:
                    // The pet in battle first: it is the one that the battles want grown.
                    if (GoToTab("btnChar") && TapAny({"btnChangePet"}) &&
                        TapAny({"frmBattlePet1", "lstUnlockedPet.0"}) && TapAny({"btnUpgrade"})) {
                        CloseWindows({"btnClose"});
                        return;
                    }
                    break;
                default: break;
            }
        }
        _triedQuest = false;
        if (OpensAChest()) return;
        if (!GoToTab("btnHome")) return;
        if (GameManager::inst()->GetPower() < SectionChoice::Section().cosrPower) {
            // The player comes back when the energy has come back.
            Clock::Advance(3 * 3600);
            driver.Wait(2);
        }
        TapAny({"btnStart"});
    }

    List<std::string> pointed;

private:
    bool _triedQuest = false;
    bool _lost = false;
    int _heroTries = 0;
};

TEST_F(TutorialJourneyTest, FollowsThePointersByTouchFromAnEmptySaveToTheChainsEnd) {
    Clock::Set(DateTime::Parse("2026-03-02T09:00:00"));
    ASSERT_EQ(driver.Start(), "BattleScene");
    driver.Tap("btnLeft");
    driver.WaitUntil(
        [&] {
            Bot(driver).Fight(0.25);
            return !BattleModel::inst() || !BattleModel::inst()->IsTutorial();
        },
        300, "the end of the tutorial battle");
    Battle();

    List<std::string> completed;
    // Until the chain's end, or until the player has long stopped learning anything.
    constexpr int PATIENCE = 400;
    for (int idle = 0; idle < PATIENCE && completed.Count() < CHAIN.Count(); ++idle) {
        Move();
        for (const std::string& key : CHAIN) {
            if (guide().IsGuideComplete(key) && !completed.Contains(key)) {
                completed.Add(key);
                idle = 0;
            }
        }
    }
    EXPECT_THAT(completed, testing::UnorderedElementsAreArray(CHAIN));
    // The start button shows no pointer for the second battle until the player has come back to
    // the home tab from another, and a player who has upgraded on their own needs none.
    EXPECT_THAT(pointed, testing::IsSupersetOf(CHAIN.Where([](const std::string& key) {
                    return key != GuideKey::ENTER_BATTLE2 && key != GuideKey::EQUIP_UPGRADE;
                })));
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
