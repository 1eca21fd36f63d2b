/*
 * Decides which tabs of the bottom bar are locked and what red dot or number each tab shows. The
 * free functions read the models and reach one answer, and the Refresh methods put that answer on
 * a button. InitTips draws the whole bar once, then ties the Refresh methods to events and to a
 * repeating timer. No answer is stored between calls, so a refresh can run at any time and in any
 * number.
 */
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/home/screens/ListenToAll.h"
#include "game/home/screens/UIMainBottomBarFrame.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/QuestDefine.h"
#include "game/liveops/QuestModel.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/ActivitySectionTool.h"
#include "game/modes/Expedition2Model.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"

namespace tarnwick {
namespace {

using enum BottomBtnTip;

bool HasNewPet() {
    return PetModel::inst()->dicPetInfo.Values().Any([](const auto& pet) { return pet->isNew; });
}

// Gear, hero and pets are asked in turn, each behind its own unlock, and the first that can be
// upgraded ends the search.
bool CanUpgradeWhatFights() {
    const QuestModel& quests = *QuestModel::inst();
    const HeroModel& heroes = *HeroModel::inst();
    if (quests.IsQuestReceived(QuestId::EQUIP_UPGRADE) && EquipTool::HasCanUpgradeEquip(true)) {
        return true;
    }
    // Both gates stand before the dereference, so the hero is looked up only when hero selection
    // is unlocked and its quest received.
    if (heroes.heroSelectUnlocked() && quests.IsQuestReceived(QuestId::HERO_UPGRADE) &&
        HeroTool::CanUpgradeOrAwake(*heroes.GetHeroInfo(heroes.selctedHeroId()), true)) {
        return true;
    }
    return PetModel::inst()->petFunctionUnlocked() &&
           PetTool::HasCanUpgradeOrAwakePetInBattle(true);
}

// The button holds a single tip, so the order of the returns is the order of importance. A new
// piece that also fits an empty slot gives NEW_TIP first, and CAN_EQUIP_TIP shows once no piece is
// new any more.
BottomBtnTip EquipTip() {
    const EquipList& bag = EquipModel::inst()->lstUnequippedEquipInfo;
    const auto emptyParts = EquipModel::inst()->GetEmptySlotParts();
    const PetModel& pets = *PetModel::inst();
    if (bag.Any([](const auto& piece) { return piece->isNew; })) return NEW_TIP;
    if (bag.Any([&](const auto& piece) { return emptyParts.Contains(piece->part()); })) {
        return CAN_EQUIP_TIP;
    }
    if (pets.petFunctionUnlocked() && HasNewPet()) return NEW_TIP;
    if (HeroTool::HasCanSummonHero() || PetTool::HasCanSummonPet()) return TIP;
    // An empty place alone is not enough: without an unlocked pet to fill it, the tip would ask
    // for something the player cannot do.
    if (pets.petFunctionUnlocked() && pets.HasEmptyBattleGrid() &&
        pets.HasUnlockedNotInBattlePet()) {
        return CAN_GO_TO_BATTLE_TIP;
    }
    return CanUpgradeWhatFights() ? UPGRADE_TIP : EMPTY;
}

// The sum stops at the largest int, where a plain addition of two huge counts would overflow.
int KeyCount() {
    return Math::SaturatingAdd(AchievementRewardModel::inst()->blueKeyCount(),
                               AchievementRewardModel::inst()->purpleKeyCount());
}

// Adds at most one for the blue chest, at most one for the purple one, and every free opening left
// of the debris chest. With the first two free and 1 of 3 debris openings used, the result is 1 +
// 1 + 2 = 4.
int FreeChestCount() {
    const StoreModel& store = *StoreModel::inst();
    int count = 0;
    if (store.isChestBlueFree() && store.chestBlueOpenTimes > 0) ++count;
    // This is worked out from the time that has passed, so the answer can change without any
    // event.
    const TimeSpan sincePurple = Clock::Now() - store.chestPurpleLastFreeOpenTime();
    if (sincePurple.totalSeconds() >= StoreDefine::CHEST_PURPLE_FREE_INTERVAL) ++count;
    if (StoreTool::DebrisChestUnlocked()) {
        // The floor of zero keeps openings beyond the limit from eating into the other chests: a
        // limit of 2 with 3 openings gives 0, not -1.
        count += std::max(0, StoreDefine::EQUIP_UPGRADE_DEBRIS_CHEST_FREE_OPEN_TIMES -
                                 store.equipUpgradeDebrisChestOpenTimes());
    }
    return count;
}

int MemberRewardCount() {
    // Gives 1 to a running membership whose last reward was not drawn today, so both together add
    // 0 to 2. A new day turns it back to 1.
    const auto waits = [](bool isMember, DateTime lastReward) {
        return isMember && !TimeTool::IsSameDay(Clock::Now(), lastReward) ? 1 : 0;
    };
    const bool diamond = IAPCenter::inst()->diamondMemberSubscriptionValid();
    const bool supreme = IAPCenter::inst()->supremeMemberSubscriptionValid();
    return waits(diamond, StoreModel::inst()->diamondMemberLastRewardTime()) +
           waits(supreme, StoreModel::inst()->supremeMemberLastRewardTime());
}

}  // namespace

void UIMainBottomBarFrame::InitTips() {
    using Bar = UIMainBottomBarFrame;
    RefreshEquipTip();
    RefreshTalentTip();
    RefreshActivitySectionType();
    RefreshActivitySectionTip();
    RefreshShopTip();

    const EventListener equip{this, &Bar::RefreshEquipTip};
    const EventListener talent{this, &Bar::RefreshTalentTip};
    const EventListener shop{this, &Bar::RefreshShopTip};
    // Coins bear on both upgrade hints. The lambda drops the event's two arguments, which the
    // Refresh methods do not take.
    EventCenter::AddListener(SelfEventType::UPDATECOIN, this, [this](int, bool) {
        RefreshTalentTip();
        RefreshEquipTip();
    });
    Message::AddListener(MsgType::PLAYER_LEVEL_CHANGE, equip);
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, equip);
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, equip);
    ListenToAll(HeroModel::inst(),
                {HeroEvent::UNLOCK_HERO_SELECT, HeroEvent::HERO_UPGRADE, HeroEvent::HERO_RANK_UP,
                 HeroEvent::HERO_STAR_UP},
                equip);
    ListenToAll(PetModel::inst(),
                {PetEvent::UNLOCK_PET_FUNCTION, PetEvent::UNLOCK_PET, PetEvent::PET_UPGRADE,
                 PetEvent::PET_STAR_UP, PetEvent::PET_RESET, PetEvent::PET_GO_TO_BATTLE,
                 PetEvent::PET_CANCEL_BATTLE, PetEvent::CLEAR_NEW_TAG},
                equip);
    ListenToAll(TalentModel::inst(), {TalentEvent::UNLOCK_TALENT, TalentEvent::TALENT_INFO_UPDATE},
                talent);
    ListenToAll(
        StoreModel::inst(),
        {StoreEvent::CHEST_BLUE_FREE_STATE_CHANGE, StoreEvent::CHEST_PURPLE_FREE_STATE_CHANGE,
         StoreEvent::EQUIP_UPGRADE_DEBRIS_CHEST_OPEN_TIMES_UPDATE, StoreEvent::THEME_GIFT_SHOWED},
        shop);
    ListenToAll(AchievementRewardModel::inst(),
                {AchievementRewardEvent::BLUE_KEY_COUNT_CHANGE,
                 AchievementRewardEvent::PURPLE_KEY_COUNT_CHANGE},
                shop);
    // Only this quest matters here, because it is the gate at the top of RefreshShopTip.
    QuestModel::inst()->AddListener(QuestEvent::QUEST_STATE_CHANGE, this, [this](int questId) {
        if (questId == StoreDefine::STORE_RED_DOT_UNLOCK_QUEST_ID) RefreshShopTip();
    });
    ActivitySectionModel::inst()->AddListener(ActivitySectionEvent::UNLOCK_ACTIVITY_SECTION, this,
                                              &Bar::RefreshActivitySectionType);
    // These two depend on the clock.
    TimeManager::Add(1, {this, &Bar::RefreshActivitySectionTip}, true);
    TimeManager::Add(1, {this, &Bar::RefreshShopTip}, true);
}

