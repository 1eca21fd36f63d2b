#include "game/battle/runtime/AutoPushEffectToPool.h"

#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/ui/ParticleSystemTool.h"

namespace tarnwick {
namespace {

// The effects that wait for their particles to play out. A storm of bullets plays hundreds of them
// a second, so they wait in one list, which each frame walks after the updates as it would walk
// their routines, instead of a routine each.
class PlayingEffects : public Owner, public Global<PlayingEffects> {
public:
    PlayingEffects() { Engine::On(Phase::TWEENS).Add(this, &PlayingEffects::ReturnPlayed); }

    void Add(AutoPushEffectToPool& effect, float seconds) {
        _playing.push_back({effect, Time::FrameCount(), 0, seconds});
    }

private:
    struct Playing {
        Ref<AutoPushEffectToPool> effect;
        // Like a routine's wait, it lasts at least one frame and counts the frames' times.
        int since;
        double elapsed;
        float seconds;
    };

    // What a return sets off may play more effects, which wait from the next frame on.
    void ReturnPlayed() {
        const size_t count = _playing.size();
        for (size_t index = 0; index < count; ++index) {
            Playing& playing = _playing[index];
            if (!playing.effect || playing.since == Time::FrameCount()) continue;
            playing.elapsed += Time::Delta();
            if (!Wait::Reached(playing.elapsed, playing.seconds)) continue;
            const Ref<AutoPushEffectToPool> effect = std::exchange(playing.effect, nullptr);
            GuardStep(*effect, "return", [&] { effect->RemoveSelf(); });
        }
        // Those returned, and those taken off or destroyed meanwhile.
        std::erase_if(_playing, [](const Playing& playing) { return !playing.effect; });
    }

    std::vector<Playing> _playing;
};

}  // namespace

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
    BattleAssets::inst()->PushGameObjectToPool(path, object());
    DestroyComponent();
}

void AutoPushEffectToPool::OnStart() {
    PlayingEffects::inst()->Add(*this, ParticleSystemTool::GetParticleSystemTime(object()));
}

}  // namespace tarnwick
