/*
 * Follows the tutorial's chain of steps, in which the current step is the first one that is open
 * and not yet completed. Tests open features, hand out items or complete steps, then let frames
 * run so that the chain is looked at again. Completed steps are stored in Prefs under GuideInfo,
 * and a restart also marks steps whose lesson the player has already carried out.
 */
#include "engine/data/Prefs.h"
#include "game/equipment/EquipModel.h"
#include "game/home/GuideTool.h"
#include "game/items/TalentModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class Guide : public ModelTest {
protected:
    static std::string Current() { return GuideModel::inst()->currGuideKey(); }
    static void HandOut(int questId) {
        QuestTool::ReceiveQuest(QuestModel::inst()->GetQuestData(questId));
    }
};

TEST_F(Guide, TheFirstOpenStepIsCurrentAndAnEarlierOneTakesOverAgain) {
    int changes = 0;
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, GameLifetime(),
                                    [&] { ++changes; });
    GuideTool::CheckCurrGuide();
    // EnterBattle is not the current step, so this call has no effect; the next one names the
    // current step and completes it.
    GuideTool::CompleteIfCurrent(GuideKey::ENTER_BATTLE);
    EXPECT_EQ(Current(), "OpenStoreEquipChestBlue");
    GuideTool::CompleteIfCurrent(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);
    EXPECT_EQ(Current(), "");

    HandOut(QuestId::TALENT);
    RunFrames(2);
    EXPECT_EQ(Current(), "TalentUpgrade");
    Give("1001x1");
    RunFrames(2);
    EXPECT_EQ(Current(), "TalentUpgrade");
    Give("2011x1 1002x1");
    RunFrames(2);
    EXPECT_EQ(Current(), "EquipFirstWeapon");
    // The four changes are the chest, the empty key, TalentUpgrade and EquipFirstWeapon. Giving
    // 1001 alone left the step as it was and is not counted.
    EXPECT_EQ(changes, 4);

    GuideTool::SetGuideComplete(GuideKey::EQUIP_FIRST_WEAPON);
    EXPECT_EQ(Current(), "PutOnEquipmentToEmptySlot1");
    EXPECT_EQ(Prefs::GetString("GuideInfo"),
              R"({"OpenStoreEquipChestBlue":true,"EquipFirstWeapon":true})");
}

TEST_F(Guide, AChangeThatSendsNoEventIsSeenWithinASecond) {
    GuideTool::SetGuideComplete(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);
    Give("200x1");
    // Lets the reaction to the gift pass first, so that it cannot be what notices the talent
    // unlocked next.
    RunFrames(2);
    TalentModel::inst()->UnlockTalent();
    // At sixty frames a second this is slightly over one second, long enough for a check that
    // comes once a second.
    RunFrames(65);
    EXPECT_EQ(Current(), "TalentUpgrade");
}

TEST_F(Guide, WhatThePlayerFoundAloneIsNotTaughtAfterARestart) {
    TalentModel::inst()->UpgradeTalent(0);
    EquipModel::inst()->UpgradeEquip(EquipModel::inst()->lstEquippedEquipInfo[0], 2);
    Restart();
    EXPECT_EQ(Prefs::GetString("GuideInfo"), R"({"TalentUpgrade":true,"EquipUpgrade":true})");
}

TEST_F(Guide, TheChainRunsToItsEndWithoutPointingAtAMissingScreen) {
    // Receiving all the quests opens the features, and the items below supply what the steps ask
    // for, so that no step is left out of the chain.
    for (const QuestData& quest : QuestModel::inst()->lstQuestData) QuestTool::ReceiveQuest(quest);
    Give("200x90000 101x50 110x50 111x50 113x50 203x1 210x2000 1002x1 7013x1");
    List<std::string> shown;
    // Completes whichever step is current until none is left, noting the order in which they came.
    for (GuideTool::CheckCurrGuide(); !Current().empty(); GuideTool::SetGuideComplete(Current()))
        shown.Add(Current());
    EXPECT_THAT(shown,
                testing::ElementsAre(
                    "OpenStoreEquipChestBlue", "EquipFirstWeapon", "PutOnEquipmentToEmptySlot1",
                    "EnterBattle", "GetMatchTokenReward", "EnterBattle2", "TalentUpgrade",
                    "EnterBattle3", "ReceiveFastTimeReward", "UnlockNewHero", "GoToActivitySection",
                    "PutOnEquipmentToEmptySlot2", "GoToHeroModeSection", "EquipUpgrade", "GoToBar",
                    "GoToExpedition", "HeroAwake", "OpenPetEggGreen", "PetGoToBattle",
                    "OpenEquipChestPurple", "PutOnNecklaceOrRing"));
}

}  // namespace
}  // namespace tarnwick
