/*
 * Keeps what a sniper scene figure shares with its behaviour tree: the rest countdown and the
 * current animation. The first hit removes the tree and plays the death, and later hits are
 * ignored.
 */
#include "game/adscenes/sniper/Advertising1Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/trees/BehaviourTree.h"
#include "engine/trees/TreeAsset.h"
#include "game/battle/hero/EffectScripts.h"

namespace tarnwick {

REGISTER_COMPONENT(Advertising1Enemy);

void Advertising1Enemy::OnWake() {
    // The animator is looked for on the first child only, so the figure's model must stay there.
    _animator = object().ChildAt(0)->Get<Animator>();
    _behaviorTree = object().Add<BehaviourTree>(TreeAsset::Load(behaviorTree));
    _isDead = false;
}

void Advertising1Enemy::OnUpdate() { leftPatrolCd = std::max(leftPatrolCd - Time::Delta(), 0.f); }

void Advertising1Enemy::OnHit(Vec3 point) {
    if (_isDead) return;
    _isDead = true;
    if (_behaviorTree) _behaviorTree->DestroyComponent();
    _animator->SetTrigger("Die");
    const Ref<SceneObject> effect = Template::Load(hitEffect)->Instantiate(point, Quat{1, 0, 0, 0});
    effect->Add<AutoDestroyEffect>();
}

void Advertising1Enemy::ChangeAnimator(const std::string& name) {
    if (name == _lastAnimatorName) return;
    // A trigger not yet used up would stay set and could still fire after the new one.
    if (!_lastAnimatorName.empty()) _animator->ResetTrigger(_lastAnimatorName);
    _animator->SetTrigger(name);
    _lastAnimatorName = name;
}

}  // namespace tarnwick
