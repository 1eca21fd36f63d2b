#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/EquipModel.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/SectionChoice.h"
#include "game/items/TalentModel.h"
#include "game/liveops/AchievementRewardTool.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "playtest/Bot.h"
#include "support/Rects.h"
#include "support/game/GuidePointer.h"
#include "support/game/Languages.h"
#include "support/game/LayoutRects.h"
#include "support/game/PlayTest.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// The first necklace.
constexpr const char* NECKLACE = "7011";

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

// The screen of the control that completes each step, where the player must have seen its pointer.
const Map<std::string, std::string> PLACE{
    {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE, "UIStoreFrame"},
    {GuideKey::EQUIP_FIRST_WEAPON, "EquipInfoWindow"},
    {GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, "EquipInfoWindow"},
    {GuideKey::ENTER_BATTLE, "UIMainFrame"},
    {GuideKey::CLICK_MAIN_QUEST, "UIMainFrame"},
    {GuideKey::GET_MATCH_TOKEN_REWARD, "MatchTokenWindow"},
    {GuideKey::GET_ACHIEVEMENT_REWARD, "AchievementRewardWindow"},
    {GuideKey::ENTER_BATTLE2, "UIMainFrame"},
    {GuideKey::TALENT_UPGRADE, "UITalentFrame"},
    {GuideKey::ENTER_BATTLE3, "UIMainFrame"},
    {GuideKey::RECEIVE_FAST_TIME_REWARD, "FastTimeRewardWindow"},
    {GuideKey::UNLOCK_NEW_HERO, "HeroSelectWindow"},
    {GuideKey::HERO_CHANGE, "HeroSelectWindow"},
    {GuideKey::GO_TO_ACTIVITY_SECTION, "UIActivitySectionFrame"},
    {GuideKey::SELECT_ACTIVITY_DIFFICULTY, "ActivitySectionSelectDifficultyWindow"},
    {GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2, "EquipInfoWindow"},
    {GuideKey::GO_TO_HERO_MODE_SECTION, "UIMainFrame"},
    {GuideKey::EQUIP_UPGRADE, "EquipInfoWindow"},
    {GuideKey::EQUIP_COMPOUND, "EquipCompoundWindow"},
    {GuideKey::HERO_UPGRADE, "HeroUpgradeWindow"},
    {GuideKey::GO_TO_BAR, "UIMainFrame"},
    {GuideKey::GO_TO_EXPEDITION, "UIMainFrame"},
    {GuideKey::HERO_AWAKE, "HeroUpgradeWindow"},
    {GuideKey::OPEN_PET_EGG_GREEN, "UIStoreFrame"},
    {GuideKey::PET_GO_TO_BATTLE, "PetInfoWindow"},
    {GuideKey::PET_UPGRADE, "PetInfoWindow"},
    {GuideKey::OPEN_EQUIP_CHEST_PURPLE, "UIStoreFrame"},
    {GuideKey::PUT_ON_NECKLACE_OR_RING, "EquipInfoWindow"},
};

// Pointers with no side clear of words. The pass's back button stands in the screen's corner,
// between its edge, "Get the Pass" and the foot of the list, where the arrow meets the level of the
// row cut by the bar.
const List<std::string> NO_CLEAR_SIDE{
    "GetAchievementReward on MatchTokenWindow: lblLevel",
};

// A new player who, from the hand choice on, taps wherever the tutorial's pointer points, claims
// the main quests and otherwise does what the current quest asks, by touch alone. It grows only
// what the tutorial has shown it, and looks at another tab when it sees no pointer.
class TutorialJourneyTest : public PlayTest {
protected:
    static GuideModel& guide() { return *GuideModel::inst(); }
    static bool Taught(const std::string& key) { return guide().IsGuideComplete(key); }

