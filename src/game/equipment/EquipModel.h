#pragma once

#include <string>
#include <string_view>

#include "engine/core/Map.h"
#include "game/core/ModelBase.h"
#include "game/equipment/EquipData.h"
#include "game/equipment/EquipInfo.h"

namespace tarnwick {

enum class EquipEvent {
    EQUIP_INFO_UPDATE,  // carries an EquipOperation
    UNLOCKED_EQUIP_PART_CHANGE,
};

enum class EquipOperation {
    GET_NEW,
    PUT_ON,
    TAKE_OFF,
    RESET,
    COMPOUND,
    UPGRADE,
    EXCHANGE_LEVEL,
    CLEAR_NEW_TAG
};

enum class EquipSortWay { EQUIP_PART, QUIP_QUALITY };

// What merging everything would make and use up. Pieces made and merged again are in neither list.
struct OnceCompoundPlan {
    EquipList results;
    EquipList sources;
};

// The equipment tables, the eight worn slots and the bag of pieces not worn. Prices and caps are
// EquipTool's and the windows' business.
class EquipModel : public ModelBase, public Global<EquipModel> {
public:
    // The bits of `unlockedEquipPartFlag`.
    static constexpr int BASIC_PARTS_FLAG = 1;
    static constexpr int NECKLACE_AND_RING_FLAG = 2;

    // --- Loading and changes (EquipModel.cpp) ---
    // Pieces and lists are taken by value, since callers pass entries of the lists that change.

    void LoadEquipData(std::string_view dataPath);
    void LoadEquipUpgradeData(std::string_view dataPath);
    void LoadEquipInfo();
    void SaveEquippedEquipInfos() const;
    void SaveUnequippedEquipInfos() const;

    Shared<EquipInfo> GetNewEquip(const std::string& itemId, const std::string& equipId);
    void GetNewEquips(EquipList pieces);
    // The piece comes from the bag, and the one that it replaces goes there.
    void EquipPutOn(Shared<EquipInfo> piece, int slotIndex);
    void EquipTakeOff(int slotIndex);
    void ExchangeEquipLv(Shared<EquipInfo> first, Shared<EquipInfo> second);
    void EquipReset(Shared<EquipInfo> piece);
    void UpgradeEquip(Shared<EquipInfo> piece, int targetLv);
    void CompoundEquip(EquipList sources, Shared<EquipInfo> result);
    void OnceCompoundEquip(EquipList results, EquipList sources);
    // Neither is saved: loading clears both marks.
    void ClearAllNewTag();
    void SetAllEquipViewed();

    int unlockedEquipPartFlag() const;
    void SetUnlockedEquipPartFlag(int flag);

    // --- Queries (EquipModelQueries.cpp) ---

    // Null when there is none.
    const EquipData* GetEquipData(const std::string& equipId) const;
    // Of the two badge slots, only the first is looked at.
    Shared<EquipInfo> GetEquipedEquipInfo(EquipPart part) const;
    bool IsEquipped(const Shared<EquipInfo>& piece) const;
    // The pieces of the occupied slots, in slot order.
    EquipList GetWornEquipInfoList() const;
    // Those, and then the bag.
    EquipList GetAllEquipInfoList() const;
    int GetEquipCount(const std::string& equipId) const;

    // The parts with at least one empty slot. Slots still locked count as empty.
    Map<EquipPart, bool> GetEmptySlotParts() const;
    // Whether any slot of the part is occupied.
    bool WearsPart(EquipPart part) const;
    int GetEmptySlotCount() const;
    // The occupied ones.
    int GetEquipSlotCount() const;

    // Empty when there is none.
    std::string GetEquipUpgradeMaterialId(EquipPart part) const;
    std::string GetEquipModelName(const std::string& equipId) const;
    // "1001 5,2012 3": the id and level of each worn piece.
    std::string GetEquippedEquipLogBrief() const;
    int GetEquippedEquipAverageLevel() const;
    int GetEquippedEquipAverageQuality() const;
    ItemQuality GetMaxQualityFromAllEquip() const;
    ItemQuality GetPurchaseWindowEquipMinQuality() const;
    // The item ids that are one piece short of a merge; with `checkExist`, only the first.
    List<std::string> GetPrepareCompoundEquipList(ItemQuality minQuality, ItemQuality maxQuality,
                                                  bool checkExist) const;
    // The materials of the worn parts that have the lowest levels.
    List<int> GetLowestEquipUpgradeMaterialId(int count, EquipPart excludePart) const;

    // Whether the first comes before the second: `pieces.Sort(EquipModel::SortEquipByQuality)`.
    static bool SortEquipByEquipPart(const Shared<EquipInfo>& a, const Shared<EquipInfo>& b);
    static bool SortEquipByQuality(const Shared<EquipInfo>& a, const Shared<EquipInfo>& b);
    static bool SortEquipItemIdByEquipPart(const std::string& a, const std::string& b);
    static bool SortEquipItemIdByQuality(const std::string& a, const std::string& b);

    // --- What can be merged (EquipModelCompound.cpp); these change nothing ---

    bool CanCompound(const Shared<EquipInfo>& piece) const;
    bool HasCanCompoundEquip() const;
    // The source whose line and level a merge keeps: the first of the highest level.
    static Shared<EquipInfo> GetCompoundKeeper(const EquipList& sources);
    // The piece that these would become; empty when the item catalogue lacks it.
    Shared<EquipInfo> GetComppoundEquipInfo(const EquipList& sources) const;
    OnceCompoundPlan GetOnceCompoundEquipInfo() const;

    Map<std::string, EquipData> dicEquipData;
    List<EquipUpgradeData> lstEquipUpgradeData;

    // By slot; an empty slot is an empty handle.
    EquipList lstEquippedEquipInfo;
    // In order of arrival.
    EquipList lstUnequippedEquipInfo;
    // The levels that the latest upgrade added, for those who hear UPGRADE.
    int lastUpgradeEquipAddLv = 0;

private:
    bool FillSlots(const EquipList& saved);
    bool Admit(const Shared<EquipInfo>& piece);
    void RemoveEquip(const Shared<EquipInfo>& piece);
    void TryUnlockNewEquipGrid(const std::string& equipId);
    void Commit(EquipOperation operation) const;
    void SetLevel(const Shared<EquipInfo>& piece, int level, EquipOperation operation);

    // Saved pieces that the tables do not know. They are only written back, with the bag.
    EquipList _unknownPieces;
};

}  // namespace tarnwick
