/*
 * Decides which pieces can merge and what they become, without touching the slots or the bag.
 * CanCompound answers for one piece, and GetComppoundEquipInfo builds the result from the source
 * with the highest level. GetOnceCompoundEquipInfo plays through all automatic merges on a copy of
 * the piece list, one PlanOneMerge at a time. The resulting plan has the two lists that
 * OnceCompoundEquip takes.
 */
#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "game/data/JsonTool.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

namespace {

// From golden up, a merge takes any two of a part and quality, so the choice is the player's.
bool MergesWithItsEquals(const EquipInfo& piece) { return piece.quality() < ItemQuality::GOLDEN; }

// The piece at `first` and the next of its kind, if there are enough of them to merge.
EquipList FullGroupAt(const EquipList& pieces, int first) {
    const EquipInfo& leader = *pieces[first];
    if (!leader.data().HasCompoundTarget() || !MergesWithItsEquals(leader)) return {};
    EquipList group;
    // Starting at the leader misses nothing, since the caller has already tried the earlier
    // positions. Item ids A, B, A, A from position 0 give positions 0, 2 and 3.
    for (int index = first; index < pieces.Count(); ++index) {
        if (pieces[index]->itemId == leader.itemId) group.Add(pieces[index]);
        if (group.Count() == EquipDefine::EQUIP_COMPOUND_NEED_SOURCE_COUNT) return group;
    }
    return {};
}

// Adds the first possible merge to the plan, and makes it in `pieces`. False when none is left.
bool PlanOneMerge(EquipList& pieces, OnceCompoundPlan& plan) {
    for (int first = 0; first < pieces.Count(); ++first) {
        const EquipList group = FullGroupAt(pieces, first);
        if (group.empty()) continue;
        const auto result = EquipModel::inst()->GetComppoundEquipInfo(group);
        // A group without a result is passed over, so that later groups still get their merge.
        if (!result) {
            Log::Error("these pieces merge into no item: {0}", JsonTool::ToJson(group));
            continue;
        }
        for (const auto& member : group | std::views::reverse) {
            pieces.Remove(member);
            // A member made by an earlier merge is no owned piece, so it is dropped from the
            // results and not listed as a source. Nine equal pieces that can merge twice end as
            // nine sources and one result.
            if (!plan.results.Remove(member)) plan.sources.Add(member);
        }
        // Back into the working list, where it can be part of a later merge.
        pieces.Add(result);
        plan.results.Add(result);
        return true;
    }
    return false;
}

}  // namespace

bool EquipModel::CanCompound(const Shared<EquipInfo>& piece) const {
    if (!piece || !piece->data().HasCompoundTarget()) return false;
    if (MergesWithItsEquals(*piece)) {
        // The count includes the piece itself, worn or not.
        return GetEquipCount(piece->equipId) >= EquipDefine::EQUIP_COMPOUND_NEED_SOURCE_COUNT;
    }
    // The piece finds itself here too, so one other of its part and quality is enough.
    const EquipList alike = GetAllEquipInfoList().Where([&](const auto& other) {
        return other->quality() == piece->quality() && other->part() == piece->part();
    });
    return alike.Count() >= EquipDefine::EQUIP_COMPOUND_NEED_SOURCE_COUNT_BETTER_THAN_GOLDEN;
}

bool EquipModel::HasCanCompoundEquip() const {
    return GetAllEquipInfoList().Any([&](const auto& piece) { return CanCompound(piece); });
}

Shared<EquipInfo> EquipModel::GetCompoundKeeper(const EquipList& sources) {
    // The list must not be empty.
    Shared<EquipInfo> keeper = sources.front();
    for (const auto& source : sources) {
        // Strictly greater, so the first wins a tie: levels 4, 7, 7 keep the second piece.
        if (source->equipLv > keeper->equipLv) keeper = source;
    }
    return keeper;
}

Shared<EquipInfo> EquipModel::GetComppoundEquipInfo(const EquipList& sources) const {
    const auto keeper = GetCompoundKeeper(sources);
    const ItemData* target = ItemModel::inst()->GetItemData(keeper->data().compoundId);
    if (!target) return nullptr;
    // Takes over the keeper's level; the marks keep their defaults, not new and already viewed.
    return MakeShared<EquipInfo>(EquipInfo{target->itemId, target->equipId(), keeper->equipLv});
}

OnceCompoundPlan EquipModel::GetOnceCompoundEquipInfo() const {
    // A copy of the list, though its pieces are shared and must not be altered. Each merge takes
    // out three and adds one, so the loop comes to an end.
    EquipList pieces = GetAllEquipInfoList();
    OnceCompoundPlan plan;
    while (PlanOneMerge(pieces, plan)) continue;
    return plan;
}

}  // namespace tarnwick
