/*
 * Turns a paid-for product into what the player receives. Grant chooses by sale type, then
 * GrantIap or GrantSubscription by goods group. The helpers roll drops, hand them out, open the
 * windows that show them and report to analytics. A refused pack returns false through the same
 * chain, and follow-up steps such as clearing an offer's icon time run only after the pack was
 * given. UpdateSubscription is fed separately by the store's reports: it stores how a subscription
 * stands, while GrantSubscription only announces the purchase.
 */
#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/MatchTokenOnceRewardCommond.h"
#include "game/pets/screens/NewPetWindow.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/screens/StoreEquipChestWindows.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

// What each kind of real-money goods gives. Every grant checks and rolls first, and writes only
// when it has something to give.
namespace tarnwick {
namespace {

// Has the same value as StoreDefine::CHEST_GOLDEN_DROP_ID, but the two are separate constants, so
// a new drop id has to be entered in both to keep them equal.
constexpr int GOLDEN_CHEST_DROP_ID = 42101;
// Goes only into the open-box event and has no influence on what the chest gives.
constexpr int GOLDEN_CHEST_BOX_ID = 3;

// How a gift is presented; nothing here changes the drops themselves. Callers fill it by position,
// so the order of the fields matters: {true, true, 0.1f} means tip, top-bar effect, delay.
struct GiftStyle {
    bool tip = true;
    bool topBarEffect = false;
    float delay = 0;
};

// Returns null, with a warning in the log, for an unknown item or one that is not a gift. The type
// check matters because AddGift uses itemParam as a drop id, and in other item types the same
// field means something else: for a pet it is the pet id.
const ItemData* GiftItem(const GoodsData& goods) {
    const ItemData* item = ItemModel::inst()->GetItemData(goods.itemId);
    if (!item) {
        Log::Warning("礼包物品不存在:{0}", goods.itemId);
        return nullptr;
    }
    if (item->itemType != ItemType::GIFT) {
        Log::Warning("物品类型不是礼包:{0}", goods.itemId);
        return nullptr;
    }
    return item;
}

// The drops are handed out before the window opens, because the window shows the result of that
// step. The money usage follows the goods group, so a daily pack is booked as DAILY_GIFT_REWARD
// and not as a plain purchase.
void GiveGift(const GoodsData& goods, const DropList& drops, GiftStyle style) {
    if (style.tip) GameTool::ShowGameTip(GameText::BUY_SUCCESS());
    const GiveItemResult result = ItemTool::GetAllDropItems(
        drops, IAPCenter::GetGainMoneyType(static_cast<int>(goods.goodsGroup)),
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_IN_APP_PURCHASE, style.topBarEffect, style.delay, true);
    WindowManager::Open<GetItemWindow>(result);
}

// Rolls the pack's drop, lets `adjust` change it, and gives it.
template <class Adjust>
bool AddGift(const GoodsData& goods, GiftStyle style, Adjust adjust) {
    const ItemData* item = GiftItem(goods);
    if (!item) return false;
    // `adjust` gets the rolled list by value and must return the list to give. It runs only for a
    // valid gift item and before anything is handed out, so callers can also use it just to look
    // at the drops, for an event or to find a pet.
    DropList drops = adjust(DropTool::RollDropInfos(item->itemParam, 1, true));
    GiveGift(goods, drops, style);
    return true;
}

// Presentation of the section, daily, weekly and special packs, with the drops given as rolled.
bool AddGiftHandle(const GoodsData& goods) {
    return AddGift(goods, {true, true, 0.1f}, [](DropList drops) { return drops; });
}

// The same path without the top-bar effect and the delay, for the hero-upgrade and pet-up offers.
bool AddPlainGift(const GoodsData& goods) {
    return AddGift(goods, {true, false, 0}, [](DropList drops) { return drops; });
}

// The amount credited is also the amount reported. A doubled first pack therefore arrives here
// already doubled, and analytics sees the doubled number.
void AddMoneyHandle(int diamondCount) {
    GameManager::inst()->ChangeDiamond(diamondCount, true, 0);
    GameTool::ShowGameTip(GameText::BUY_SUCCESS());
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND, diamondCount,
                                          GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_PURCHASE);
}

void AddHeroHandle(const GoodsData& goods) {
    // Goods without a hero unlock nothing and open no window, so a special gift can consist of
    // drops alone.
    if (goods.unlockHero.empty()) return;
    HeroModel::inst()->UnlockNewHero(goods.unlockHero);
    WindowManager::Open<NewHeroWindow>(goods.unlockHero, false);
}

void AddMatchTokenHandle() {
    MatchTokenModel& pass = *MatchTokenModel::inst();
    // After a long absence the seasons close one a second: a pass bought meanwhile would go with
    // the next closing, so the closings that are due come first.
    pass.CatchUpSeasons();
    // The update precedes the event, so a listener that reads the pass on BUY_MATCH_TOKEN sees its
    // state after the purchase.
    pass.UpdateBuyMatchToken(true);
    pass.SendEvent(MatchTokenEvent::BUY_MATCH_TOKEN);
    AnalysticsUtil::CollectMatchTokenBuyTokenEvent(pass.openType);
    GameTool::ShowGameTip(GameText::BUY_SUCCESS());
    if (pass.autoRewardWhenBuySuccess) MatchTokenOnceRewardCommond().Excute();
}

bool AddPurchaseWindowMaterialHandle(const GoodsData& goods) {
    PurchaseWindowModel& offers = *PurchaseWindowModel::inst();
    const List<int>& materials = offers.purchaseWindowInfo().materialList;
    // The materials are read while the gift is being made, so the offer's icon time is cleared
    // only after AddGift has returned. A refused pack leaves it as it was.
    const bool added = AddGift(goods, {false, false, 0}, [&](DropList drops) {
        // The offer may have gone since: then the materials stay as they were rolled.
        if (!materials.empty()) {
            // Only the first material of the offer counts: its equipment part becomes the target
            // for the replacement.
            const EquipPart part = EquipTool::GetEquipPartByMaterialId(ToText(materials.front()));
            drops = DropTool::ReplaceAllEquipUpItemToTargetPart(drops, part);
        }
        // Sent after the replacement, so it reports the drops that are really given and not the
        // ones first rolled.
        AnalysticsUtil::CollectPurchaseMaterialBuyEvent(offers.bReopen, goods.itemId, drops);
        return drops;
    });
    if (!added) return false;
    offers.ClearMaterialIconEndTime();
    return true;
}

bool AddPurchaseWindowHeroAwakeHandle(const GoodsData& goods) {
    PurchaseWindowModel& offers = *PurchaseWindowModel::inst();
    const auto& heroId = offers.purchaseWindowInfo().purchaseHeroAwakeLastOpenHeroId;
    const bool added = AddGift(goods, {true, false, 0}, [&](DropList drops) {
        // With no hero stored for the offer, the drops stay as they were rolled.
        return heroId ? DropTool::ReplaceAllAwakeItemToTargetHero(drops, *heroId) : drops;
    });
    if (added) offers.ClearHeroAwakeIconEndTime();
    return added;
}

bool AddPurchaseWindowPetGiftHandle(const GoodsData& goods) {
    std::optional<int> petId;
    // The lambda hands the drops back unchanged; it is used only to notice the first pet among
    // them. A further pet in the pack is still handed out with the rest, but gets no window of its
    // own. If the pack is refused the lambda never runs and petId stays empty.
    const bool added = AddGift(goods, {true, false, 0}, [&](DropList drops) {
        for (const Shared<DropInfo>& drop : drops) {
            const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
            if (item && item->itemType == ItemType::PET) {
                petId = item->itemParam;
                break;
            }
        }
        return drops;
    });
    // A pack without a pet has no pet to show.
    if (added && petId) WindowManager::Open<NewPetWindow>(*petId, 0);
    return added;
}

bool AddPurchaseWindowEquipGiftHandle(const GoodsData& goods) {
    const ItemData* item = ItemModel::inst()->GetItemData(goods.itemId);
    if (!item) return false;
    GameTool::ShowGameTip(GameText::BUY_SUCCESS());
    // AddGift would always roll. Here contents saved for the goods come first, and a roll is only
    // the fallback when none were saved.
    const auto saved = PurchaseWindowModel::LoadEquipGiftContents(goods);
    const DropList drops = saved ? *saved : DropTool::RollDropInfos(item->itemParam, 1, false);
    // The tip is switched off because it has already been shown above; otherwise it would appear
    // twice.
    GiveGift(goods, drops, {false, true, 0.1f});
    const EquipList& worn = EquipModel::inst()->lstEquippedEquipInfo;
    // The first entry can be null even when the list is not empty, so both are checked before it
    // is read.
    const bool wearing = !worn.empty() && worn.front();
    // The event wants a number: an id of "1203" is sent as 1203, while no worn piece, or an id
    // that does not parse, is sent as 0.
    const std::string equipId = wearing ? worn.front()->equipId : "0";
    AnalysticsUtil::CollectBuyEquipGiftEvent(goods.goodsId,
                                             ToText(TryParseInt(equipId).value_or(0)));
    return true;
}

bool AddEquipChestGoldenHandle() {
    DropList drops = DropTool::RollDropInfos(GOLDEN_CHEST_DROP_ID, 1, false);
    // Leaves before anything is written, so a failed roll neither raises the open count nor sends
    // an event.
    if (drops.empty()) {
        Log::Warning("The golden chest rolled nothing");
        return false;
    }
    // Shuffled before the pieces are built, so the inventory call and the window get the same
    // mixed order.
    Extensions::Shuffle(drops);
    EquipList pieces;
    for (const Shared<DropInfo>& drop : drops) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        if (!item || item->itemType != ItemType::EQUIP) continue;
        pieces.Add(EquipInfo::CreateDefaultEquipInfo(item->itemId, item->equipId()));
    }
    EquipModel::inst()->GetNewEquips(pieces);
    WindowManager::Open<StoreEquipChestOpenMultiWindow>(StoreChestType::GOLDEN, pieces);
    GameTool::ShowGameTip(GameText::BUY_SUCCESS());
    StoreModel& store = *StoreModel::inst();
    // Raised before the event, so the reported count includes this opening: from 0, the first
    // purchase reports 1.
    store.chestGoldenOpenTimes += 1;
    AnalysticsUtil::CollectGameOpenBoxEvent(GOLDEN_CHEST_BOX_ID, OPEN_BOX_TYPE::IAP, 1,
                                            store.chestGoldenOpenTimes);
    return true;
}

}  // namespace

