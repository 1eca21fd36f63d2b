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

Ref<SceneObject> AutoPushEffectToPool::PlayOn(SceneObject& parent, const std::string& path,
                                              Vec3 localPosition, float localScale) {
    const Ref<SceneObject> effect = Play(path, localPosition);
    if (!effect) return nullptr;
    effect->SetParent(parent, SceneObject::Keep::LOCAL_PLACE);
    effect->SetLocalEulerAngles(Vec3(0));
    effect->SetLocalScale(localScale);
    return effect;
}

void AutoPushEffectToPool::RemoveAllOn(SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (const auto effect = child->Find<AutoPushEffectToPool>()) effect->RemoveSelf();
    }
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
