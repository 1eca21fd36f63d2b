/*
 * Finds the one tutorial step that is current. CheckCurrGuide walks CHAIN from the front and takes
 * the first step that is neither complete nor closed by its condition. A closed step is passed
 * over and blocks nothing, so a later step can be current first, and an earlier one takes over as
 * soon as it opens. Completed steps are kept in GuideModel. SetGuideComplete records one there and
 * checks again, so the next step comes up at once.
 */
#include "game/home/GuideTool.h"

#include "game/bar/BarModel.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/AchievementRewardTool.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/ActivitySectionTool.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetTool.h"
#include "game/store/StoreModel.h"

namespace tarnwick {
namespace {

// Merging is taught once a map of the section at this index has been passed.
constexpr int COMPOUND_SECTION_INDEX = 2;

// A key with the condition that opens it. The order of the rows in CHAIN is their priority, so
// moving a row changes which of two open steps is shown.
struct Step {
    const char* key;
    bool (*isOpen)();
};

// clang-format off
constexpr Step CHAIN[] = {
    {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE, GuideTool::OpenEquipChestGuideOpen},
    {GuideKey::EQUIP_FIRST_WEAPON, GuideTool::EquipFirstWeaponGuideOpen},
    {GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, GuideTool::PutOnEquipmentToEmptySlotGuideOpen},
    {GuideKey::ENTER_BATTLE, GuideTool::EnterBattleGuideOpen},
    {GuideKey::CLICK_MAIN_QUEST, GuideTool::ClickMainQuestGuideOpen},
    {GuideKey::GET_MATCH_TOKEN_REWARD, GuideTool::GetMatchTokenRewardGuideOpen},
    {GuideKey::GET_ACHIEVEMENT_REWARD, GuideTool::GetAchievementRewardGuideOpen},
    {GuideKey::ENTER_BATTLE2, GuideTool::EnterBattle2GuideOpen},
    {GuideKey::TALENT_UPGRADE, GuideTool::TalentUpgradeGuideOpen},
    {GuideKey::ENTER_BATTLE3, GuideTool::EnterBattle3GuideOpen},
    {GuideKey::RECEIVE_FAST_TIME_REWARD, GuideTool::ReceiveFastTimeRewardGuideOpen},
    {GuideKey::UNLOCK_NEW_HERO, GuideTool::UnlockNewHeroGuideOpen},
    {GuideKey::HERO_CHANGE, GuideTool::HeroChangeGuideOpen},
    {GuideKey::GO_TO_ACTIVITY_SECTION, GuideTool::GoToActivitySectionGuideOpen},
    {GuideKey::SELECT_ACTIVITY_DIFFICULTY, GuideTool::SelectActivityDifficultyGuideOpen},
    {GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2, GuideTool::PutOnEquipmentToEmptySlotGuideOpen},
    {GuideKey::GO_TO_HERO_MODE_SECTION, GuideTool::GoToHeroModeSectionGuideOpen},
    {GuideKey::EQUIP_UPGRADE, GuideTool::EquipUpgradeGuideOpen},
    {GuideKey::EQUIP_COMPOUND, GuideTool::EquipCompoundGuideOpen},
    {GuideKey::HERO_UPGRADE, GuideTool::HeroUpgradeGuideOpen},
    {GuideKey::GO_TO_BAR, GuideTool::GoToBarGuideOpen},
    {GuideKey::GO_TO_EXPEDITION, GuideTool::GoToExpeditionGuideOpen},
    {GuideKey::HERO_AWAKE, GuideTool::HeroAwakeGuideOpen},
    {GuideKey::OPEN_PET_EGG_GREEN, GuideTool::OpenPetEggGuideOpen},
    {GuideKey::PET_GO_TO_BATTLE, GuideTool::PetGoToBattleGuideOpen},
    {GuideKey::PET_UPGRADE, GuideTool::PetUpgradeGuideOpen},
    {GuideKey::OPEN_EQUIP_CHEST_PURPLE, GuideTool::OpenEquipChestPurpleGuideOpen},
    {GuideKey::PUT_ON_NECKLACE_OR_RING, GuideTool::PutOnNecklaceOrRingGuideOpen},
};
// clang-format on

bool IsComplete(const std::string& key) { return GuideModel::inst()->IsGuideComplete(key); }
bool IsReceived(int questId) { return QuestModel::inst()->IsQuestReceived(questId); }

}  // namespace

// While no step is current the stored key is empty, so none of the GuideKey names match.
bool GuideTool::IsCurrGuide(std::string_view key) {
    return GuideModel::inst()->currGuideKey() == key;
}

// The check runs even if the key was complete before; only the saving is skipped then.
void GuideTool::SetGuideComplete(const std::string& key) {
    GuideModel::inst()->SetGuideComplete(key);
    CheckCurrGuide();
}

// Doing the action while another step is current does not complete this one, so it can still come
// up later.
void GuideTool::CompleteIfCurrent(const std::string& key) {
    if (IsCurrGuide(key)) SetGuideComplete(key);
}

void GuideTool::CheckCurrGuide() {
    // For example, with no free blue chest and no blue key the first row is passed over. If
    // EquipFirstWeapon is complete and no empty slot can be filled, the walk stops at EnterBattle,
    // unless that is complete too. Conditions of completed steps are not evaluated.
    for (const auto& [key, isOpen] : CHAIN) {
        if (!IsComplete(key) && isOpen()) return GuideModel::inst()->SetCurrGuideKey(key);
    }
    // Reached when every step is complete or closed. The empty key takes the last pointer away.
    GuideModel::inst()->SetCurrGuideKey("");
}

bool GuideTool::OpenEquipChestGuideOpen() {
    return StoreModel::inst()->isChestBlueFree() ||
           AchievementRewardModel::inst()->blueKeyCount() > 0;
}

bool GuideTool::EquipFirstWeaponGuideOpen() {
    const EquipModel& model = *EquipModel::inst();
    // The slot may be empty, so it is tested before its id is read. An empty slot keeps this step
    // closed.
    const auto& worn = model.lstEquippedEquipInfo[EquipDefine::WEAPON_SLOT_INDEX];
    // The lesson is to replace the default weapon, so it needs that one in the slot and a weapon
    // above white quality among the unworn pieces.
    return worn && worn->equipId == EquipDefine::DEFAULT_WEAPON_ID &&
           model.lstUnequippedEquipInfo.Any([](const Shared<EquipInfo>& piece) {
               return piece->part() == EquipPart::WEAPON && piece->quality() > ItemQuality::WHITE;
           });
}

// Serves two rows of CHAIN. Once the first is complete, the same condition can open the second at
// its later place in the order.
bool GuideTool::PutOnEquipmentToEmptySlotGuideOpen() {
    return EquipTool::CanPutOnEquipmentToEmptySlot();
}

// The weapon lesson must be complete here. Having been passed over by the walk is not enough.
bool GuideTool::EnterBattleGuideOpen() { return IsComplete(GuideKey::EQUIP_FIRST_WEAPON); }

bool GuideTool::ClickMainQuestGuideOpen() { return QuestTool::MainQuestUnlocked(); }

bool GuideTool::GetMatchTokenRewardGuideOpen() {
    const MatchTokenModel& pass = *MatchTokenModel::inst();
    return pass.matchTokenUnlocked() && pass.HasDrawableMatchTokenReward();
}

bool GuideTool::GetAchievementRewardGuideOpen() {
    return MatchTokenModel::inst()->matchTokenUnlocked() && AchievementRewardTool::GetCanReward();
}

bool GuideTool::EnterBattle2GuideOpen() { return IsReceived(QuestId::SECOND_BATTLE); }

// With coins counted, the step needs at least one upgrade the player can pay for, and closes again
// if the coins are spent elsewhere.
bool GuideTool::TalentUpgradeGuideOpen() {
    return TalentModel::inst()->talentUnlocked() &&
           TalentTool::GetCanUpgradeTimes(/*checkCoin=*/true) > 0;
}

bool GuideTool::EnterBattle3GuideOpen() { return IsComplete(GuideKey::TALENT_UPGRADE); }

bool GuideTool::ReceiveFastTimeRewardGuideOpen() {
    const TimeRewardModel& idle = *TimeRewardModel::inst();
    return idle.timeRewardUnlocked() && idle.CanDrawFastTimeReward();
}

// Once the hero is owned, by whatever way, the step closes even if its key was never completed.
bool GuideTool::UnlockNewHeroGuideOpen() {
    return IsReceived(QuestId::HERO_SELECT) &&
           !HeroModel::inst()->IsHeroUnlocked(HeroDefine::UNLOCK_NEW_HERO_GUIDE_HERO_ID);
}

// With a single hero there is nothing to change to; the second one opens the step.
bool GuideTool::HeroChangeGuideOpen() { return HeroModel::inst()->GetHeroUnlockNum() > 1; }

// The two activity steps open only while the activity page can complete them: with no entry left
// today, or the guided difficulty not yet open, the step would stay current with nothing that
// completes it, and every pointer of the chain behind it would stay hidden.
bool GuideTool::GoToActivitySectionGuideOpen() {
    return ActivitySectionModel::inst()->isActivitySectionOpen &&
           ActivitySectionTool::CanEnterGuidedActivity();
}

bool GuideTool::SelectActivityDifficultyGuideOpen() {
    return IsReceived(QuestId::ACTIVITY_DIFFICULTY) &&
           ActivitySectionTool::CanSelectGuidedDifficulty();
}

bool GuideTool::GoToHeroModeSectionGuideOpen() { return GameModel::inst()->heroModelUnlocked(); }

bool GuideTool::EquipUpgradeGuideOpen() {
    return IsReceived(QuestId::EQUIP_UPGRADE) && EquipTool::HasCanUpgradeEquip(/*checkCoin=*/true);
}

bool GuideTool::EquipCompoundGuideOpen() {
    const SectionPassInfo& pass =
        GameManager::inst()->GetSectionPassInfo(SectionGroup::NORMAL_MODE);
    // Section index 2 with one map passed is far enough, and so is index 3 with none. Index 2 with
    // no map passed is not, nor is index 1 with any number.
    const bool farEnough =
        pass.currSectionIndex > COMPOUND_SECTION_INDEX ||
        (pass.currSectionIndex == COMPOUND_SECTION_INDEX && pass.passMapCount > 0);
    // The upgrade lesson must be complete before merging is taught, and there must be something to
    // merge.
    return farEnough && IsComplete(GuideKey::EQUIP_UPGRADE) &&
           EquipModel::inst()->HasCanCompoundEquip();
}

// Any earlier hero upgrade closes this step for good, whether or not its key was completed.
bool GuideTool::HeroUpgradeGuideOpen() {
    const HeroModel& heroes = *HeroModel::inst();
    return IsComplete(GuideKey::HERO_CHANGE) && IsReceived(QuestId::HERO_UPGRADE) &&
           !heroes.HasHeroUpgradeBefore() && heroes.HasAnyHeroCanUpgrade();
}

bool GuideTool::GoToBarGuideOpen() { return BarModel::inst()->barUnlocked(); }

bool GuideTool::GoToExpeditionGuideOpen() { return ExpeditionModel::inst()->expeditionOpened(); }

// Only the selected hero is judged, so another hero that could awaken does not open the step. The
// selected hero must have a HeroInfo, which is read once the quest test has passed.
bool GuideTool::HeroAwakeGuideOpen() {
    const HeroModel& heroes = *HeroModel::inst();
    return IsReceived(QuestId::HERO_AWAKE) &&
           HeroTool::CanAwake(*heroes.GetHeroInfo(heroes.selctedHeroId()), /*checkCoin=*/true);
}

bool GuideTool::OpenPetEggGuideOpen() { return IsReceived(QuestId::PET); }

// Waits for the egg step to be complete, not merely for a pet to be owned.
bool GuideTool::PetGoToBattleGuideOpen() { return IsComplete(GuideKey::OPEN_PET_EGG_GREEN); }

// Only pets in battle count, and the upgrade must be affordable.
bool GuideTool::PetUpgradeGuideOpen() {
    return IsReceived(QuestId::PET_UPGRADE) &&
           PetTool::HasCanUpgradePetInBattle(/*checkCoin=*/true);
}

bool GuideTool::OpenEquipChestPurpleGuideOpen() {
    return IsReceived(QuestId::PURPLE_CHEST) &&
           AchievementRewardModel::inst()->purpleKeyCount() > 0;
}

// One common bit is enough, so unlocking either of the two parts opens the step.
bool GuideTool::PutOnNecklaceOrRingGuideOpen() {
    return (EquipModel::inst()->unlockedEquipPartFlag() & EquipModel::NECKLACE_AND_RING_FLAG) != 0;
}

}  // namespace tarnwick
