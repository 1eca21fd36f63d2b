/*
 * Keeps the state and rules of a roulette wheel: what each slot holds, what a spin costs, how luck
 * grows and how many visits are left today. Rows loaded from the table and slots filled for a
 * visit live in two maps that share one key, made from the wheel type and slot number. A visit
 * first fills the slots by rolling each row's drop data. Each spin then moves the visit's spin
 * count, on which price, luck and the remaining hero spins depend, and a slot can be upgraded in
 * place. The day's counters and the total of spins are saved values, while the slots, the visit's
 * count and luck live in memory.
 */
#include "game/bar/RouletteModel.h"

#include <numeric>

#include "engine/core/Log.h"
#include "game/bar/RouletteDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

using namespace RouletteDefine;

namespace {

// A draw can be refused by the quota or name an unknown item, so a slot gets a limited number of
// tries rather than a loop that might not end.
constexpr int ATTEMPTS_PER_SLOT = 80;
constexpr int BATTLES_BEFORE_OPENING = 3;

// Keeps a board's equipment varied: no line twice, and only so many pieces of the low qualities.
class EquipmentQuota {
public:
    bool Admit(const ItemData& item) {
        if (item.itemType != ItemType::EQUIP) return true;
        // Pieces that lead to the same top-quality piece count as one line, so a board can't hold
        // two stages of the same equipment.
        const std::string line = EquipTool::GetMaxQualityEquipId(item.equipId());
        // A quality that is not in the table gives null here and has no limit.
        int* room = _room.Find(item.itemQuality);
        if (line.empty() || _lines.Contains(line) || (room && *room == 0)) return false;
        // Room is taken only after all the checks have passed, so a refused piece uses up neither
        // its quality nor its line.
        if (room) --*room;
        _lines.Add(line);
        return true;
    }

private:
    List<std::string> _lines;
    // At most ten pieces of these three qualities fit on a board: six white, three green and one
    // blue.
    Map<ItemQuality, int> _room{
        {ItemQuality::WHITE, 6}, {ItemQuality::GREEN, 3}, {ItemQuality::BLUE, 1}};
};

// Draws until an item is both known and admitted, and gives nullopt when the attempts run out. The
// quota is shared by the whole board, so an admitted item narrows what later slots may hold.
std::optional<RouletteInfo> RollSlot(const DropData& drop, List<DropData2> choices,
                                     EquipmentQuota& quota) {
    for (int attempt = 0; attempt < ATTEMPTS_PER_SLOT; ++attempt) {
        const auto drawn = DropTool::RollDropInfoFromDropData2(choices, true);
        const ItemData* item = drawn ? ItemModel::inst()->GetItemData(drawn->dropItemId) : nullptr;
        if (!item || !quota.Admit(*item)) continue;
        // A drawn count of 2 with 3 times and a multiplier of 1 gives 6. The same figure is kept
        // as the base count, so an upgrade adds another 6.
        const int count = drawn->dropItemCount * drop.dropTimesMax * drop.multiItemMax;
        return RouletteInfo{drop.dropId, item->itemId, count, 0, count};
    }
    return std::nullopt;
}

}  // namespace

void RouletteModel::LoadRouletteData(std::string_view dataPath) {
    dicRouletteData.clear();
    for (const auto& row : LoadTable<List<RouletteData>>(dataPath)) {
        dicRouletteData.Set(row.rollId, row);
    }
}

void RouletteModel::LoadRouletteInfo() {
    superRouletteLastOpenTime =
        LoadSavedDate(PrefsKey::SUPER_ROULETTE_LAST_OPEN_TIME).value_or(DateTime());
}

// The slot counts from 0 and the id from 1 within its type, so slot 0 gets the type's offset plus
// 1. The table's row ids must follow this formula or the lookups find nothing.
int RouletteModel::GenerateRollId(RouletteType rollType, int slot) {
    return ROLL_TYPE_OFFSET * static_cast<int>(rollType) + slot + 1;
}

const RouletteData* RouletteModel::FindRouletteData(RouletteType rollType, int slot) const {
    return dicRouletteData.Find(GenerateRollId(rollType, slot));
}

