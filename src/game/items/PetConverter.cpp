#include "game/items/PetConverter.h"

#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

namespace {

int CrystalsForDebris(const PetConverter::Pet& pet, int debrisCount) {
    return Math::Saturate(int64_t{debrisCount} * pet.crystalsPerDebris);
}

}  // namespace

PetConverter::PetConverter() {
    for (const auto& [petId, info] : PetModel::inst()->dicPetInfo) {
        const PetData& data = PetModel::inst()->dicPetData.At(petId);
        _pets.Add({petId, info->unlocked, data.petDebrisId, data.petConvertStarUpMaterialCount,
                   data.petDebrisConvertStarUpMaterialCount});
    }
}

void PetConverter::ConvertDrops(const DropList& drops) {
    // Pets first: shards that stand before their pet in the list are converted too.
    for (const auto& drop : drops) ConvertPet(*drop);
    for (const auto& drop : drops) ConvertDebris(*drop);
}

void PetConverter::ConvertPet(DropInfo& drop) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    if (!item || item->itemType != ItemType::PET) return;
    Pet* pet = _pets.Find([&](const Pet& each) { return each.petId == item->itemParam; });
    if (!pet) return;
    if (pet->owned) {
        drop = {CRYSTAL_ITEM_ID, pet->crystalsPerPet};
    } else {
        pet->owned = true;
        _newPets.Add(*pet);
    }
}

void PetConverter::ConvertDebris(DropInfo& drop) {
    if (!ItemModel::inst()->IsOfType(drop.dropItemId, ItemType::PET_DEBRIS)) return;
    const Pet* pet =
        _pets.Find([&](const Pet& each) { return each.debrisItemId == drop.dropItemId; });
    if (!pet || !pet->owned) return;
    drop = {CRYSTAL_ITEM_ID, CrystalsForDebris(*pet, drop.dropItemCount)};
    _convertedDebris = true;
}

void PetConverter::ConvertHeldDebris() {
    for (const Pet& pet : _newPets) {
        const int held = ItemModel::inst()->GetItemCount(pet.debrisItemId);
        if (held < 1) continue;
        ItemModel::inst()->UseItem(pet.debrisItemId, held);
        ItemTool::GiveItem(DropInfo::Create(CRYSTAL_ITEM_ID, CrystalsForDebris(pet, held)),
                           GAIN_MONEY_USAGE::NONE,
                           GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PET_SUMMON_CONVERT);
        _convertedDebris = true;
    }
}

}  // namespace tarnwick
