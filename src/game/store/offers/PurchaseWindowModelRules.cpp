/*
 * Decides whether each offer may pop up now, from the saved stamps, the player's progress and
 * purchases, and how the player came back to the main screen. The rules only read: stamping or
 * marking an offer as shown is left to the caller, and an answer stays true until that is done or
 * the game's state changes. Offers that return are held off by a stamp and a cool-down, while
 * those made once are held off by a non-zero stamp, a preference key or a raised index. The same
 * rule may be asked more than once for one offer, so it must not count on being called a single
 * time.
 */
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/online/RmtCfg.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/offers/PurchaseWindowModel.h"

namespace tarnwick {
namespace {

// Memberships and advice are for those who have come this far.
constexpr int SETTLED_PLAYER_SECTION = 3;

// One hero's pack is held back to a later section; the remote configuration says which.
constexpr int HELD_BACK_UNLOCK_SECTION = 6;
constexpr const char* HELD_BACK_GOODS_ID = "4308";
constexpr int OTHER_VARIANT = 2;
constexpr const char* OTHER_HELD_BACK_GOODS_ID = "4305";

// Signed, so that a clock set back does not end a cool-down.
bool HasElapsed(uint32_t stamp, int64_t seconds) {
    // The 64-bit subtraction can go negative: with a stamp of 5000 and a clock set back to 4000 it
    // gives -1000, which is less than any cool-down, where unsigned 32-bit arithmetic would wrap
    // to over four billion and end it. A stamp of 0 passes at once, as the offer was never made.
    return stamp == 0 || int64_t{TimeTool::GetUtcSecond()} - stamp >= seconds;
}

// The wait shared by most returning offers. It is read from the configuration at each call, so a
// changed value also applies to cool-downs already running.
bool IsCooledDown(uint32_t stamp) {
    return HasElapsed(stamp, GameConfig::inst()->purchaseWindowAutoOpenCd);
}

int BestSection() { return GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE); }

// The source is checked first because isWin speaks of the last battle, which says nothing about a
// player who came to the main screen another way.
bool CameFromDefeat() {
    return MainModel::inst()->openMainSource == OpenMainSource::LEAVE_BATTLE &&
           !BattleModel::inst()->isWin;
}

// A holder of just one membership does not count, since the other can still be sold to them.
bool HoldsBothMemberships() {
    const IAPCenter& purchases = *IAPCenter::inst();
    return purchases.diamondMemberSubscriptionValid() && purchases.supremeMemberSubscriptionValid();
}

bool WasBought(const GoodsData& goods) {
    return IAPCenter::inst()->GetBuyGoodsCount(goods.goodsId) >= 1;
}

}  // namespace

// Held back for the first 24 hours after the first start, even though a stamp of 0 would already
// pass the cool-down.
bool PurchaseWindowModel::CanShowMatchTokenPurchaseWindow() const {
    const TimeSpan sinceFirstStart = Clock::Now() - GameManager::inst()->firstEnterTime();
    return !MatchTokenModel::inst()->HasBuyMatchToken() &&
           sinceFirstStart.totalSeconds() >= TimeTool::DAY_SECOND &&
           IsCooledDown(_purchaseWindowInfo.matchTokenLastOpenTime);
}

// Made once for a section: any stamp blocks it for good, until ClearSectionGiftData sets the stamp
// back to 0.
bool PurchaseWindowModel::CanShowSectionGiftPurchaseWindow() const {
    const int section = _purchaseWindowInfo.sectionGiftSectionId;
    return section > 0 && StoreTool::IsCanBuySectionGoods(section) &&
           _purchaseWindowInfo.sectionGiftLastOpenTime == 0;
}

bool PurchaseWindowModel::CanShowThemeGiftPurchaseWindow(int index) const {
    return index >= _purchaseWindowInfo.themeGiftShowIndex;
}

bool PurchaseWindowModel::CanShowPurchaseGoldWindow() const {
    return IsCooledDown(_purchaseWindowInfo.purchaseGoldLastOpenTime);
}

// The cool-down alone is not enough: there must also be equipment close to being merged, of a
// quality between the model's minimum and blue, for the offer to be about.
bool PurchaseWindowModel::CanShowPurchaseEquipWindow() const {
    const EquipModel& equipment = *EquipModel::inst();
    const auto nearlyMergeable = equipment.GetPrepareCompoundEquipList(
        equipment.GetPurchaseWindowEquipMinQuality(), ItemQuality::BLUE, /*checkExist=*/true);
    return !nearlyMergeable.empty() && IsCooledDown(_purchaseWindowInfo.purchaseEquipLastOpenTime);
}

// Waits a fixed day and not the configured cool-down that the hero and pet offers use.
bool PurchaseWindowModel::CanShowPurchaseMaterialWindow() const {
    return !CanShowPurchaseMaterialIcon() &&
           HasElapsed(_purchaseWindowInfo.purchaseMaterialLastOpenTime, TimeTool::DAY_SECOND);
}

