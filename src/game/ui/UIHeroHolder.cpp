/*
 * Keeps a posed model of the selected hero in the holder. A change of hero replaces the model,
 * then scales and poses it anew; a change of equipment only poses it again. The scale and weapon
 * type are kept as members, since they must outlast each model.
 */
#include "game/ui/UIHeroHolder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/HeroWeaponHolder.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float MODEL_DEPTH = 3000;
constexpr int UI_LAYER = 5;

WeaponType WornWeaponType() {
    const Shared<EquipInfo> weapon = EquipModel::inst()->GetEquipedEquipInfo(EquipPart::WEAPON);
    return weapon ? weapon->data().weaponType : WeaponType::NONE;
}

const HeroData& SelectedHero() {
    return Must(HeroModel::inst()->GetHeroData(HeroModel::inst()->selctedHeroId()));
}

}  // namespace

void UIHeroHolder::OnConstructed() {
    // Must come before the first refresh, which poses the model by this type.
    _currWeaponType = WornWeaponType();
    RefreshSelectedHero();
    HeroModel::inst()->AddListener(HeroEvent::SELECTED_HERO_CHANGE, this,
                                   &UIHeroHolder::RefreshSelectedHero);
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, this,
                                    &UIHeroHolder::OnEquipInfoUpdate);
}

void UIHeroHolder::SetHeroScale(Vec3 scale) {
    // Kept without the hero's own factor, so that the next hero gets its own: 100 with a factor of
    // 1.2 gives 120. Without a model it is only stored, and RefreshSelectedHero applies it later.
    _heroScale = scale;
    if (const auto model = holder->object()) model->SetLocalScale(scale * SelectedHero().scale);
}

void UIHeroHolder::RefreshSelectedHero() {
    const Ref<SceneObject> model = ShowHeroInHolder(holder, SelectedHero().heroId, 0, MODEL_DEPTH);
    SetHeroScale(_heroScale);
    if (const auto hands = model->FindInChildren<HeroWeaponHolder>()) {
        hands->weaponChangeCallback.Add(this, &UIHeroHolder::OnHeroWeaponChange);
    }
    RefreshHeroAnimator();
}

void UIHeroHolder::RefreshHeroAnimator() {
    PoseHeroModel(*holder->object()->FindInChildren<Animator>(), SelectedHero().heroId,
                  _currWeaponType);
}

void UIHeroHolder::OnEquipInfoUpdate() {
    const WeaponType worn = WornWeaponType();
    // Stores the new type and compares the old one, so swapping a weapon for another of the same
    // type leaves the pose alone.
    if (std::exchange(_currWeaponType, worn) != worn) RefreshHeroAnimator();
}

void UIHeroHolder::OnHeroWeaponChange() {
    // Sets the layer through the whole model, so that parts a weapon change has put under it get
    // it too.
    if (const auto model = holder->object()) model->SetLayerWithChildren(UI_LAYER);
}

}  // namespace tarnwick
