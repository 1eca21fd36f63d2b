#pragma once

#include "game/items/Price.h"
#include "game/pets/PetInfo.h"

namespace tarnwick {

// CAN_UP, or the first obstacle found.
enum class PetUpCheckResult {
    CAN_UP,
    PET_LOCKED,
    LV_MAX,
    PLAYER_LV_LIMIT,
    PET_STAR_LIMIT,
    STAR_MAX,
    PET_LV_LIMIT,
    COIN_NOT_ENOUGH,
    MATERIAL_NOT_ENOUGH,
};

// All that a pet's levels and stars have cost.
struct PetResetRefund {
    int coinCount = 0;
    int upgradeMaterialCount = 0;
    int awakeMaterialCount = 0;
};

// Whether pets can grow, for red dots and hints. Without `checkCoin` coins count as enough.
class PetTool {
public:
    // Of the next level, and of the next star.
    static Price GetUpgradePrice(const PetInfo& petInfo);
    static Price GetAwakePrice(const PetInfo& petInfo);

    static PetUpCheckResult CanUpgrade(const PetInfo& petInfo, bool checkCoin);
    static PetUpCheckResult CanAwake(const PetInfo& petInfo, bool checkCoin);
    static bool CanUpgradeOrAwake(const PetInfo& petInfo, bool checkCoin);
    static bool HasCanUpgradeOrAwakePet(bool checkCoin);
    static bool HasCanUpgradePetInBattle(bool checkCoin);
    static bool HasCanUpgradeOrAwakePetInBattle(bool checkCoin);
    static bool HasPetUpgradeBefore();
    // A locked pet whose shards in the bag are enough to summon it on the pet page.
    static bool HasCanSummonPet();
    static PetResetRefund GetResetReturnItemCount(int petId);
};

}  // namespace tarnwick
