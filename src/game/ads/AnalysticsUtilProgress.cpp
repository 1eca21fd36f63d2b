/*
 * Reports growth of the player, heroes, pets and equipment, and what is gained, spent or opened.
 * Nearly every method fills a field list from its arguments and adds shared groups such as
 * Defaults, Standing or Balances, which describe the player. None of them changes a balance or a
 * level; they only report, so the caller's order decides whether a shared value shows the state
 * before or after the change. Gained materials take a longer path: they are filtered, packed into
 * single numbers and split over several events.
 */
#include "engine/core/Text.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/EventReads.h"
#include "game/ads/EventSending.h"
#include "game/core/GameManager.h"
#include "game/equipment/EquipInfo.h"
#include "game/items/DropInfo.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

using namespace analytics;

namespace {

// A longer list is split, not cut short: 23 materials make events of 10, 10 and 3.
constexpr int ITEMS_PER_EVENT = 10;

// An item and its count in one number: 20200003 is three of item 202.
Field ItemCode(int position, const std::string& id, int count) {
    // The count has the last five digits to itself, so it must stay below 100000. For item 202 a
    // count of 100000 would give 20300000, which reads as item 203 with none. The 64-bit type
    // leaves room for longer ids.
    constexpr int64_t ID_FACTOR = 100000;
    // The lambda keeps its own copies of id and count, so the field does not depend on the
    // caller's string staying alive.
    return {ItemKey(position), [id, count] { return ParseLong(id) * ID_FACTOR + count; }};
}

// Decides what CollectGainMaterialEvent reports: every item of type MATERIAL, and of the
// currencies only those listed below. A new currency is left out until it gets a case here.
bool CountsAsMaterial(const Shared<DropInfo>& drop) {
    const ItemData& item = Must(ItemModel::inst()->GetItemData(drop->dropItemId));
    if (item.itemType != ItemType::CURRENCY) return item.itemType == ItemType::MATERIAL;
    // itemParam is read as a CurrencyType only after the item has proved to be a currency.
    switch (static_cast<CurrencyType>(item.itemParam)) {
        case CurrencyType::BLUEKEY:
        case CurrencyType::PURPLEKEY:
        case CurrencyType::POWER:
        case CurrencyType::FREE_REVIVE:
        case CurrencyType::EXPEDITION_HORN: return true;
        default: return false;
    }
}

void CoinTotals(EventParams& params) {
    const GameManager& game = *GameManager::inst();
    Add(params, {{"getcoin", game.totalGetCoin()}, {"usecoin", game.totalUseCoin()}});
}

// Keeps boxes and pet eggs on the same keys. "num" is this opening, "use" the running total, and
// "time" the number of battles entered.
void SendOpening(const std::string& name, EventCode boxId, OPEN_BOX_TYPE openType, int count,
                 int total) {
    Send(name, {Defaults,
                {"boxId", boxId.value},
                {"openType", openType},
                {"num", count},
                {"use", total},
                {"time", BattlesEntered}});
}

}  // namespace

void AnalysticsUtil::CollectPlayerLvUp(int newLv) {
    // The level is taken from the argument instead of PlayerLevel, so it is right whether or not
    // the model has been updated yet.
    Send("CHAR_LEVEL", {{"lv", newLv},
                        {"talent", TalentLevel},
                        {"chapter", Chapter},
                        {"stage", Stage},
                        CoinTotals});
}

void AnalysticsUtil::CollectHeroUpgrade(Id id, int oldLevel) {
    // This sends the level before the upgrade, while the pet events send the one after it: a hero
    // going from 4 to 5 reports 4, a pet reports 5.
    Send("GAME_HERO_UPGRADE", {Defaults, {"id", id}, {"level", oldLevel}});
}

void AnalysticsUtil::CollectHeroStarUp(Id id, int heroLv, int starLv, int rankLv) {
    // The rank goes out as "powerCount", a key that other events use for energy.
    Send("GAME_HERO_STAR_UP", {Defaults,
                               Number("heroId", id),
                               {"heroLv", heroLv},
                               {"star", starLv},
                               {"powerCount", rankLv}});
}