const RouletteInfo* RouletteModel::GetRouletteSlotInfo(RouletteType rollType, int slot) const {
    return dicRouletteInfo.Find(GenerateRollId(rollType, slot));
}

std::string RouletteModel::GetRouletteSlotItemId(RouletteType rollType, int slot) const {
    return dicRouletteInfo.Get(GenerateRollId(rollType, slot)).itemId;
}

int RouletteModel::GetRouletteSlotItemCnt(RouletteType rollType, int slot) const {
    return dicRouletteInfo.Get(GenerateRollId(rollType, slot)).itemCnt;
}

// Reads the number of upgrades as a quality, so it relies on the numeric order of ItemQuality.
// Further upgrades stay at purple.
ItemQuality RouletteModel::GetItemQualityByUpgradeCnt(RouletteType rollType, int slot) const {
    const int upgrades = dicRouletteInfo.Get(GenerateRollId(rollType, slot)).upgradeCnt;
    return std::min(static_cast<ItemQuality>(upgrades), ItemQuality::PURPLE);
}

// The slots are filled in a random order, as the first to come take the scarce qualities.
void RouletteModel::InitSuperRouletteSlot(RouletteType rollType) {
    dicRouletteInfo.clear();
    List<int> slots(ROLL_MAX_SLOT);
    std::iota(slots.begin(), slots.end(), 0);
    Extensions::Shuffle(slots);

    EquipmentQuota quota;
    for (const int slot : slots) {
        // A slot without a row is skipped and stays empty. Missing drop data below ends the whole
        // fill instead, and the slots not yet reached stay empty too.
        const RouletteData* row = FindRouletteData(rollType, slot);
        if (!row) continue;
        const auto* groups = GameManager::inst()->dicDropData.Find(row->dropId);
        if (!groups) {
            return Log::Error("InitSuperRouletteSlot rollId = {0}, can't find Lv1 dropdata",
                              row->rollId);
        }
        const auto lists = DropTool::GetAllDropDataLv2(row->dropId);
        if (lists.empty() || lists[0].empty()) {
            return Log::Error("InitSuperRouletteSlot rollId = {0}, lstDropData2 empty",
                              row->rollId);
        }
        // A failed roll costs only this slot, and the loop goes on with the others.
        if (const auto info = RollSlot(groups->At(DropData::EVERY_ROW_GROUP)[0], lists[0], quota)) {
            dicRouletteInfo.Set(row->rollId, *info);
        } else {
            Log::Error("InitSuperRouletteSlot rollId = {0}, roll fail", row->rollId);
        }
    }
}

// Equipment turns into the piece it compounds into, while other items grow by their base count: 6,
// 12, 18. An empty slot, an unknown item or equipment above blue is left as it is, and its upgrade
// count does not move.
void RouletteModel::UpgradeNextRouletteReward(RouletteType rollType, int slot) {
    RouletteInfo* info = dicRouletteInfo.Find(GenerateRollId(rollType, slot));
    const ItemData* item = info ? ItemModel::inst()->GetItemData(info->itemId) : nullptr;
    if (!item) return;
    if (item->itemType == ItemType::EQUIP) {
        const EquipData* equip = EquipModel::inst()->GetEquipData(item->equipId());
        if (item->itemQuality > ItemQuality::BLUE || !equip) return;
        info->itemId = equip->compoundId;
    } else {
        info->itemCnt = Math::SaturatingAdd(info->itemCnt, info->baseCnt);
    }
    info->upgradeCnt = Math::SaturatingAdd(info->upgradeCnt, 1);
}

// The visit's count goes up before luck is added, so the first spin is judged as spin 1.
// Saturating sums keep the counters from overflowing.
void RouletteModel::UpdateSuperRouletteUseInfo() {
    superTempRouletteUseCnt = Math::SaturatingAdd(superTempRouletteUseCnt, 1);
    SetSuperTotalRouletteUseCnt(Math::SaturatingAdd(_superTotalRouletteUseCnt, 1));
    UpdateSuperLuckValue();
}

