/*
 * Waking hides both plates and subscribes to the two shield events. From then on every fixed step
 * turns the object and moves it to the hero, whether or not the plates show.
 */
#include "game/battle/hero/ShieldRotate.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/EventCenter.h"

namespace tarnwick {

REGISTER_COMPONENT(ShieldRotate);

void ShieldRotate::OnWake() {
    ShowPlates(false);
    EventCenter::AddListener(SelfEventType::ROTATETHESHIELD, this, &ShieldRotate::OnStartShield);
    EventCenter::AddListener(SelfEventType::REMOVE_THE_SHIELD, this, &ShieldRotate::OnRemoveShield);
}

void ShieldRotate::OnFixedStep() {
    object().Rotate({0, rotateSpeed * Time::FIXED_STEP, 0});
    const Ref<BattleManager> battle = BattleManager::inst();
    if (!battle || !battle->hero) return;
    // Only x and z follow the hero; the object keeps its own height.
    object().SetPosition(Math::WithY(battle->hero->position(), object().position().y));
}

void ShieldRotate::ShowPlates(bool shown) {
    object().ChildAt(0)->SetActive(shown);
    object().ChildAt(1)->SetActive(shown);
}

}  // namespace tarnwick
