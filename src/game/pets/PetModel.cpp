/*
 * Loads the pet tables and the player's pet records, and applies changes to those records. The
 * tables have to be loaded before LoadPetInfo, which makes records from the pet table and clamps
 * levels by the upgrade table. A setter writes into the shared record or slot first and sends its
 * event last, so listeners read the new state. Levels, stars and slot indexes are taken as given.
 */
#include "game/pets/PetModel.h"

#include <algorithm>

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/data/Tables.h"

namespace tarnwick {

void PetModel::LoadPetData(std::string_view dataPath) {
    dicPetData = LoadTable<Map<int, PetData>>(dataPath);
}

void PetModel::LoadPetUpgradeData(std::string_view dataPath) {
    lstPetUpgradeData = LoadTable<List<PetUpgradeData>>(dataPath);
}

void PetModel::LoadPetAwakeAttributeData(std::string_view dataPath) {
    dicPetAwakeAttributeData = LoadGrouped(dataPath, &PetAwakeAttributeData::petId);
}

void PetModel::LoadPetAwakeCostData(std::string_view dataPath) {
    lstPetAwakeCostData = LoadTable<List<PetAwakeCostData>>(dataPath);
}

void PetModel::LoadPetInfo() {
    LoadRecords();
    LoadBattleSlots();
}

void PetModel::LoadRecords() {
    _savedPetInfo = LoadSavedOrNew<decltype(_savedPetInfo)>(PrefsKey::PET_INFO);
    // A row without a saved record, as on a first run or after the table has grown, gets a locked
    // record at level 1.
    const auto newIds =
        dicPetData.Keys().Where([&](int petId) { return !_savedPetInfo.Get(petId); });
    for (const int petId : newIds) _savedPetInfo.Set(petId, MakeShared<PetInfo>());

    // Both maps share the same record objects, so a change made through dicPetInfo is what
    // SavePetInfos writes.
    dicPetInfo.clear();
    for (const auto& [petId, pet] : _savedPetInfo) {
        if (!dicPetData.Contains(petId)) continue;
        // A record made above still has id 0; other lookups go from the record's id back to the
        // table.
        pet->petId = petId;
        // Both are positions in the tables.
        pet->petLv = std::clamp(pet->petLv, 1, GetPetLvMax());
        pet->petStar = std::clamp(pet->petStar, 0, PetDefine::PET_STAR_MAX);
        // The flag is not saved. Left false, it would make the grids show NEW for every loaded
        // pet.
        pet->isViewed = true;
        dicPetInfo.Set(petId, pet);
    }
    // Saved after the loop, so that new records are written with their ids.
    if (!newIds.empty()) SavePetInfos();
}

void PetModel::LoadBattleSlots() {
    const auto saved = LoadSavedOrNew<List<int>>(PrefsKey::BATTLE_PET);
    for (int slot = 0; slot < lstBattlePet.Count(); ++slot) {
        // A saved list that is too short, or a pet that has left the table, empties the slot.
        // GetBattlePets relies on this, as it looks up every id it finds there.
        const bool known = saved.HasIndex(slot) && dicPetData.Contains(saved[slot]);
        lstBattlePet[slot] = known ? saved[slot] : PetDefine::NO_PET;
    }

    if (battleGrid2Unlocked()) return;
    const int bestSection = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    // A pet already in the second slot opens it too, whatever section was reached.
    if (bestSection >= PetDefine::PET_BATTLE_GRID_2_UNLOCK_NEED_PASS_SECTION ||
        lstBattlePet[1] != PetDefine::NO_PET) {
        SetBattleGrid2Unlocked(true);
    }
}

void PetModel::SavePetInfos() const { SaveJson(PrefsKey::PET_INFO, _savedPetInfo); }

void PetModel::SaveBattlePets() const { SaveJson(PrefsKey::BATTLE_PET, lstBattlePet); }

void PetModel::SaveAndSend(PetEvent petEvent, int petId) const {
    SavePetInfos();
    SendEvent(petEvent, petId);
}

bool PetModel::petFunctionUnlocked() const {
    // The key's presence is the flag; its value is not looked at.
    return Prefs::HasKey(PrefsKey::PET_FUNCTION_UNLOCKED);
}

void PetModel::UnlockPetFunction() {
    if (petFunctionUnlocked()) return;
    Prefs::SetInt(PrefsKey::PET_FUNCTION_UNLOCKED, 1);
    SendEvent(PetEvent::UNLOCK_PET_FUNCTION);
}

bool PetModel::battleGrid2Unlocked() const {
    return Prefs::GetInt(PrefsKey::PET_BATTLE_GRID_2_UNLOCKED) == 1;
}

void PetModel::SetBattleGrid2Unlocked(bool unlocked) {
    Prefs::SetInt(PrefsKey::PET_BATTLE_GRID_2_UNLOCKED, unlocked ? 1 : 0);
}

// All three fields are set before the event, so a listener that picks a tip reads them together.
void PetModel::UnlockPet(int petId, bool isNew, bool isViewed) {
    PetInfo& pet = *dicPetInfo.At(petId);
    pet.isNew = isNew;
    pet.isViewed = isViewed;
    pet.unlocked = true;
    SaveAndSend(PetEvent::UNLOCK_PET, petId);
    AnalysticsUtil::CollectPetUnlock(petId);
}

void PetModel::PetUpgrade(int petId, int newLv) {
    dicPetInfo.At(petId)->petLv = newLv;
    SaveAndSend(PetEvent::PET_UPGRADE, petId);
}

void PetModel::PetStarUp(int petId, int newStar) {
    dicPetInfo.At(petId)->petStar = newStar;
    SaveAndSend(PetEvent::PET_STAR_UP, petId);
}

// The pet stays unlocked and keeps its battle slot. A refund has to be counted before this call,
// since it is worked out from the level and star cleared here.
void PetModel::PetReset(int petId) {
    PetInfo& pet = *dicPetInfo.At(petId);
    pet.petLv = 1;
    pet.petStar = 0;
    SaveAndSend(PetEvent::PET_RESET, petId);
}

void PetModel::SetPetGoToBattle(int petId, int slotIndex) {
    // A pet that held the slot is overwritten, without a PET_CANCEL_BATTLE event.
    lstBattlePet[slotIndex] = petId;
    SaveBattlePets();
    SendEvent(PetEvent::PET_GO_TO_BATTLE, slotIndex);
}

void PetModel::SetPetCancelBattle(int slotIndex) {
    lstBattlePet[slotIndex] = PetDefine::NO_PET;
    SaveBattlePets();
    SendEvent(PetEvent::PET_CANCEL_BATTLE, slotIndex);
}

void PetModel::ClearAllNewTag() {
    for (const auto& [petId, pet] : dicPetInfo) pet->isNew = false;
    SendEvent(PetEvent::CLEAR_NEW_TAG);
}

// Sends no event, unlike ClearAllNewTag.
void PetModel::SetAllViewed() {
    for (const auto& [petId, pet] : dicPetInfo) pet->isViewed = true;
}

const PetAwakeAttributeData& PetModel::GetAwakeAttributeData(int petId, int star) const {
    // The star serves as a position, which holds because the rows run in star order from 0.
    return dicPetAwakeAttributeData.At(petId)[star];
}

List<Shared<PetInfo>> PetModel::GetUnlockedPets() const {
    return dicPetInfo.Values().Where([](const auto& pet) { return pet->unlocked; });
}

List<Shared<PetInfo>> PetModel::GetBattlePets() const {
    List<Shared<PetInfo>> pets;
    for (const int petId : lstBattlePet) {
        if (petId != PetDefine::NO_PET) pets.Add(dicPetInfo.At(petId));
    }
    return pets;
}

bool PetModel::HasEmptyBattleGrid() const {
    // While the second slot is closed, only the first one counts.
    return lstBattlePet[0] == PetDefine::NO_PET ||
           (battleGrid2Unlocked() && lstBattlePet[1] == PetDefine::NO_PET);
}

bool PetModel::HasUnlockedNotInBattlePet() const {
    return GetUnlockedPets().Any(
        [&](const auto& pet) { return !lstBattlePet.Contains(pet->petId); });
}

}  // namespace tarnwick
