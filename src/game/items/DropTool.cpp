/*
 * Rolls drops from the tables in GameManager and, without rolling, tells what a drop can give.
 * RollDropInfos walks the groups of a drop; a rolled row draws from its item list or rolls a child
 * drop, which leads back into RollDropInfos. Counts are multiplied per row, then gifts are opened
 * if asked for, then the ratio is applied. Rows whose level or section the player has not reached
 * give nothing, in rolls and previews alike.
 */
#include "game/items/DropTool.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

namespace {

int RollBetween(int min, int max) { return Random::Range(min, max + 1); }

bool IsOpen(const DropData& row) {
    const GameManager& game = *GameManager::inst();
    return game.GetPlayerLv() >= row.dropNeedLevel &&
           game.GetBestSectionId(SectionGroup::NORMAL_MODE) >= row.dropNeedNormalSection;
}

List<DropData> OpenRowsOf(int dropId) {
    List<DropData> open;
    if (const auto* groups = GameManager::inst()->dicDropData.Find(dropId)) {
        for (const auto& [group, rows] : *groups) open.AddRange(rows.Where(IsOpen));
    }
    return open;
}

// A copy, which the caller may draw rows out of.
List<DropData2> ItemListOf(const DropData& row) {
    return GameManager::inst()->dicDropData2.Get(row.dropId2);
}

DropList Draw(const DropData& row, int times) {
    DropList drops;
    // Fetched once for all draws, so with dropOnce at 1 a drawn row stays out for the rest of this
    // roll; the next roll starts from the full list.
    List<DropData2> items = ItemListOf(row);
    for (int time = 0; time < times; ++time) {
        if (row.childDropId >= 1) {
            drops.AddRange(DropTool::RollDropInfos(row.childDropId));
        } else if (auto drop = DropTool::RollDropInfoFromDropData2(items, row.dropOnce == 1)) {
            drops.Add(drop);
        }
    }
    return drops;
}

void RollFirstDropData(const DropData& row, DropList& drops) {
    // A closed row picked from its group gives nothing; no other row is picked instead.
    if (!IsOpen(row)) return;
    const int times = RollBetween(row.dropTimesMin, row.dropTimesMax);
    // One multiplier holds for all draws of the row: counts 1 and 4 with a multiplier of 2 become
    // 2 and 8.
    const int multiplier = RollBetween(row.multiItemMin, row.multiItemMax);
    if (multiplier < 1) return;
    for (const auto& drop : Draw(row, times)) {
        drop->dropItemCount = Math::Saturate(int64_t{drop->dropItemCount} * multiplier);
        drops.Add(drop);
    }
}

// The fraction becomes the chance of one more: 3 at a ratio of 1.5 is 4.5, so 4 or, about half the
// time, 5. A count of 1 at 0.25 may thus end as 0.
int ScaleCount(int count, float ratio) {
    const float exact = static_cast<float>(count) * ratio;
    int scaled = Math::FloorToInt(exact);
    const float fraction = exact - static_cast<float>(scaled);
    if (fraction > 0 && Random::Value() <= fraction) scaled = Math::SaturatingAdd(scaled, 1);
    return scaled < 0 ? 1 : scaled;
}

void AddToPreview(List<PreviewDropInfo>& preview, const DropData& row, const DropData2& item) {
    const int low = row.multiItemMin * item.dropItemCountMin;
    const int high = row.multiItemMax * item.dropItemCountMax;
    PreviewDropInfo* known =
        preview.Find([&](const auto& each) { return each.dropItemId == item.dropItemId; });
    if (known) {
        known->dropItemCountMin = std::min(known->dropItemCountMin, low);
        known->dropItemCountMax = std::max(known->dropItemCountMax, high);
    } else {
        preview.Add({item.dropItemId, low, high, row.isKeyItem != 0});
    }
}

// A drop that names itself among its children rolls without end; its depth stops the count.
constexpr int DEEPEST_CHILD_DROP = 16;

int MostEntriesOf(int dropId, int depth) {
    const auto* groups = GameManager::inst()->dicDropData.Find(dropId);
    if (!groups || depth > DEEPEST_CHILD_DROP) return 0;
    const auto mostOfRow = [depth](const DropData& row) {
        if (!IsOpen(row) || row.multiItemMax < 1) return 0;
        int64_t perDraw = 1;
        int draws = row.dropTimesMax;
        if (row.childDropId >= 1) {
            perDraw = MostEntriesOf(row.childDropId, depth + 1);
        } else if (row.dropOnce == 1) {
            // Without repeats a list of 3 rows gives at most 3 entries, even in 5 draws.
            draws = std::min(draws, ItemListOf(row).Count());
        }
        return Math::Saturate(perDraw * std::max(draws, 0));
    };
    int most = 0;
    for (const auto& [group, rows] : *groups) {
        int ofGroup = 0;
        for (const DropData& row : rows) {
            // Rows of group 0 add up, while any other group gives one row, so its largest counts.
            // With 2 and 3 in group 0 and 4 and 1 in group 1 the result is 5 + 4 = 9.
            ofGroup = group == DropData::EVERY_ROW_GROUP
                          ? Math::SaturatingAdd(ofGroup, mostOfRow(row))
                          : std::max(ofGroup, mostOfRow(row));
        }
        most = Math::SaturatingAdd(most, ofGroup);
    }
    return most;
}

}  // namespace