void UIMainBottomBarFrame::RefreshEquipTip() { btnChar->SetTipType(EquipTip()); }

void UIMainBottomBarFrame::RefreshTalentTip() {
    const bool unlocked = TalentModel::inst()->talentUnlocked();
    btnTalent->SetType(unlocked ? BottomBarBtn::TALENT : BottomBarBtn::LOCK);
    if (unlocked) btnTalent->ShowCount(TalentTool::GetCanUpgradeTimes(true));
}

// The unlock event changes the lock alone; the tip follows at the next tick of the timer.
void UIMainBottomBarFrame::RefreshActivitySectionType() {
    const bool open = ActivitySectionModel::inst()->isActivitySectionOpen;
    btnActivity->SetType(open ? BottomBarBtn::ACTIVITY : BottomBarBtn::LOCK);
}

void UIMainBottomBarFrame::RefreshActivitySectionTip() {
    const bool hasNews = ActivitySectionModel::inst()->isActivitySectionOpen &&
                         (ActivitySectionTool::HasUnlockedAndNotEnteredActivitySection() ||
                          !Expedition2Model::inst()->entered());
    btnActivity->SetTipType(hasNews ? NEW_TIP : EMPTY);
}

// Before the quest is received the dot stays off, unless the player holds a key. With no key, two
// free chests show nothing; with one key, the same chests show 2 + 1 = 3, plus any member rewards.
// An open theme gift not yet shown takes the place of the number.
void UIMainBottomBarFrame::RefreshShopTip() {
    const StoreModel& store = *StoreModel::inst();
    if (!QuestModel::inst()->IsQuestReceived(StoreDefine::STORE_RED_DOT_UNLOCK_QUEST_ID) &&
        KeyCount() == 0) {
        btnShop->SetTipType(EMPTY);
    } else if (store.isThemeGiftOpen && !store.showedThemeGiftTip()) {
        btnShop->SetTipType(NEW_TIP);
    } else {
        btnShop->ShowCount(Math::SaturatingAdd(Math::SaturatingAdd(FreeChestCount(), KeyCount()),
                                               MemberRewardCount()));
    }
}

}  // namespace tarnwick