// Says under which usage gained money is booked. Both section packs share one usage, and a group
// without a case, or a number that matches no group, counts as a plain purchase.
GAIN_MONEY_USAGE IAPCenter::GetGainMoneyType(int goodsGroup) {
    switch (GoodsGroup{goodsGroup}) {
        case GoodsGroup::SECTION_GIFT:
        case GoodsGroup::HERO_SECTION_GIFT: return GAIN_MONEY_USAGE::SECTION_GIFT;
        case GoodsGroup::DAILY_GIFT: return GAIN_MONEY_USAGE::DAILY_GIFT_REWARD;
        case GoodsGroup::WEEKLY_GIFT: return GAIN_MONEY_USAGE::WEEKLY_GIFT_REWARD;
        case GoodsGroup::HERO_SPECIAL_GIFT: return GAIN_MONEY_USAGE::HERO_SPECIAL_GIFT_REWARD;
        default: return GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_PURCHASE;
    }
}

bool IAPCenter::Grant(const GoodsData& goods) const {
    switch (goods.saleType) {
        // Neither branch changes the purchase counters or the list of granted orders; the grants
        // work on the other models and only read from this class.
        case SaleType::IAP: return GrantIap(goods);
        case SaleType::SUBSCRIBE: return GrantSubscription(goods);
        default: return true;
    }
}