// Counts records, not items, and does so before gifts are opened, which can yield more.
int DropTool::MostEntriesOfOneRoll(int dropId) { return MostEntriesOf(dropId, 0); }

DropList DropTool::RollDropInfos(int dropId, float dropAddRatio, bool rollGiftItems) {
    DropList drops;
    const auto* groups = GameManager::inst()->dicDropData.Find(dropId);
    if (!groups) return drops;
    for (const auto& [group, rows] : *groups) {
        if (group == DropData::EVERY_ROW_GROUP) {
            for (const DropData& row : rows) RollFirstDropData(row, drops);
        } else if (const DropData* row = RollDropDataFromDropDataGroup(rows)) {
            RollFirstDropData(*row, drops);
        }
    }
    // Opening comes before scaling, so the ratio acts on what the gifts held, not on how many were
    // opened.
    if (rollGiftItems) OpenGifts(drops);
    if (dropAddRatio != 1) {
        for (auto& drop : drops)
            drop->dropItemCount = ScaleCount(drop->dropItemCount, dropAddRatio);
    }
    return drops;
}

void DropTool::OpenGifts(DropList& lstDropInfo) {
    DropList opened;
    for (const auto& drop : lstDropInfo) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        if (!item || item->itemType != ItemType::GIFT) {
            opened.Add(drop);
            continue;
        }
        // Contents take the gift's place, and each later gift goes in ahead of the earlier one: A,
        // two gifts, B with rolls C and D becomes A, D, C, B. An index is kept because insertion
        // can move the storage.
        const int place = opened.Count();
        for (int gift = 0; gift < drop->dropItemCount; ++gift) {
            const DropList contents = RollDropInfos(item->itemParam, 1, true);
            opened.insert(opened.begin() + place, contents.begin(), contents.end());
        }
    }
    lstDropInfo = std::move(opened);
}

// The result points into lstDropData, so it holds only while that list is unchanged; it is null
// when no row is picked.
const DropData* DropTool::RollDropDataFromDropDataGroup(const List<DropData>& lstDropData) {
    const int index = Extensions::RollIndex(lstDropData, &DropData::groupValue);
    return index < 0 ? nullptr : &lstDropData[index];
}

Shared<DropInfo> DropTool::RollDropInfoFromDropData2(List<DropData2>& lstDropData2,
                                                     bool removeAfterRoll) {
    const int index = Extensions::RollIndex(lstDropData2, &DropData2::dropProbability);
    if (index < 0) return nullptr;
    // Copied before the removal, which would invalidate a reference. The row is used up even when
    // its count comes out below 1.
    const DropData2 row = lstDropData2[index];
    if (removeAfterRoll) lstDropData2.RemoveAt(index);
    const int count = RollBetween(row.dropItemCountMin, row.dropItemCountMax);
    if (count < 1) return nullptr;
    return DropInfo::Create(row.dropItemId, count, row.dropItemValidTime);
}

List<List<DropData2>> DropTool::GetAllDropDataLv2(int dropId) {
    List<List<DropData2>> lists;
    for (const DropData& row : OpenRowsOf(dropId)) {
        if (List<DropData2> items = ItemListOf(row); !items.empty()) lists.Add(std::move(items));
    }
    return lists;
}

List<PreviewDropInfo> DropTool::GetAllCanDropItems(int dropId) {
    List<PreviewDropInfo> preview;
    List<int> queue = {dropId};
    // Child drops join the end of the queue while it is walked, so the loop goes by index.
    for (int next = 0; next < queue.Count(); ++next) {
        for (const DropData& row : OpenRowsOf(queue[next])) {
            if (row.childDropId >= 1) queue.Add(row.childDropId);
            for (const DropData2& item : ItemListOf(row)) AddToPreview(preview, row, item);
        }
    }
    return preview;
}

List<PreviewDropInfo> DropTool::GetRowTotals(int dropId) {
    List<PreviewDropInfo> totals;
    for (const DropData& row : OpenRowsOf(dropId)) {
        const List<DropData2> items = ItemListOf(row);
        if (items.empty()) continue;
        int least = items[0].dropItemCountMin, most = items[0].dropItemCountMax;
        for (const DropData2& item : items) {
            least = std::min(least, item.dropItemCountMin);
            most = std::max(most, item.dropItemCountMax);
        }
        // A table can hold any count, so the product stops at int's limit.
        const auto product = [](int a, int b, int c) {
            return Math::TruncateToInt(static_cast<double>(a) * b * c);
        };
        // The id is given only when the list has a single row. With 1 to 2 draws, a multiplier of
        // 1 to 3 and counts of 5 to 10 the total is 5 to 60.
        totals.Add({items.Count() == 1 ? items[0].dropItemId : std::string(),
                    product(row.dropTimesMin, row.multiItemMin, least),
                    product(row.dropTimesMax, row.multiItemMax, most), row.isKeyItem != 0});
    }
    return totals;
}

}  // namespace tarnwick