void RouletteModel::SetSuperTotalRouletteUseCnt(int count) {
    _superTotalRouletteUseCnt = count;
    SendEvent(RouletteEvent::TOTAL_ROULETTE_USE_COUNT_CHANGE);
}

// Taken from the saved total, which the change of day does not reset. The clamp keeps the result
// between 0 and the full allowance.
int RouletteModel::GetSuperFreeUseCnt() const {
    return SUPER_ROLL_FREE_CNT -
           Math::Clamp(_superTotalRouletteUseCnt.Get(), 0, SUPER_ROLL_FREE_CNT);
}

int RouletteModel::GetSuperRouletteUseDiamondCnt() const {
    constexpr int HIGHEST_PRICE = 3000;
    const int spins = superTempRouletteUseCnt;
    // Spins 0 to 3 cost 50, 4 to 7 cost 100, and 12 to 15 cost 200.
    if (spins <= 15) return 50 + 50 * (spins / 4);
    // Starts at 300 on spin 16 and reaches 600 on spins 28 to 30.
    if (spins <= 30) return 300 + 100 * ((spins - 16) / 4);
    // Counting from 28 makes spin 31 the first step past 600: 700, then 1000 by spins 40 to 42.
    if (spins <= 42) return 600 + 100 * ((spins - 28) / 3);
    // Spin 43 costs 1200, and the cap of 3000 is reached at spin 70.
    return std::min(1200 + 200 * ((spins - 43) / 3), HIGHEST_PRICE);
}

int RouletteModel::GetHeroRemainSpinCnt() const {
    return SUPER_ROLL_GET_HERO_SPIN_CNT - superTempRouletteUseCnt;
}

// Luck comes quickly in a visit's first spins, and then hardly at all.
void RouletteModel::UpdateSuperLuckValue() {
    const int spins = superTempRouletteUseCnt;
    const int least = spins <= 5 ? 10 : (spins <= 15 ? 5 : 1);
    // The upper bound is exclusive, so spins 1 to 5 add 10 to 20, spins 6 to 15 add 5 to 10, and
    // later ones add 1 or 2.
    superLuckValue = Math::SaturatingAdd(superLuckValue, Random::Range(least, 2 * least + 1));
}

bool RouletteModel::hasCompleteSuperRouletteGuessGuide() const {
    return Prefs::HasKey(PrefsKey::SUPER_ROULETTE_GUESS_GUIDE);
}

void RouletteModel::CompleteSuperRouletteGuessGuide() {
    Prefs::SetInt(PrefsKey::SUPER_ROULETTE_GUESS_GUIDE, 1);
}

bool RouletteModel::IsOpenSuperRoulette() const {
    const int battles = BattleModel::inst()->enterBattleCount;
    const int best = GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE)->section;
    // A player whose best section is still the first needs three battles; past that section the
    // battle count no longer matters.
    if (best == 1 && battles < BATTLES_BEFORE_OPENING) return false;
    return GetSuperRouletteRemainOpenCount() > 0;
}

// Does not look at the date itself, so UpdateSuperRouletteOpenTime must run first for the count to
// be today's.
int RouletteModel::GetSuperRouletteRemainOpenCount() const {
    return SUPER_ROLL_DAILY_ENTER_MAX -
           Math::Clamp(superRouletteTodayEnter.Get(), 0, SUPER_ROLL_DAILY_ENTER_MAX);
}

void RouletteModel::UpdateSuperRouletteOpenTime() {
    if (TimeTool::IsSameDay(superRouletteLastOpenTime, Clock::Now())) return;
    superRouletteLastOpenTime = Clock::Now();
    // Saved so that a restart on the same day finds the date and leaves the counters alone.
    SaveDate(PrefsKey::SUPER_ROULETTE_LAST_OPEN_TIME, superRouletteLastOpenTime);
    superRouletteDiamondUseCnt = 0;
    superRouletteAdUseCnt = 0;
    superRouletteTodayEnter = 0;
}

}  // namespace tarnwick
