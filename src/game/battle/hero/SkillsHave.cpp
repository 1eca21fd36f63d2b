/*
 * Creates the scene's instance on request and has it listen for the shield event; an event sent
 * before it wakes is not remembered.
 */
#include "game/battle/hero/SkillsHave.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventCenter.h"

namespace tarnwick {

REGISTER_COMPONENT(SkillsHave);

Ref<SkillsHave> SkillsHave::GetInstance() {
    return inst() ? inst() : SceneObject::Create("SkillsHave")->Add<SkillsHave>();
}

void SkillsHave::OnWake() {
    BecomeInstance();
    EventCenter::AddListener(SelfEventType::ROTATETHESHIELD, this, &SkillsHave::OnShieldCalled);
}

}  // namespace tarnwick
