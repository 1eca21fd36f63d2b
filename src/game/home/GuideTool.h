#pragma once

#include <string>
#include <string_view>

#include "game/home/GuideModel.h"

namespace tarnwick {

// The tutorial's chain: the current step is the first that is not complete and whose condition
// holds. A step whose condition is false does not block those behind it.
class GuideTool {
public:
    static bool IsCurrGuide(std::string_view key);
    // Marks the step as done and chooses the next.
    static void SetGuideComplete(const std::string& key);
    // The same, but only while that step is the current one.
    static void CompleteIfCurrent(const std::string& key);
    static void CheckCurrGuide();

    static bool OpenEquipChestGuideOpen();
    static bool EquipFirstWeaponGuideOpen();
    static bool PutOnEquipmentToEmptySlotGuideOpen();
    static bool EnterBattleGuideOpen();
    static bool ClickMainQuestGuideOpen();
    static bool GetMatchTokenRewardGuideOpen();
    static bool GetAchievementRewardGuideOpen();
    static bool EnterBattle2GuideOpen();
    static bool TalentUpgradeGuideOpen();
    static bool EnterBattle3GuideOpen();
    static bool ReceiveFastTimeRewardGuideOpen();
    static bool UnlockNewHeroGuideOpen();
    static bool HeroChangeGuideOpen();
    static bool GoToActivitySectionGuideOpen();
    static bool SelectActivityDifficultyGuideOpen();
    static bool GoToHeroModeSectionGuideOpen();
    static bool EquipUpgradeGuideOpen();
    static bool EquipCompoundGuideOpen();
    static bool HeroUpgradeGuideOpen();
    static bool GoToBarGuideOpen();
    static bool GoToExpeditionGuideOpen();
    static bool HeroAwakeGuideOpen();
    static bool OpenPetEggGuideOpen();
    static bool PetGoToBattleGuideOpen();
    static bool PetUpgradeGuideOpen();
    static bool OpenEquipChestPurpleGuideOpen();
    static bool PutOnNecklaceOrRingGuideOpen();
};

}  // namespace tarnwick