bool IAPCenter::GrantIap(const GoodsData& goods) const {
    using enum GoodsGroup;
    PurchaseWindowModel& offers = *PurchaseWindowModel::inst();
    switch (goods.goodsGroup) {
        case SECTION_GIFT:
        case HERO_SECTION_GIFT:
            // Cases that can refuse do so in their first step, so events, flags and icon times are
            // touched only for a pack that was given.
            if (!AddGiftHandle(goods)) return false;
            // The sale event depends on isPurchaseWindow, but the flag below is set for every
            // section pack given.
            if (offers.isPurchaseWindow) {
                AnalysticsUtil::CollectPurchaseStoreSaleBuyEvent(goods.goodsId);
            }
            offers.boughtSectionGiftOrThemeGift = true;
            return true;
        case DIAMOND: AddMoneyHandle(goods.itemCount); return true;
        case DAILY_GIFT:
        case WEEKLY_GIFT: {
            if (!AddGiftHandle(goods)) return false;
            // Both kinds share the case, and `daily` selects the record and the event value: a
            // weekly pack goes to BuyWeeklyGiftGoods and reports 1.
            const bool daily = goods.goodsGroup == DAILY_GIFT;
            DailyGiftModel& gifts = *DailyGiftModel::inst();
            daily ? gifts.BuyDailyGiftGoods(goods.goodsId)
                  : gifts.BuyWeeklyGiftGoods(goods.goodsId);
            AnalysticsUtil::CollectBuyDailyGiftEvent(daily ? 0 : 1);
            return true;
        }
        case PURCHASE_WINDOW_GOLD:
            AnalysticsUtil::CollectPurchaseGoldBuyEvent(offers.bReopen);
            // itemId is the item to give, not a gift to roll, so there is no check that could
            // refuse it.
            ItemTool::GiveItem(DropInfo::Create(goods.itemId, goods.itemCount, 0),
                               GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_PURCHASE,
                               GAIN_MATERIAL_TYPE::MATERIAL_GAIN_IN_APP_PURCHASE, true);
            offers.ClearGoldIconEndTime();
            return true;
        case PURCHASE_WINDOW_MATERIAL: return AddPurchaseWindowMaterialHandle(goods);
        case PURCHASE_HERO:
            AddHeroHandle(goods);
            AnalysticsUtil::CollectBuyHeroInSelectWindowEvent(goods.unlockHero);
            return true;
        case MATCH_TOKEN: AddMatchTokenHandle(); return true;
        case HERO_SPECIAL_GIFT:
            // The pack comes first: if it is refused the hero stays locked too, and the purchase
            // is never half granted.
            if (!AddGiftHandle(goods)) return false;
            AddHeroHandle(goods);
            AnalysticsUtil::BuyVampireGiftEvent(goods.goodsId);
            return true;
        case MYSTERY_MAN_RESTORE_HP_POTION:
            GameManager::inst()->ChangeRestoreHpPotionCount(goods.itemCount);
            AnalysticsUtil::CollectBuyMysteryPotionEvent(goods.goodsId);
            return true;
        case HORN:
            GameManager::inst()->ChangeExpeditionHornCount(goods.itemCount);
            AnalysticsUtil::CollectBuyExpeditionHornEvent(goods.goodsId);
            return true;
        case EQUIP_CHEST_GOLEND: return AddEquipChestGoldenHandle();
        case PURCHASE_WINDOW_HERO_UPGRADE:
            if (!AddPlainGift(goods)) return false;
            offers.ClearHeroUpgradeIconEndTime();
            return true;
        case PURCHASE_WINDOW_HERO_AWAKE: return AddPurchaseWindowHeroAwakeHandle(goods);
        // The one-off membership, kept by DiamondMemberModel. DIAMOND_MEMBER_SUBSCRIPTION is a
        // different product, whose state UpdateSubscription keeps in this class.
        case DIAMOND_MEMBER:
            DiamondMemberModel::inst()->BuyDiamondMemberSuccess();
            GameTool::ShowGameTip(GameText::BUY_SUCCESS());
            return true;
        case PURCHASE_WINDOW_PET_GIFT: return AddPurchaseWindowPetGiftHandle(goods);
        case PURCHASE_WINDOW_PET_UP:
            if (!AddPlainGift(goods)) return false;
            offers.ClearPetUpIconEndTime();
            return true;
        case PURCHASE_WINDOW_EQUIP_GIFT: return AddPurchaseWindowEquipGiftHandle(goods);
        // The count must not include this purchase yet, so AddBuyGoodsCount has to come after the
        // grant. For an itemCount of 500, a count of 0 gives 1000 and a count of 1 gives 500.
        case DIAMOND_NEW:
            // The first purchase of a pack gives twice as much.
            AddMoneyHandle(GetBuyGoodsCount(goods.goodsId) == 0 ? goods.itemCount * 2
                                                                : goods.itemCount);
            return true;
        case BOUNTY_TOKEN: GameTool::ShowGameTip(GameText::BUY_SUCCESS()); return true;
        default: return true;
    }
}