// The icon is checked apart from the cool-down because the two have separate lengths: with a
// configured wait under 1800 seconds, the window could otherwise return while its icon is still
// up. The awakening and pet offers follow the same rule.
bool PurchaseWindowModel::CanShowPurchaseHeroUpgradeWindow() const {
    return !CanShowPurchaseHeroUpgradeIcon() &&
           IsCooledDown(_purchaseWindowInfo.purchaseHeroUpgradeLastOpenTime);
}

bool PurchaseWindowModel::CanShowPurchaseHeroAwakeWindow() const {
    return !CanShowPurchaseHeroAwakeIcon() &&
           IsCooledDown(_purchaseWindowInfo.purchaseHeroAwakeLastOpenTime);
}

bool PurchaseWindowModel::CanShowPurchasePetUpWindow() const {
    return !CanShowPurchasePetUpIcon() &&
           IsCooledDown(_purchaseWindowInfo.purchasePetUpLastOpenTime);
}

// A stamp of 0 counts as elapsed, so this already holds at the first login that meets the other
// conditions. Turning that first time into a mere start of the clock is up to the caller.
bool PurchaseWindowModel::CanShowLoginAutoOpenMemberSubscriptionWindow() const {
    return GameTool::IsRemoveAdSubscribeOpen() && BestSection() >= SETTLED_PLAYER_SECTION &&
           !HoldsBothMemberships() &&
           HasElapsed(_purchaseWindowInfo.memberSubscriptionLastOpenTime,
                      PurchaseWindowDefine::SUPREME_MEMBER_SUBSCRIPTION_OPEN_INTERVAL);
}

// Has no cool-down: the flag holds the offer due until the caller lowers it and saves.
bool PurchaseWindowModel::CanShowPassSectionAutoOpenMemberSubscriptionWindow() const {
    return _purchaseWindowInfo.memberSubscriptionPassSectionAutoOpen;
}

bool PurchaseWindowModel::CanShowSecondDayGiftWindow() const {
    return !HeroModel::inst()->IsHeroUnlocked(PurchaseWindowDefine::SECOND_DAY_GIFT_HERO_ID) &&
           _purchaseWindowInfo.secondDayGiftLastOpenTime == 0;
}

// A pack held back gets section 6 in place of its own unlock section, whichever is higher. At most
// one pack is held back at a time, and the others keep the section of their goods data.
int PurchaseWindowModel::GetHeroGiftUnlockSection(const GoodsData& goods) {
    bool heldBack = false;
    // A missing key reads as 1, so a player without it is put on the remote choice. There a value
    // of 2 holds back 4305 and any other value 4308: with 2, pack 4305 opens from section 6 and
    // 4308 from its own section.
    if (Prefs::GetInt(PrefsKey::VANTRELL_GIFT_TEST_NEW_PLAYER, 1) == 1) {
        const bool other =
            RmtCfg::FetchRmtValue<int64_t>(RmtCfgKey::SALE_VANTRELL_GIFT_FIRST) == OTHER_VARIANT;
        heldBack = goods.goodsId == (other ? OTHER_HELD_BACK_GOODS_ID : HELD_BACK_GOODS_ID);
    } else if (Prefs::HasKey(PrefsKey::VANTRELL_GIFT_CHANGE_UNLOCK_SECTION)) {
        // Off the remote choice, the mere presence of this key holds back 4308, whatever value is
        // stored.
        heldBack = goods.goodsId == HELD_BACK_GOODS_ID;
    }
    return heldBack ? HELD_BACK_UNLOCK_SECTION : goods.unlockSection;
}

bool PurchaseWindowModel::CanShowHeroGiftAutoPopupWindow(const GoodsData& goods) const {
    return !Prefs::HasKey(PrefsKey::HERO_GIFT_AUTO_POPUP_WINDOW.For(goods.goodsId)) &&
           !HeroModel::inst()->IsHeroUnlocked(goods.unlockHero) &&
           BestSection() >= GetHeroGiftUnlockSection(goods);
}

// The preference and the section are tested first, so the pack's drop is only rolled for a pack
// that could still be shown. A pack in which no pet is found is offered all the same; one with a
// pet is offered only while that pet is locked.
bool PurchaseWindowModel::CanShowPetGiftAutoPopupWindow(const GoodsData& goods) const {
    if (Prefs::HasKey(PrefsKey::PET_GIFT_AUTO_POPUP_WINDOW.For(goods.goodsId))) return false;
    if (BestSection() < goods.unlockSection) return false;
    const std::optional<int> petId = GetPetGiftPetId(goods);
    return !petId || !PetModel::inst()->dicPetInfo.At(*petId)->unlocked;
}

