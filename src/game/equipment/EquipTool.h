#pragma once

#include <string>

#include "game/equipment/EquipData.h"
#include "game/equipment/EquipInfo.h"

namespace tarnwick {

// How far the player can afford to raise a piece, and what that costs in all.
struct OnceUpgradePlan {
    int level = 0;
    int coinCount = 0;
    int materialCount = 0;
};

// The rules of equipment: attributes, prices, refunds, and the upgrades, merges and resets
// themselves. Those spend and grant without checking: the windows check first.
class EquipTool {
public:
    // The attribute rows of the detail window.
    static constexpr int EQUIP_ATTR_MAX_LST_COUNT = 4;

    // `enhance` scales only what the levels add.
    static float GetEquipBaseAttr(const EquipData& equipData, int level, float enhance);

    // The price of the next level.
    static int GetEquipUpgradeNeedMaterialCount(const EquipInfo& piece);
    static int GetEquipUpgradeNeedCoinCount(const EquipInfo& piece);
    // False for an empty slot.
    static bool CanUpgrade(const Shared<EquipInfo>& piece, bool checkCoin);
    // Among the worn pieces.
    static bool HasCanUpgradeEquip(bool checkCoin);
    static OnceUpgradePlan GetOnceUpgradeEquipMaxLv(const EquipInfo& piece);
    static void UpgradeEquip(Shared<EquipInfo> piece);
    static void OnceUpgradeEquip(Shared<EquipInfo> piece);

    // They refund the levels that the results do not keep, and ask for a result to be worn in the
    // place of each worn source.
    static void CompoundEquip(EquipList sources, Shared<EquipInfo> result);
    static void OnceCompoundEquip(EquipList results, EquipList sources);

    // What the piece's levels cost.
    static int GetEquipLevelReturnMaterialCount(const EquipInfo& piece);
    static int GetEquipLevelReturnCoinCount(const EquipInfo& piece);
    static void ResetEquip(Shared<EquipInfo> piece, const std::string& materialId,
                           int materialCount, int coinCount);

    // What the piece's quality is worth, and that together with its levels.
    static int GetEquipQualityReturnMaterialCount(const EquipInfo& piece);
    static int GetEquipQualityReturnCoinCount(const EquipInfo& piece);
    static int GetEquipDecomposeMaterialCount(const EquipInfo& piece);
    static int GetEquipDecomposeCoinCount(const EquipInfo& piece);
    static int GetEquipDiamondValueByQuality(ItemQuality quality);

    // Empty for necklaces and rings.
    static std::string GetEquipPartDesc(EquipPart part);
    static EquipPart GetEquipPartByMaterialId(const std::string& materialId);
    // The top of a line; empty when its chain of merges is broken.
    static std::string GetMaxQualityEquipId(const std::string& equipId);
    static bool IsSameSerialEquip(const std::string& id1, const std::string& id2);
    static bool CanPutOnEquipmentToEmptySlot();
};

}  // namespace tarnwick
