#pragma once

#include <string_view>

#include "engine/core/Map.h"
#include "game/core/ModelBase.h"
#include "game/pets/PetData.h"
#include "game/pets/PetDefine.h"
#include "game/pets/PetInfo.h"

namespace tarnwick {

enum class PetEvent {
    UNLOCK_PET_FUNCTION,
    // These four carry the pet's id,
    UNLOCK_PET,
    PET_UPGRADE,
    PET_STAR_UP,
    PET_RESET,
    // and these two the slot's index.
    PET_GO_TO_BATTLE,
    PET_CANCEL_BATTLE,
    CLEAR_NEW_TAG,
};

// The pet tables, the saved record of every pet, and the two slots from which pets follow the hero
// into battle. Every change is saved and announced at once; prices and caps are the commands'.
class PetModel : public ModelBase, public Global<PetModel> {
public:
    void LoadPetData(std::string_view dataPath);
    void LoadPetUpgradeData(std::string_view dataPath);
    void LoadPetAwakeAttributeData(std::string_view dataPath);
    void LoadPetAwakeCostData(std::string_view dataPath);
    void LoadPetInfo();
    void SavePetInfos() const;
    void SaveBattlePets() const;

    bool petFunctionUnlocked() const;
    void UnlockPetFunction();
    bool battleGrid2Unlocked() const;
    void SetBattleGrid2Unlocked(bool unlocked);

    void UnlockPet(int petId, bool isNew, bool isViewed);
    void PetUpgrade(int petId, int newLv);
    void PetStarUp(int petId, int newStar);
    void PetReset(int petId);
    void SetPetGoToBattle(int petId, int slotIndex);
    void SetPetCancelBattle(int slotIndex);
    void ClearAllNewTag();
    void SetAllViewed();

    const PetAwakeAttributeData& GetAwakeAttributeData(int petId, int star) const;
    int GetPetLvMax() const { return lstPetUpgradeData.Count() - 1; }
    List<Shared<PetInfo>> GetUnlockedPets() const;
    int GetUnlockedPetCount() const { return GetUnlockedPets().Count(); }
    // The pets of the occupied slots, in slot order.
    List<Shared<PetInfo>> GetBattlePets() const;
    bool HasEmptyBattleGrid() const;
    bool HasUnlockedNotInBattlePet() const;

    Map<int, PetData> dicPetData;
    List<PetUpgradeData> lstPetUpgradeData;
    Map<int, List<PetAwakeAttributeData>> dicPetAwakeAttributeData;
    List<PetAwakeCostData> lstPetAwakeCostData;

    // One record for each row of the pet table, and no other.
    Map<int, Shared<PetInfo>> dicPetInfo;
    List<int> lstBattlePet = {PetDefine::NO_PET, PetDefine::NO_PET};

private:
    void LoadRecords();
    void LoadBattleSlots();
    void SaveAndSend(PetEvent petEvent, int petId) const;

    // Also holds the records of pets that the table no longer has, which are only written back.
    Map<int, Shared<PetInfo>> _savedPetInfo;
};

}  // namespace tarnwick