std::optional<int> PurchaseWindowModel::GetPetGiftPetId(const GoodsData& goods) {
    const ItemModel& items = *ItemModel::inst();
    // The parameter of the pack's item is the id of its drop, while that of a pet's item, returned
    // below, is the pet's id. The pack's item must exist in the catalogue; the first pet among the
    // drops decides.
    const int dropId = Must(items.GetItemData(goods.itemId)).itemParam;
    for (const auto& drop : DropTool::RollDropInfos(dropId)) {
        if (items.IsOfType(drop->dropItemId, ItemType::PET)) {
            return items.GetItemData(drop->dropItemId)->itemParam;
        }
    }
    return std::nullopt;
}

std::optional<DropList> PurchaseWindowModel::LoadEquipGiftContents(const GoodsData& goods) {
    return LoadSaved<DropList>(
        PrefsKey::EQUIP_GIFT_DROP_INFO.For(goods.goodsId), [&goods](const DropList& contents) {
            // Each Fail below must leave this function, as the lines after it rely on what it
            // checked: item, for one, is dereferenced further down without another test for null.
            const ItemModel& items = *ItemModel::inst();
            const ItemData* gift = items.GetItemData(goods.itemId);
            const ItemData* piece = nullptr;
            // Each entry alone may be one the drop gives, and many copies of it still not a roll.
            if (!gift || contents.Count() > DropTool::MostEntriesOfOneRoll(gift->itemParam))
                Fail("the pack holds more items than its drop gives");
            for (const Shared<DropInfo>& drop : contents) {
                const ItemData* item = drop ? items.GetItemData(drop->dropItemId) : nullptr;
                if (!item || drop->dropItemCount < 1)
                    Fail("an item of the pack is empty, unknown or of no count");
                // What is sold is what the pack's drop rolled: no other item, and no more of it.
                if (!gift || !DropTool::CanRollAdapted(gift->itemParam, *drop))
                    Fail("an item of the pack is not one that the pack can hold");
                if (!piece && item->itemType == ItemType::EQUIP) piece = item;
            }
            // Empty contents pass the count and skip the loop, and are caught here because no
            // piece was found. Only the first piece is looked up in the equipment table, by its
            // parameter turned into text.
            if (!piece || !EquipModel::inst()->GetEquipData(ToText(piece->itemParam))) {
                Fail("the pack holds no piece of equipment");
            }
        });
}

bool PurchaseWindowModel::CanShowEquipChestGoldenAutoPopupWindow() const {
    // An empty slot counts as below purple, so one missing piece is enough to hold the offer back.
    const auto isBelowPurple = [](const Shared<EquipInfo>& piece) {
        return !piece || piece->quality() < ItemQuality::PURPLE;
    };
    return !StoreModel::inst()->chestGoldenUnlock() && CameFromDefeat() &&
           !EquipModel::inst()->lstEquippedEquipInfo.Any(isBelowPurple);
}

// Works in two phases. After a lost battle the pack is introduced, once, as the preference key
// then blocks it; at login it comes back for as long as its persist time runs from that first
// showing.
bool PurchaseWindowModel::CanShowEquipGiftAutoPopupWindow(const GoodsData& goods,
                                                          bool isLoginPopup) const {
    if (BestSection() < goods.unlockSection || WasBought(goods)) return false;
    if (!isLoginPopup) {
        return !Prefs::HasKey(PrefsKey::EQUIP_GIFT_AUTO_POPUP_WINDOW.For(goods.goodsId)) &&
               CameFromDefeat();
    }
    // No saved date means the pack was never introduced, and login does not do that. With a limit
    // of 172800 seconds, a pack first shown 47 hours ago (169200) returns, and one from 49 hours
    // ago (176400) does not.
    const auto firstShown =
        LoadSavedDate(PrefsKey::EQUIP_GIFT_WINDOW_LAST_OPEN_TIME.For(goods.goodsId));
    return firstShown && (Clock::Now() - *firstShown).totalSeconds() <=
                             PurchaseWindowDefine::EQUIP_GIFT_OPEN_PERSIST_TIME;
}

bool PurchaseWindowModel::CanShowImproveAbilityWayAutoPopupWindow() const {
    return BestSection() >= SETTLED_PLAYER_SECTION && CameFromDefeat() &&
           !boughtSectionGiftOrThemeGift;
}

// Searches from the end, so the open gift with the highest index wins. The bound is tested before
// the lookup, which lets an empty list, or one with every gift closed, run down to -1.
int PurchaseWindowModel::GetShowThemeGiftId() const {
    const StoreModel& store = *StoreModel::inst();
    int index = store.lstThemeGiftData.Count() - 1;
    while (index >= 0 && !store.dicThemeGiftInfo.At(store.lstThemeGiftData[index].id).isOpen)
        --index;
    return index;
}

}  // namespace tarnwick
