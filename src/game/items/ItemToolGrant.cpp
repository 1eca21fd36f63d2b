/*
 * Turns a list of drops into changes of the player's state. GetAllDropItems opens gifts, converts
 * pets and shards, merges equal items, and then passes each merged record to GiveDrop, which picks
 * the model by item type. The results are gathered into one GiveItemResult, after which the shards
 * still held for new pets are traded in. That last step comes back through GiveItem, so grants
 * nest. The order matters, since each step works on the records that the one before it left.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/PetConverter.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

namespace {

// How a grant shows and records its coins, diamonds and energy.
struct MoneyOptions {
    GAIN_MONEY_USAGE logGainMoney;
    bool topBarEffect;
    float topBarEffectDelay;
};

// NONE switches reporting off, so internal grants can pass through the same code unrecorded.
void ReportGain(MONEY_TYPE type, int count, GAIN_MONEY_USAGE usage) {
    if (usage != GAIN_MONEY_USAGE::NONE) AnalysticsUtil::CollectGainMoneyEvent(type, count, usage);
}

// Returns the player levels gained.
int GiveCurrency(CurrencyType currency, int count, const MoneyOptions& options) {
    GameManager& game = *GameManager::inst();
    AchievementRewardModel& keys = *AchievementRewardModel::inst();
    switch (currency) {
        case CurrencyType::COIN:
            game.ChangeCoin(count, options.topBarEffect, options.topBarEffectDelay);
            ReportGain(MONEY_TYPE::MT_GOLD, count, options.logGainMoney);
            break;
        case CurrencyType::DIAMOND:
            game.ChangeDiamond(count, options.topBarEffect, options.topBarEffectDelay);
            ReportGain(MONEY_TYPE::MT_DIAMOND, count, options.logGainMoney);
            break;
        case CurrencyType::BLUEKEY:
            // The setter takes a total, not a gain, so the balance is read first; the sum
            // saturates instead of overflowing.
            keys.SetBlueKeyCount(Math::SaturatingAdd(keys.blueKeyCount(), count));
            break;
        case CurrencyType::PURPLEKEY:
            keys.SetPurpleKeyCount(Math::SaturatingAdd(keys.purpleKeyCount(), count));
            break;
        case CurrencyType::POWER:
            game.ChangePower(count, options.topBarEffect, options.topBarEffectDelay);
            break;
        case CurrencyType::FREE_REVIVE: game.ChangeFreeReviveCount(count); break;
        case CurrencyType::EXPEDITION_HORN: game.ChangeExpeditionHornCount(count); break;
        // The one case that can return something other than 0.
        case CurrencyType::EXPERIENCE: return game.AddExperience(count);
        // One grant feeds two models: the points are added to the daily quest total, and the same
        // count becomes match token experience.
        case CurrencyType::DAILY_QUEST_POINT:
            QuestModel::inst()->SetDailyQuestPoint(
                Math::SaturatingAdd(QuestModel::inst()->dailyQuestPoint(), count));
            MatchTokenModel::inst()->AddMatchTokenExperience(count);
            break;
        // These change no balance and, unlike an unknown currency, log no error.
        case CurrencyType::NONE:
        case CurrencyType::RESTORE_HP_POTION: break;
        default: Log::Error("未处理的货币类型:{0}", currency);
    }
    return 0;
}

// Equipment does not stack, so a count of 3 becomes three separate EquipInfo records, handed over
// in one call. Without a template nothing is created.
void GiveEquipment(const ItemData& item, int count) {
    if (!EquipModel::inst()->GetEquipData(item.equipId())) {
        Log::Error("缺少装备模板数据:{0}", item.itemParam);
        return;
    }
    List<Shared<EquipInfo>> pieces;
    while (pieces.Count() < count) {
        pieces.Add(EquipInfo::CreateDefaultEquipInfo(item.itemId, item.equipId()));
    }
    EquipModel::inst()->GetNewEquips(pieces);
}

// Hands one merged drop to the model that owns its kind.
GiveItemResult GiveDrop(const Shared<DropInfo>& drop, const MoneyOptions& options) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
    // The empty result adds neither a drop nor levels when it is merged.
    if (!item) {
        Log::Error("缺少物品模板数据:{0}", drop->dropItemId);
        return {};
    }
    GiveItemResult result{.lstDropInfo = {drop}};
    const int count = drop->dropItemCount;
    switch (item->itemType) {
        case ItemType::EQUIP: GiveEquipment(*item, count); break;
        case ItemType::MATERIAL:
        case ItemType::HERO_DEBRIS:
        case ItemType::PET_DEBRIS:
        case ItemType::PLAYER_HEAD:
        case ItemType::PLAYER_HEAD_FRAME:
            // The stack type tells AddItem whether the grant adds to a count or to a time.
            ItemModel::inst()->AddItem(item->itemId, count, drop->dropItemValidTime,
                                       ItemTool::GetItemStackType(item->itemType));
            break;
        case ItemType::CURRENCY:
            result.upgradeLv =
                GiveCurrency(static_cast<CurrencyType>(item->itemParam), count, options);
            break;
        // The count is not needed: for a pet it knows, ConvertPet has cut the record to one unit
        // or turned it into crystals.
        case ItemType::PET: PetModel::inst()->UnlockPet(item->itemParam, true, false); break;
        default: Log::Error("未处理的物品类型:{0}", item->itemType);
    }
    return result;
}

// Permanent wins over any time. Otherwise the sum stops at UINT32_MAX: with first 10 below that
// limit and second 60, only 10 is added, where a plain sum would wrap to a short time.
uint32_t JoinValidTimes(uint32_t first, uint32_t second) {
    if (first == DropInfo::PERMANENT || second == DropInfo::PERMANENT) return DropInfo::PERMANENT;
    return first + std::min(second, UINT32_MAX - first);
}

// Adds a drop into the list's record of the same item; false if there is none. Times of a timed
// item add up: a timed head grants its count only as time, so keeping the first drop's validity
// alone would take the second drop's hour from the player, who was paid two and gets one.
bool AddToSameItem(const DropList& drops, const DropInfo& drop) {
    // Records match by item id alone. With 50 coins listed and 70 arriving, the listed record
    // becomes 120 and keeps its place; the arriving one is not changed.
    const auto same =
        drops.FindOrEmpty([&](const auto& each) { return each->dropItemId == drop.dropItemId; });
    if (!same) return false;
    same->dropItemCount = Math::SaturatingAdd(same->dropItemCount, drop.dropItemCount);
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    if (item && ItemTool::GetItemStackType(item->itemType) == ItemStackType::STACK_TIME) {
        same->dropItemValidTime = JoinValidTimes(same->dropItemValidTime, drop.dropItemValidTime);
    }
    return true;
}

}  // namespace

GiveItemResult ItemTool::GiveItem(const Shared<DropInfo>& dropInfo, GAIN_MONEY_USAGE logMoneyUsage,
                                  GAIN_MATERIAL_TYPE logGainMaterial, bool topBarEffect) {
    return GetAllDropItems({dropInfo}, logMoneyUsage, logGainMaterial, topBarEffect);
}

GiveItemResult ItemTool::GetAllDropItems(const DropList& lstDropInfo, GAIN_MONEY_USAGE logGainMoney,
                                         GAIN_MATERIAL_TYPE logGainMaterial, bool topBarEffect,
                                         float topBarEffectDelay, bool showConvertPetDebrisTip) {
    // The parameter is const, while ConvertDrops inserts rows, so the steps below work on this
    // list.
    DropList drops = lstDropInfo;
    // Gifts are opened first so that pets and shards inside them reach the converter too.
    DropTool::OpenGifts(drops);
    // Must be built before the loop below unlocks pets: it notes who is owned now, and a pet
    // unlocked earlier would count as a duplicate.
    PetConverter pets;
    pets.ConvertDrops(drops);

    GiveItemResult result;
    // Merging comes after conversion, so crystals from several conversions, and any dropped as
    // such, join in one record.
    for (const auto& drop : MergeDropInfos(drops)) {
        result.Merge(GiveDrop(drop, {logGainMoney, topBarEffect, topBarEffectDelay}));
    }

    // The crystals given here are granted and reported on their own, and do not appear in result.
    pets.ConvertHeldDebris();
    if (showConvertPetDebrisTip && pets.convertedDebris()) {
        GameTool::ShowGameTip(GameText::CONVERTED_PET_DEBRIS());
    }
    if (logGainMaterial != GAIN_MATERIAL_TYPE::NONE) {
        AnalysticsUtil::CollectGainMaterialEvent(logGainMaterial, result.lstDropInfo);
    }
    return result;
}

DropList ItemTool::MergeDropInfos(const DropList& lstDropInfo) {
    DropList merged;
    for (const auto& drop : lstDropInfo) {
        if (!ItemModel::inst()->GetItemData(drop->dropItemId)) continue;
        // The record itself is listed, not a clone, so a later drop of the same item is added into
        // the caller's record.
        if (!AddToSameItem(merged, *drop)) merged.Add(drop);
    }
    return merged;
}

void ItemTool::MergeNewDropToDropInfos(DropList& lstDropInfo, const Shared<DropInfo>& newDropInfo) {
    // The clone gives the list its own record: a later drop of the same item is added to that, not
    // to the caller's. Unknown items are kept here, unlike in MergeDropInfos.
    if (!AddToSameItem(lstDropInfo, *newDropInfo)) lstDropInfo.Add(newDropInfo->Clone());
}

}  // namespace tarnwick
