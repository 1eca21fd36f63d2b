#include "game/battle/runtime/AutoPushEffectToPool.h"

#include "game/battle/runtime/BattleAssets.h"
#include "game/ui/ParticleSystemTool.h"

namespace tarnwick {

Ref<SceneObject> AutoPushEffectToPool::Play(const std::string& path, Vec3 position) {
    const Ref<SceneObject> effect = BattleAssets::inst()->GetGameObjectFromPool(path);
    if (!effect) return nullptr;
    effect->SetPosition(position);
    effect->Add<AutoPushEffectToPool>(path);
    return effect;
}

void AutoPushEffectToPool::RemoveSelf() {
    StopAllRoutines();
    BattleAssets::inst()->PushGameObjectToPool(path, object());
    DestroyComponent();
}

Routine AutoPushEffectToPool::RemoveWhenPlayed() {
    co_await Seconds(ParticleSystemTool::GetParticleSystemTime(object()));
    RemoveSelf();
}

}  // namespace tarnwick
