#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Puts the model of a weapon in a hero's hands, in battle and on the screens, and changes it with
// the player's equipment. It begins in its first frame, so a disabled one leaves the hands empty.
// The weapon is the only piece of gear that a hero is seen to wear.
class HeroWeaponHolder : public Behaviour {
public:
    struct WeaponModel {
        // Under "Perfabs/Equip/"; empty for no weapon.
        std::string prefabName;
        bool isTwoWeapon = false;
        float scale = 1;
    };

    // Of the weapon worn; empty without one.
    static std::string GetCurEquipId();
    static WeaponModel GetCurrWeaponPrefabName(const std::string& equipId);
    // The first active part whose name ends with "_fire", or none.
    static Ref<SceneObject> GetFireTransform(SceneObject& weapon);
    void RefreshCurrWeapon();

    // Sent after the models have been built anew.
    Signal<> weaponChangeCallback;
    // The hands, from the template.
    Ref<SceneObject> weapon1Holder;
    Ref<SceneObject> weapon2Holder;
    // The muzzles; empty where there is no gun.
    Ref<SceneObject> bulletFireTransform1;
    Ref<SceneObject> bulletFireTransform2;
    // Set it before the first frame to show another weapon than the one worn.
    std::string equipId;

    template <class V>
    void Fields(V& visit) {
        visit("weapon1Holder, weapon2Holder, equipId", weapon1Holder, weapon2Holder, equipId);
    }

protected:
    void OnStart() override;

private:
    void Show(WeaponModel model);
    void OnEquipInfoUpdate();

    WeaponModel _currWeapon;
    Ref<SceneObject> _weapon1;
    Ref<SceneObject> _weapon2;
};

}  // namespace tarnwick
