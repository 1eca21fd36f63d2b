/*
 * Rewrites the pet and shard records of a grant into crystals, judged against a snapshot of the
 * pets taken at construction. ConvertDrops updates that snapshot as new pets turn up and remembers
 * them in _newPets; ConvertHeldDebris later reads that list, so it has work only after
 * ConvertDrops.
 */
#include "game/items/PetConverter.h"

#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

namespace {

int CrystalsForDebris(const PetConverter::Pet& pet, int debrisCount) {
    // Widened before multiplying: 3,000,000 shards at 1,000 each make 3,000,000,000, too much for
    // an int, and are saturated.
    return Math::Saturate(int64_t{debrisCount} * pet.crystalsPerDebris);
}

int CrystalsForPets(const PetConverter::Pet& pet, int petCount) {
    return Math::Saturate(int64_t{petCount} * pet.crystalsPerPet);
}

}  // namespace

PetConverter::PetConverter() {
    for (const auto& [petId, info] : PetModel::inst()->dicPetInfo) {
        const PetData& data = PetModel::inst()->dicPetData.At(petId);
        _pets.Add({petId, info->unlocked, data.petDebrisId, data.petConvertStarUpMaterialCount,
                   data.petDebrisConvertStarUpMaterialCount});
    }
}

void PetConverter::ConvertDrops(DropList& drops) {
    // Pets first: shards that stand before their pet in the list are converted too.
    for (int i = 0; i < drops.Count(); i++) {
        const int surplus = ConvertPet(*drops[i]);
        // The ++i puts the crystals right after the pet and also steps over them, so the loop goes
        // on with the next original record.
        if (surplus > 0) drops.Insert(++i, DropInfo::Create(CRYSTAL_ITEM_ID, surplus));
    }
    for (const auto& drop : drops) ConvertDebris(*drop);
}

int PetConverter::ConvertPet(DropInfo& drop) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    if (!item || item->itemType != ItemType::PET) return 0;
    Pet* pet = _pets.Find([&](const Pet& each) { return each.petId == item->itemParam; });
    if (!pet) return 0;
    if (pet->owned) {
        drop = {CRYSTAL_ITEM_ID, CrystalsForPets(*pet, drop.dropItemCount)};
        return 0;
    }
    // Find returns a pointer into _pets, so this marks the snapshot itself: later records of the
    // pet, and its shards, are then converted.
    pet->owned = true;
    _newPets.Add(*pet);
    // The pet is unlocked once; the other copies are paid as crystals, as for a pet already owned,
    // rather than lost.
    if (drop.dropItemCount <= 1) return 0;
    // Three copies of a new pet worth 10 crystals each leave a record of 1 and return 20.
    const int surplus = drop.dropItemCount - 1;
    drop.dropItemCount = 1;
    return CrystalsForPets(*pet, surplus);
}

void PetConverter::ConvertDebris(DropInfo& drop) {
    if (!ItemModel::inst()->IsOfType(drop.dropItemId, ItemType::PET_DEBRIS)) return;
    const Pet* pet =
        _pets.Find([&](const Pet& each) { return each.debrisItemId == drop.dropItemId; });
    // Shards of a pet not yet owned stay shards.
    if (!pet || !pet->owned) return;
    drop = {CRYSTAL_ITEM_ID, CrystalsForDebris(*pet, drop.dropItemCount)};
    _convertedDebris = true;
}

void PetConverter::ConvertHeldDebris() {
    for (const Pet& pet : _newPets) {
        const int held = ItemModel::inst()->GetItemCount(pet.debrisItemId);
        if (held < 1) continue;
        ItemModel::inst()->UseItem(pet.debrisItemId, held);
        // The nested grant builds its own converter. Crystals bring no new pet, so that converter
        // has nothing to trade in and the nesting ends there.
        ItemTool::GiveItem(DropInfo::Create(CRYSTAL_ITEM_ID, CrystalsForDebris(pet, held)),
                           GAIN_MONEY_USAGE::NONE,
                           GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PET_SUMMON_CONVERT);
        _convertedDebris = true;
    }
}

}  // namespace tarnwick
