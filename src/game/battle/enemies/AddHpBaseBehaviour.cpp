/*
 * Heals the hero when he enters the pad's trigger, then switches the pad off. SetCharged changes
 * the effect and the collider together, so a pad that looks spent cannot be triggered until it is
 * charged again.
 */
#include "game/battle/enemies/AddHpBaseBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {

REGISTER_COMPONENT(AddHpBaseBehaviour);

namespace {

constexpr float HEALED_SHARE = 0.3f;

}  // namespace

void AddHpBaseBehaviour::Init(const std::string& path, bool onSurpriseMap, int index) {
    ObstacleBehaviourBase::Init(path, onSurpriseMap, index);
    SetCharged(true);
}

void AddHpBaseBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    const auto hero = other.Find<HeroBehaviour>();
    const BattleHeroInfo& info = *hero->battleHeroInfo;
    const float bonus =
        BattleTool::GetBattleAttribute(info, AttributeType::HP_RESTORE_ADD_FIXED_VALUE);
    const float ratio = BattleTool::GetBattleAttribute(info, AttributeType::HP_RESTORE_RATIO);
    // The ratio scales the bonus too, and the fraction is cut off: with hpMax 1000, a bonus of 50
    // and a ratio of 1.5, (50 + 300) * 1.5 heals 525.
    hero->ReplyBloodValue(Math::TruncateToInt((bonus + HEALED_SHARE * info.hpMax) * ratio));
    SetCharged(false);
}

void AddHpBaseBehaviour::SetCharged(bool charged) {
    addHpEffect->SetActive(charged);
    object().Get<BoxCollider>()->SetEnabled(charged);
}

}  // namespace tarnwick
