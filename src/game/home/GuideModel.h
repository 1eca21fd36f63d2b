#pragma once

#include <string>
#include <string_view>

#include "engine/core/Map.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

enum class GuideEvent { CURR_GUIDE_CHANGE };

// The steps of the tutorial, in its order, as they are saved.
namespace GuideKey {

inline constexpr const char* OPEN_STORE_EQUIP_CHEST_BLUE = "OpenStoreEquipChestBlue";
inline constexpr const char* EQUIP_FIRST_WEAPON = "EquipFirstWeapon";
inline constexpr const char* PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1 = "PutOnEquipmentToEmptySlot1";
inline constexpr const char* ENTER_BATTLE = "EnterBattle";
inline constexpr const char* CLICK_MAIN_QUEST = "ClickMainQuest";
inline constexpr const char* GET_MATCH_TOKEN_REWARD = "GetMatchTokenReward";
inline constexpr const char* GET_ACHIEVEMENT_REWARD = "GetAchievementReward";
inline constexpr const char* ENTER_BATTLE2 = "EnterBattle2";
inline constexpr const char* TALENT_UPGRADE = "TalentUpgrade";
inline constexpr const char* ENTER_BATTLE3 = "EnterBattle3";
inline constexpr const char* RECEIVE_FAST_TIME_REWARD = "ReceiveFastTimeReward";
inline constexpr const char* UNLOCK_NEW_HERO = "UnlockNewHero";
inline constexpr const char* HERO_CHANGE = "HeroChange";
inline constexpr const char* GO_TO_ACTIVITY_SECTION = "GoToActivitySection";
inline constexpr const char* SELECT_ACTIVITY_DIFFICULTY = "SelectActivityDifficulty";
inline constexpr const char* PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2 = "PutOnEquipmentToEmptySlot2";
inline constexpr const char* GO_TO_HERO_MODE_SECTION = "GoToHeroModeSection";
inline constexpr const char* EQUIP_UPGRADE = "EquipUpgrade";
inline constexpr const char* EQUIP_COMPOUND = "EquipCompound";
inline constexpr const char* HERO_UPGRADE = "HeroUpgrade";
inline constexpr const char* GO_TO_BAR = "GoToBar";
inline constexpr const char* GO_TO_EXPEDITION = "GoToExpedition";
inline constexpr const char* HERO_AWAKE = "HeroAwake";
inline constexpr const char* OPEN_PET_EGG_GREEN = "OpenPetEggGreen";
inline constexpr const char* PET_GO_TO_BATTLE = "PetGoToBattle";
inline constexpr const char* PET_UPGRADE = "PetUpgrade";
inline constexpr const char* OPEN_EQUIP_CHEST_PURPLE = "OpenEquipChestPurple";
inline constexpr const char* PUT_ON_NECKLACE_OR_RING = "PutOnNecklaceOrRing";

// These two are only remembered: they never become current.
inline constexpr const char* PET_AWAKE = "PetAwake";
inline constexpr const char* GO_TO_SUPER_ROULETTE = "GoToSuperRoulette";

}  // namespace GuideKey

// How far the tutorial outside battles has come, and the one step that it points at now.
class GuideModel : public ModelBase, public Global<GuideModel> {
public:
    void LoadGuideInfo();

    bool IsGuideComplete(const std::string& key) const { return dicGuideInfo.Contains(key); }
    // Screens call GuideTool::SetGuideComplete, which also moves on to the next step.
    void SetGuideComplete(const std::string& key);

    // Empty while no step is current.
    const std::string& currGuideKey() const { return _currGuideKey; }
    void SetCurrGuideKey(std::string_view key);

    // A key counts by its presence, whatever its value.
    Map<std::string, bool> dicGuideInfo;
    // "EnterBattle2" shows its pointer only once the player has come back to the home page.
    bool showEnterBattle2Guide = false;

private:
    std::string _currGuideKey;
};

}  // namespace tarnwick