    // Notes, after every frame, the steps that complete and whether each was the current one.
    void FollowTheChain() {
        driver.afterFrame = [this] {
            for (const std::string& key : CHAIN) {
                if (completed.Contains(key) || !guide().IsGuideComplete(key)) continue;
                completed.Add(key);
                if (key != _lastCurrent) outOfTurn.Add(key + " while " + _lastCurrent);
            }
            _lastCurrent = guide().currGuideKey();
        };
    }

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
            if (const std::string screen = ScreenOf(*pointer);
                !current.empty() && !seen[current].Contains(screen)) {
                seen[current].Add(screen);
            }
            // The tab bar's arrow stands on its tab's top edge, over the foot of the page, where
            // a tab leaves it no other room.
            for (const std::string& thing : ScreenOf(*pointer) == "UIMainBottomBarFrame"
                                                ? List<std::string>{}
                                                : WhatItCovers(*pointer)) {
                const std::string at =
                    Format("{0} on {1}: {2}", current, ScreenOf(*pointer), thing);
                const bool noClearSide = NO_CLEAR_SIDE.Any(
                    [&](const std::string& known) { return at.starts_with(known); });
                if (!noClearSide && !covering.Contains(at)) covering.Add(at);
            }
            driver.TapAt(Stage::ToScreen(PointedAt(*pointer)));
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
        // A step without a pointer in sight: the player looks at another tab and comes back, which
        // is also when the start button first points at the second battle.
        if (!current.empty() && std::exchange(_lookedFor, current) != current &&
            GoToTab("btnChar") && GoToTab("btnHome")) {
            return;
        }
        DoTheQuest();
    }

    void Battle() {
        _lost = Bot(driver).Fight(900).outcome != "won";
        _lossesInARow = _lost ? _lossesInARow + 1 : 0;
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
        if (TapAny({"btnAchievementReward", "btnOnceReward", "btnReward", "btnGet", "btnClaim",
                    "txtContinue", "btnContinue", "btnClose", "btnBack", "btnConfirm", "btnAcquire",
                    "btnOK", "btnSure"})) {
            return;
        }
        driver.TapAt({360, 60});
        driver.Wait(0.6);
    }

    // The first piece of the bag whose colour beats that of the piece worn in its place, or the
    // first of all, as a player who reads the colours would pick it.
    static std::string BetterPieceInTheBag() {
        const EquipModel& equipment = *EquipModel::inst();
        const EquipList& bag = equipment.lstUnequippedEquipInfo;
        for (int index = 0; index < bag.Count(); ++index) {
            const Shared<EquipInfo> worn = equipment.GetEquipedEquipInfo(bag[index]->part());
            if (!worn || bag[index]->quality() > worn->quality()) {
                return Format("lstUnequippedEquip.{0}", index);
            }
        }
        return "lstUnequippedEquip.0";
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

    // Waits for the window that an upgrade opens once its animation has run.
    void WaitForAWindow(double seconds) {
        for (double waited = 0; waited < seconds && driver.windows().empty(); waited += 0.5) {
            driver.Wait(0.5);
        }
    }

    // On the equipment page: merges three alike into a better piece while it can; the first piece
    // picks its partners.
    void Merge() {
        if (!TapAny({"btnEquipCompound"})) return;
        for (int merge = 0; merge < 6 && TapAny({"lstMyEquip.0"}) && TapAny({"btnCompound"});
             ++merge) {
            driver.Wait(1);
            for (int tap = 0; tap < 4 && TopWindow() != "EquipCompoundWindow" &&
                              TapAny({"btnClose", "txtContinue"});
                 ++tap) {
                continue;
            }
        }
        CloseWindows({"btnClose"});
    }

    // Spends the coins at hand, as a player who has lost does, on what the tutorial has shown it:
    // the talents, the worn gear, merges and the hero; on the hero alone while the quest asks for a
    // hero's level, as the rest would take it all.
    void Grow(bool heroFirst = false) {
        if (!heroFirst && Taught(GuideKey::TALENT_UPGRADE) && GoToTab("btnTalent")) {
            for (int upgrade = 0; upgrade < 5 && TapAny({"btnUpgrade"}); ++upgrade) {
                WaitForAWindow(8);
                CloseWindows({"btnClose", "txtContinue"});
            }
        }
        if (!GoToTab("btnChar")) return;
        if (!heroFirst && Taught(GuideKey::EQUIP_UPGRADE)) {
            for (const char* slot :
                 {"frmSlot0", "frmSlot1", "frmSlot2", "frmSlot3", "frmSlot4", "frmSlot5"}) {
                if (!TapAny({slot})) continue;
                TapAny({"btnOnceUpgrade"});
                CloseWindows({"btnClose"});
            }
        }
        if (!heroFirst && Taught(GuideKey::EQUIP_COMPOUND)) Merge();
        if (Taught(GuideKey::HERO_UPGRADE) && TapAny({"btnChangeHero"}) && TapAny({"btnUpgrade"})) {
            for (int level = 0; level < 6 && TapAny({"btnUpgrade"}); ++level) continue;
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

    // Once shown the rewards of the sections reached and of the season pass, the player comes back
    // to claim them: they pay the keys of the chests, where the tutorial's last pieces are found.
    bool ClaimsWhatIsDue() {
        const bool achievements =
            Taught(GuideKey::GET_ACHIEVEMENT_REWARD) && AchievementRewardTool::GetCanReward();
        const bool pass = Taught(GuideKey::GET_MATCH_TOKEN_REWARD) &&
                          MatchTokenModel::inst()->HasDrawableMatchTokenReward();
        if (!achievements && !pass) return false;
        return GoToTab("btnHome") && TapAny({achievements ? "btnAchievement" : "btnMatchToken"});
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
                    if (GoToTab("btnChar") && TapAny({BetterPieceInTheBag().c_str()}) &&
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
                    if (Taught(GuideKey::PET_UPGRADE) && GoToTab("btnChar") &&
                        TapAny({"btnChangePet"}) && TapAny({"frmBattlePet1", "lstUnlockedPet.0"}) &&
                        TapAny({"btnUpgrade"})) {
                        CloseWindows({"btnClose"});
                        return;
                    }
                    break;
                default: break;
            }
        }
        _triedQuest = false;
        if (ClaimsWhatIsDue() || OpensAChest()) return;
        if (!GoToTab("btnHome")) return;
        if (_lossesInARow >= 3) {
            // Beaten again and again, the player comes back the next day, when the chests, the
            // idle rewards and the energy have come back.
            _lossesInARow = 0;
            Clock::Advance(24 * 3600);
            driver.Wait(2);
        } else if (GameManager::inst()->GetPower() < SectionChoice::Section().cosrPower) {
            // The player comes back when the energy has come back.
            Clock::Advance(3 * 3600);
            driver.Wait(2);
        }
        // Back from the hero mode that the tutorial showed, to the sections that the quests ask
        // for.
        if (GameManager::inst()->IsHeroMode() && type != ENTER_HERO_SECTION_BATTLE_TIMES) {
            TapAny({"btnSelectSectionGroup"});
        }
        TapAny({"btnStart"});
    }

    List<std::string> completed;
    // The steps that completed while another was current, and the one that was.
    List<std::string> outOfTurn;
    // The buttons and words that the pointers lay on besides their targets, step by step.
    List<std::string> covering;
    // For each step, the screens where its pointer was seen while it was current.
    Map<std::string, List<std::string>> seen;

private:
    std::string _lastCurrent;
    std::string _lookedFor;
    bool _triedQuest = false;
    bool _lost = false;
    int _lossesInARow = 0;
    int _heroTries = 0;
};

TEST_F(TutorialJourneyTest, FollowsThePointersByTouchFromAnEmptySaveToTheChainsEnd) {
    Clock::Set(DateTime::Parse("2026-03-02T09:00:00"));
    // Other games than the first may be played by hand.
    if (const char* seed = std::getenv("TARNWICK_TUTORIAL_SEED"); seed && *seed) {
        driver.Seed(std::strtoull(seed, nullptr, 10));
    }
    ASSERT_EQ(driver.Start(), "BattleScene");
    driver.Tap("btnLeft");
    driver.WaitUntil(
        [&] {
            Bot(driver).Fight(0.25);
            return !BattleModel::inst() || !BattleModel::inst()->IsTutorial();
        },
        300, "the end of the tutorial battle");
    Battle();

    FollowTheChain();
    // Until the chain's end, or until the player has long stopped learning anything.
    constexpr int PATIENCE = 400;
    // The last step waits for a necklace or a ring, which only a chest's luck brings: a player
    // whom the chests have long denied one is given one, as a chest would give it, so that the
    // chain's end does not hang on the draws of this one game.
    constexpr int LUCK = 100;
    for (int idle = 0; idle < PATIENCE && completed.Count() < CHAIN.Count(); ++idle) {
        const int before = completed.Count();
        Move();
        if (completed.Count() > before) idle = 0;
        if (idle == LUCK && completed.Count() == CHAIN.Count() - 1 &&
            !guide().IsGuideComplete(GuideKey::PUT_ON_NECKLACE_OR_RING) &&
            !(EquipModel::inst()->unlockedEquipPartFlag() & EquipModel::NECKLACE_AND_RING_FLAG)) {
            EquipModel::inst()->GetNewEquip(NECKLACE, NECKLACE);
        }
    }
    driver.afterFrame = nullptr;
    EXPECT_THAT(completed, testing::UnorderedElementsAreArray(CHAIN));
    // The quests open some steps after later ones (the first pet before the activities), so the
    // chain's order shows in which step is current: each completes while it is.
    EXPECT_THAT(outOfTurn, testing::IsEmpty());
    List<std::string> unseen;
    for (const std::string& key : completed) {
        if (!seen[key].Contains(PLACE.At(key))) {
            unseen.Add(Format("{0} not on {1} but on {2}", key, PLACE.At(key),
                              Text::Join(seen[key], ", ")));
        }
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
    // No pointer's finger or arrow lies on a button besides its target, nor on words.
    EXPECT_THAT(covering, testing::IsEmpty());
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// A lesson's hand beside a button whose word nearly fills it, as the chapter rewards' claim and
// the talents' learn are in French, keeps off the word all through the button's pulse and its own
// bob, in every language: the word grows towards the hand as the button swells.
class LessonHandTest : public PlayTest, public testing::WithParamInterface<LangueConfig> {};

TEST_P(LessonHandTest, KeepsOffTheWordOfAButtonThatPulses) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
    driver.Start();
    TalentModel::inst()->UnlockTalent();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    // Each step, and the tap that leads to its button from the home page.
    const std::pair<std::string, const char*> LESSONS[] = {
        {GuideKey::GET_ACHIEVEMENT_REWARD, "btnAchievement"},
        {GuideKey::TALENT_UPGRADE, "frmBottomBar.btnTalent"}};
    for (const auto& [step, tap] : LESSONS) {
        // As a player who has taken the steps before it.
        for (const std::string& key : CHAIN) {
            if (key == step) break;
            GuideModel::inst()->SetGuideComplete(key);
        }
        GuideTool::CheckCurrGuide();
        ASSERT_EQ(GuideModel::inst()->currGuideKey(), step);
        driver.Tap(tap);
        driver.Wait(1);
        const UIGuideFrame* pointer = ShownGuidePointer(driver);
        ASSERT_TRUE(pointer) << step;
        const auto* button = dynamic_cast<const Container*>(pointer->target().Get());
        ASSERT_TRUE(button) << step;
        const Widget& hand = *pointer->imgFinger;
        ASSERT_TRUE(hand.visible()) << step;
        // Longer than a pulse and a bob.
        for (int frame = 0; frame < 2 * 45; ++frame) {
            driver.RunFrames(1);
            const Rect drawnHand = hand.LocalRectToDrawn({0, 0, hand.width(), hand.height()});
            for (const Rect& word : WordsOnStage(*button)) {
                EXPECT_FALSE(Overlap(drawnHand, word))
                    << step << ", frame " << frame << ": " << Describe(drawnHand) << " over "
                    << Describe(word);
            }
        }
        WindowManager::CloseAllWindow();
        driver.Tap("frmBottomBar.btnHome");
        driver.Wait(1);
        ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    }
}

INSTANTIATE_TEST_SUITE_P(, LessonHandTest, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
