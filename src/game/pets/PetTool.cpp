/*
 * Works out what a pet's next level or star costs, whether it can be taken now, and what a reset
 * gives back. CanUpgrade and CanAwake test the pet's own state first and the price last, and the
 * questions about many pets are built on these two. Everything is read from the models at the
 * moment of the call, and nothing is changed.
 */
#include "game/pets/PetTool.h"

#include "game/core/GameManager.h"
#include "game/items/ItemModel.h"
#include "game/pets/PetDefine.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

namespace {

using enum PetUpCheckResult;

PetUpCheckResult CheckPrice(const Price& price, bool checkCoin) {
    // Coins come first, so a player short of both is told about the coins.
    if (checkCoin && !price.HasCoins()) return COIN_NOT_ENOUGH;
    return price.HasItems() ? CAN_UP : MATERIAL_NOT_ENOUGH;
}

bool AnyCanGrow(const List<Shared<PetInfo>>& pets, bool checkCoin) {
    return pets.Any([&](const auto& pet) { return PetTool::CanUpgradeOrAwake(*pet, checkCoin); });
}

}  // namespace

Price PetTool::GetUpgradePrice(const PetInfo& petInfo) {
    // The current level is the row: a level 1 pet pays row 1 to reach level 2.
    const PetUpgradeData& cost = PetModel::inst()->lstPetUpgradeData[petInfo.petLv];
    return {PetDefine::PET_UPGRADE_MATERIAL_ID, cost.needMaterialCount, cost.needCoinCount};
}

Price PetTool::GetAwakePrice(const PetInfo& petInfo) {
    const PetAwakeCostData& cost = PetModel::inst()->lstPetAwakeCostData[petInfo.petStar];
    return {PetDefine::PET_AWAKE_MATERIAL_ID, cost.starUpNeedMaterialCount, cost.starUpNeedCoin};
}

PetUpCheckResult PetTool::CanUpgrade(const PetInfo& petInfo, bool checkCoin) {
    const PetModel& model = *PetModel::inst();
    if (!petInfo.unlocked) return PET_LOCKED;
    // With 101 rows the maximum is 100, and the last step that can be bought is row 99, from 99 to
    // 100.
    if (petInfo.petLv >= model.GetPetLvMax()) return LV_MAX;
    // A pet may reach the player's level but not pass it: at player level 20, a pet of level 19
    // can rise and one of level 20 cannot.
    if (petInfo.petLv >= GameManager::inst()->GetPlayerLv()) return PLAYER_LV_LIMIT;
    if (petInfo.petStar < model.lstPetUpgradeData[petInfo.petLv].needPetStar) return PET_STAR_LIMIT;
    return CheckPrice(GetUpgradePrice(petInfo), checkCoin);
}

PetUpCheckResult PetTool::CanAwake(const PetInfo& petInfo, bool checkCoin) {
    const PetModel& model = *PetModel::inst();
    if (!petInfo.unlocked) return PET_LOCKED;
    // Has to come before the row lookups: the steps to 5 stars are rows 0 to 4, and a pet with 5
    // stars would ask for row 5.
    if (petInfo.petStar >= PetDefine::PET_STAR_MAX) return STAR_MAX;
    if (petInfo.petLv < model.lstPetAwakeCostData[petInfo.petStar].needPetLv) return PET_LV_LIMIT;
    return CheckPrice(GetAwakePrice(petInfo), checkCoin);
}

bool PetTool::CanUpgradeOrAwake(const PetInfo& petInfo, bool checkCoin) {
    return CanUpgrade(petInfo, checkCoin) == CAN_UP || CanAwake(petInfo, checkCoin) == CAN_UP;
}

bool PetTool::HasCanUpgradeOrAwakePet(bool checkCoin) {
    return AnyCanGrow(PetModel::inst()->GetUnlockedPets(), checkCoin);
}

bool PetTool::HasCanUpgradePetInBattle(bool checkCoin) {
    return PetModel::inst()->GetBattlePets().Any(
        [&](const auto& pet) { return CanUpgrade(*pet, checkCoin) == CAN_UP; });
}

bool PetTool::HasCanUpgradeOrAwakePetInBattle(bool checkCoin) {
    return AnyCanGrow(PetModel::inst()->GetBattlePets(), checkCoin);
}

bool PetTool::HasPetUpgradeBefore() {
    // Judged by present levels, so it turns false again once every raised pet has been reset.
    return PetModel::inst()->GetUnlockedPets().Any([](const auto& pet) { return pet->petLv > 1; });
}

bool PetTool::HasCanSummonPet() {
    const PetModel& model = *PetModel::inst();
    return model.dicPetInfo.Values().Any([&](const auto& pet) {
        const std::string& shard = model.dicPetData.At(pet->petId).petDebrisId;
        return !pet->unlocked &&
               ItemModel::inst()->GetItemCount(shard) >= PetDefine::PET_SUMMON_NEED_DEBRIS_COUNT;
    });
}

PetResetRefund PetTool::GetResetReturnItemCount(int petId) {
    const PetModel& model = *PetModel::inst();
    const PetInfo& pet = *model.dicPetInfo.At(petId);
    PetResetRefund refund;
    // Adds up the steps already paid. Levels start at 1 and stars at 0, so a pet at level 4 with 2
    // stars gets back upgrade rows 1, 2 and 3 and awake rows 0 and 1. An unraised pet skips both
    // loops and refunds nothing.
    for (int level = 1; level < pet.petLv; ++level) {
        refund.coinCount += model.lstPetUpgradeData[level].needCoinCount;
        refund.upgradeMaterialCount += model.lstPetUpgradeData[level].needMaterialCount;
    }
    for (int star = 0; star < pet.petStar; ++star) {
        refund.coinCount += model.lstPetAwakeCostData[star].starUpNeedCoin;
        refund.awakeMaterialCount += model.lstPetAwakeCostData[star].starUpNeedMaterialCount;
    }
    return refund;
}

}  // namespace tarnwick
