#pragma once

#include "game/equipment/WeaponType.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"

namespace tarnwick {

// The selected hero's model, posed for the weapon worn; it follows both. Its feet are at the
// centre, and it is unseen until it is given a scale. Of the gear only the weapon is seen on it:
// a cloak, a hat or boots change the numbers beside the figure, never the figure.
class UIHeroHolder : public Container {
public:
    UI_COMPONENT(UIHeroHolder, "Common/HeroHolder");

    void SetHeroScale(Vec3 scale);
    void RefreshSelectedHero();
    void RefreshHeroAnimator();

    Child<Graph> holder{this, "holder"};

private:
    void OnConstructed() override;
    void OnEquipInfoUpdate();
    void OnHeroWeaponChange();

    WeaponType _currWeaponType = WeaponType::NONE;
    Vec3 _heroScale{0};
};

}  // namespace tarnwick