void AnalysticsUtil::CollectHeroUnlock(Id id, EventCode openSrc) {
    Send("GAME_HERO_UNLOCK", {Defaults,
                              {"num", UnlockedHeroes},
                              Number("heroId", id),
                              {"open_src", openSrc.value},
                              ExpeditionGridIfOpened});
}

void AnalysticsUtil::CollectPetUnlock(int id) {
    // In the pet events "boxId" is the pet's id.
    Send("GAME_PET_UNLOCK", {Defaults, {"boxId", id}});
}

void AnalysticsUtil::CollectPetUpgrade(int id, int newLevel) {
    Send("GAME_PET_UPGRADE", {Defaults, {"boxId", id}, {"level", newLevel}});
}

void AnalysticsUtil::CollectPetStarUp(int id, int newLevel) {
    Send("GAME_PET_STARTUP", {Defaults, {"boxId", id}, {"level", newLevel}});
}

void AnalysticsUtil::CollectGameUpgrdeEquipEvent(Id equipId, int equipLevel) {
    Send("GAME_EQUIP_UPGRAGE", {Defaults, {"id", equipId}, {"level", equipLevel}});
}

void AnalysticsUtil::CollectGameCompoundEquipEvent(Id equipId, int equipLevel) {
    Send("GAME_EQUIP_COMPOUND", {Defaults, {"id", equipId}, {"level", equipLevel}});
}

void AnalysticsUtil::CollectGameOnceCompoundEquipEvent(const EquipList& lstEquipInfos) {
    // The lambda borrows the caller's list, so it must run before this method returns.
    const auto pieces = [&](EventParams& params) {
        List<std::string> ids;
        List<int> levels;
        for (const Shared<EquipInfo>& piece : lstEquipInfos) {
            ids.Add(piece->equipId);
            levels.Add(piece->equipLv);
        }
        // The two texts run in parallel: pieces A at level 3 and B at level 5 become "A B" and "3
        // 5", and the position ties a level to its piece. Both lists must be filled in the same
        // loop.
        Add(params, {{"id", Text::Join(ids, " ")}, {"grade", Text::Join(levels, " ")}});
    };
    Send("GAME_EQUIP_ONCE_COMPOUND", {Defaults, pieces});
}

void AnalysticsUtil::CollectGameTalentUpgradeEvent(int talentId, int talentLevel) {
    // The number is turned into text because "id" is text in the hero and equipment events too.
    Send("GAME_TALENT_UPGRAGE", {Defaults, {"id", ToText(talentId)}, {"talentLevel", talentLevel}});
}

void AnalysticsUtil::CollectGameGetHangUpTimeEvent(int hangUpMinutes, int totalDropCount) {
    Send("GAME_HANGUP_TIME",
         {Defaults, {"hangUpMinutes", hangUpMinutes}, {"totalMaterialCount", totalDropCount}});
}

void AnalysticsUtil::CollectGameAchievementRewardEvent(int level, int stage) {
    Send("GAME_ACHIEVEMENT_REWARD", {{"level", level}, {"stage", stage}});
}

void AnalysticsUtil::CollectGamePowerEvent(int type, int powerCount) {
    // One event name covers both sources of energy, so "type" is needed to tell them apart.
    SendQuietly("GAME_ACHIEVEMENT_REWARD_POWER",
                {Defaults, {"type", type}, {"powerCount", powerCount}});
}

void AnalysticsUtil::CollectQuestDrawRewardEvent(EventCode questGroup, int questId) {
    Send("QUEST_DRAW", {Defaults, {"num", questGroup.value}, {"boxId", questId}});
}

void AnalysticsUtil::CollectDrawMatchTokenRewardEvent(int level, bool isHigh) {
    Send("MATCH_TOKEN_REWARD", {Defaults, {"level", level}, {"type", isHigh}});
}

void AnalysticsUtil::CollectDrawMatchTokenUnlockEvent(int level, int gems) {
    Send("MATCH_TOKEN_GEMS", {Defaults, {"level", level}, {"num", gems}});
}

void AnalysticsUtil::CollectDrawDiamondMemberReward(int day, int diamond) {
    Send("DIAMOND_MEMBER_REWARD", {Defaults, {"time", day}, {"num", diamond}});
}