bool IAPCenter::GrantSubscription(const GoodsData& goods) const {
    switch (goods.goodsGroup) {
        case GoodsGroup::MATCH_TOKEN_2:
            AnalysticsUtil::CollectMatchTokenBuyTokenEvent(MatchTokenModel::inst()->openType);
            GameTool::ShowGameTip(GameText::BUY_SUCCESS());
            return true;
        case GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION:
        case GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION:
            GameTool::ShowGameTip(GameText::BUY_SUCCESS());
            return true;
        default: return true;
    }
}

void IAPCenter::UpdateSubscription(const PurchaseSubscriptData& report) {
    const auto& catalogue = StoreModel::inst()->dicGoodsData;
    const GoodsData* goods = nullptr;
    // The catalogue is keyed by goods id while a report carries the store's product id, so the
    // entry has to be searched for. The first match wins.
    for (const auto& [goodsId, each] : catalogue) {
        if (each.currencyId() == report.ProductId) {
            goods = &each;
            break;
        }
    }
    // Reports on unknown products, or on goods not sold as a subscription, are dropped without any
    // change.
    if (!goods || goods->saleType != SaleType::SUBSCRIBE) return;
    // Memory and save are updated before the message goes out, so a listener that asks this class
    // finds the new report. Expired reports are stored as well, which is why diamondMemberTried
    // stays true after a membership has ended.
    const auto store = [&](std::optional<PurchaseSubscriptData>& info, std::string_view key,
                           MsgType message) {
        info = report;
        Prefs::SetString(key, ToJson(report).Dump());
        Message::Send(message);
    };
    switch (goods->goodsGroup) {
        case GoodsGroup::MATCH_TOKEN_2: {
            MatchTokenModel& pass = *MatchTokenModel::inst();
            // An expired report switches the subscribed pass off and a running one switches it on.
            // The event is the same in both cases, so a listener has to read the pass to learn
            // which it was.
            pass.UpdateSubscribeMatchToken(!report.IsExpired);
            pass.SendEvent(MatchTokenEvent::BUY_MATCH_TOKEN);
            return;
        }
        case GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION:
            return store(_supremeMemberSubscriptionInfo, PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO,
                         MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE);
        case GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION:
            return store(_diamondMemberSubscriptionInfo, PrefsKey::DIAMOND_MEMBER_SUBSCRIPTION_INFO,
                         MsgType::DIAMOND_MEMBER_SUBSCRIPTION_UPDATE);
        default: return;
    }
}

}  // namespace tarnwick
