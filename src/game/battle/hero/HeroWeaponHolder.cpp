/*
 * Builds the weapon models in a hero's hands and finds their muzzles. An equipment id is turned
 * into a WeaponModel, Show stores it and has the models rebuilt, and then the signal tells others
 * to fetch the new muzzles. This happens once at the start and again when an equipment event
 * brings a different model.
 */
#include "game/battle/hero/HeroWeaponHolder.h"

#include "engine/draw/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/AssetManager.h"
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"

namespace tarnwick {
namespace {

constexpr const char* WEAPON_PATH = "Perfabs/Equip/{0}";

}  // namespace

REGISTER_COMPONENT(HeroWeaponHolder);

std::string HeroWeaponHolder::GetCurEquipId() {
    const EquipList& worn = EquipModel::inst()->lstEquippedEquipInfo;
    // The weapon is the first entry of the worn gear. An empty list, an empty slot and an entry
    // without an item all count as no weapon.
    if (worn.empty() || !worn[0] || worn[0]->itemId.empty()) return {};
    return worn[0]->equipId;
}

HeroWeaponHolder::WeaponModel HeroWeaponHolder::GetCurrWeaponPrefabName(
    const std::string& equipId) {
    const ItemData* item =
        equipId.empty() ? nullptr : ItemModel::inst()->GetItemDataByEquipId(equipId);
    // An unknown or empty id gives the default model, whose empty name leaves the hands bare. Once
    // the item is found, its equipment row must exist too.
    if (!item) return {};
    const EquipData& weapon = Must(EquipModel::inst()->GetEquipData(equipId));
    return {item->itemIcon, weapon.weaponType == WeaponType::TWO_GUNS, weapon.equipModelScale};
}

// Searches depth first and tests the weapon itself before its children. An inactive child is
// skipped with all that hangs below it.
Ref<SceneObject> HeroWeaponHolder::GetFireTransform(SceneObject& weapon) {
    if (weapon.name.ends_with("_fire")) return weapon;
    for (const Ref<SceneObject>& child : weapon.Children()) {
        if (!child->activeSelf()) continue;
        if (const Ref<SceneObject> found = GetFireTransform(*child)) return found;
    }
    return nullptr;
}

void HeroWeaponHolder::OnStart() {
    if (equipId.empty()) equipId = GetCurEquipId();
    Show(GetCurrWeaponPrefabName(equipId));
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, this,
                                    &HeroWeaponHolder::OnEquipInfoUpdate);
}

void HeroWeaponHolder::OnEquipInfoUpdate() {
    WeaponModel worn = GetCurrWeaponPrefabName(GetCurEquipId());
    // Only the prefab name is compared, so a change to other gear rebuilds nothing.
    if (worn.prefabName != _currWeapon.prefabName) Show(std::move(worn));
}

void HeroWeaponHolder::Show(WeaponModel model) {
    // Stored first because the rebuild reads it; the signal goes last so that listeners find the
    // new muzzles in place.
    _currWeapon = std::move(model);
    RefreshCurrWeapon();
    weaponChangeCallback.Send();
}

void HeroWeaponHolder::RefreshCurrWeapon() {
    if (_weapon1) _weapon1->Destroy();
    if (_weapon2) _weapon2->Destroy();
    // Cleared before the early returns, so that no muzzle of the old weapon remains when nothing
    // new is built. A single weapon also leaves the second one empty this way.
    bulletFireTransform1 = bulletFireTransform2 = nullptr;
    if (_currWeapon.prefabName.empty()) return;
    const Template* model =
        AssetManager::Load<Template>(Format(WEAPON_PATH, _currWeapon.prefabName));
    if (!model) return;

    const auto putIn = [&](const Ref<SceneObject>& hand) {
        const Ref<SceneObject> weapon = model->Instantiate(hand);
        weapon->SetLocalPosition(Vec3(0));
        weapon->SetLocalEulerAngles(Vec3(0));
        weapon->SetLocalScale(_currWeapon.scale);
        // The model takes the layer of the hand, children included, so it is drawn along with the
        // hero wherever that is shown.
        weapon->SetLayerWithChildren(hand->layer);
        return weapon;
    };
    _weapon1 = putIn(weapon1Holder);
    bulletFireTransform1 = GetFireTransform(*_weapon1);
    if (!_currWeapon.isTwoWeapon) return;
    _weapon2 = putIn(weapon2Holder);
    bulletFireTransform2 = GetFireTransform(*_weapon2);
}

}  // namespace tarnwick