void AnalysticsUtil::CollectDrawSignInRewardEvent(int64_t drawDay) {
    Send("DRAW_SIN_IN_REWARD", {Defaults, {"time", drawDay}});
}

void AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE moneyType, int money,
                                           GAIN_MONEY_USAGE usage) {
    // The balances are read, not worked out from `money`, so they include this gain only if the
    // caller has already booked it.
    Send("GAIN_MONEY", {{"type", moneyType}, {"num", money}, Balances, {"usage", usage}, Standing});
}

void AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE moneyType, int num, USE_GOLD_USAGE usage,
                                         int param1) {
    Send("USE_GOLD", {{"type", moneyType},
                      {"num", num},
                      Balances,
                      {"usage", usage},
                      {"param1", param1},
                      Standing});
}

void AnalysticsUtil::CollectGainMaterialEvent(GAIN_MATERIAL_TYPE type, Drops dropInfos) {
    const std::string name = "GAME_GAIN_MATERIAL";
    DropList materials;
    // The filter runs on its own, ahead of the events, because the number of events depends on its
    // result. If it fails, `materials` stays empty and the loop below sends nothing.
    RunQuietly(name, [&] { materials = dropInfos.Where(CountsAsMaterial); });

    // With no materials the loop does not run, so no empty event is sent.
    for (int first = 0; first < materials.Count(); first += ITEMS_PER_EVENT) {
        const auto batch = [&](EventParams& params) {
            // Positions restart at 0 in each event, so the eleventh material takes the first item
            // key again. HasIndex ends the last batch early.
            for (int i = 0; i < ITEMS_PER_EVENT && materials.HasIndex(first + i); ++i) {
                const DropInfo& drop = *materials[first + i];
                ItemCode(i, drop.dropItemId, drop.dropItemCount).AddTo(params);
            }
        };
        // The type and Defaults are repeated so that each batch can be read without the others.
        SendQuietly(name, {{"type", type}, Defaults, batch});
    }
}

void AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE type, Id id, int count, Id id2,
                                             int count2) {
    // Item positions are fixed: the second item keeps position 1 even when the first has no count
    // and is left out. The defaults of `id2` and `count2` serve callers that use up one item.
    SendQuietly("GAME_USE_MATERIAL", {Defaults,
                                      {"type", type},
                                      If(count > 0, ItemCode(0, id, count)),
                                      If(count2 > 0, ItemCode(1, id2, count2))});
}

void AnalysticsUtil::CollectGameOpenBoxEvent(EventCode boxId, OPEN_BOX_TYPE openType, int openCount,
                                             int totalOpenCount) {
    SendOpening("GAME_OPENBOX", boxId, openType, openCount, totalOpenCount);
}

void AnalysticsUtil::CollectGameOpenPetEgg(EventCode boxId, OPEN_BOX_TYPE openType, int openCount,
                                           int totalOpenCount) {
    SendOpening("GAME_OPENPETEGG", boxId, openType, openCount, totalOpenCount);
}

void AnalysticsUtil::CollectGameOpenSuperRollEvent(int totalUseCount) {
    // "level" is the player's level here, not that of an item.
    Send("GAME_OPEN_SUPERROLL", {Defaults, {"level", PlayerLevel}, {"totalUse", totalUseCount}});
}

void AnalysticsUtil::CollectGameCloseSuperRollEvent(int useCount, int totalUseCount, int guessCount,
                                                    int startDiamond, int useDiamond,
                                                    int getDiamond) {
    // All six arguments are int and their order differs from that of the fields, so a swapped pair
    // would still compile. Diamonds used and won are sent separately, not as a net sum.
    Send("GAME_CLOSE_SUPERROLL", {Defaults,
                                  {"use", useCount},
                                  {"totalUse", totalUseCount},
                                  {"diamond", startDiamond},
                                  {"guess", guessCount},
                                  {"usegems", useDiamond},
                                  {"getgems", getDiamond}});
}

// Sent without fields, since only the moment counts.
void AnalysticsUtil::CollectGameOpenFuncSuperRoll() { Send("GAME_OPEN_FUNC_SUPERROLL"); }

}  // namespace tarnwick
