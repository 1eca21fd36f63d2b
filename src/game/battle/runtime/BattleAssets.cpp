/*
 * Lends out pooled scene objects and looks up sounds, both by resource path. Preloading builds a
 * pool around a template and fills it; taking an object wakes it in the active scene, and
 * returning it puts it to rest and stores it for the next taker. A table of flags by object id
 * tells which objects are waiting, and so keeps one object from being stored twice.
 */
#include "game/battle/runtime/BattleAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/draw/Template.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundTool.h"

namespace tarnwick {
namespace {

// Detaching keeps the object from sharing the fate of its former parent. Taking it from the pool
// undoes the other two steps.
void PutToRest(SceneObject& object) {
    object.SetParent(nullptr);
    object.SetActive(false);
    object.KeepAcrossScenes();
}

}  // namespace

bool BattleAssets::PreloadGameObject(const std::string& path, int count) {
    if (!HasPool(path)) {
        const Template* prefab = AssetManager::Load<Template>(path);
        // Nothing has been stored yet, so a later call tries the template again.
        if (!prefab) return false;
        const auto make = [prefab] {
            const Ref<SceneObject> object = prefab->Instantiate();
            PutToRest(*object);
            return object;
        };
        _pools.emplace(path, Pool{prefab, {make, nullptr}});
    }
    auto& objects = FindPool(path)->objects;
    objects.FillTo(count);
    for (const auto& object : objects.GetAll()) {
        // Marked here as well as on return, so that pushing an object that was never taken is
        // caught too.
        if (object) _isWaiting[object->id()] = true;
    }
    return true;
}

void BattleAssets::PreloadAudio(const std::string& path) {
    _clips.emplace(path, AudioClip::Load(path));
}

void BattleAssets::ClearAllAssets() {
    _clips.clear();
    _isWaiting.clear();
    // The tables go first, since what is destroyed may try to return other objects.
    for (const auto& [path, pool] : std::exchange(_pools, {})) {
        for (const auto& object : pool.objects.GetAll()) {
            if (object) object->Destroy();
        }
    }
}

Ref<SceneObject> BattleAssets::GetGameObjectFromPool(std::string_view path) {
    // A count of 0 creates the pool without filling it. A failed load ends here, before FindPool
    // would log a missing pool.
    if (loadsOnDemand && !HasPool(path) && !PreloadGameObject(std::string(path), 0)) return nullptr;
    Pool* pool = FindPool(path);
    if (!pool) return nullptr;
    Ref<SceneObject> object = pool->objects.Get();
    // One that was returned while it was being destroyed has left a dead handle behind.
    while (!object) object = pool->objects.Get();
    _isWaiting[object->id()] = false;
    object->MoveToActiveScene();
    object->SetActive(true);
    return object;
}

void BattleAssets::PushGameObjectToPool(std::string_view path, Ref<SceneObject> object) {
    // Once everything has been cleared there are no pools, and late returns end here without
    // FindPool's error.
    if (_pools.empty() || !object) return;
    Pool* pool = FindPool(path);
    if (!pool) return;
    // The exchange marks the object as waiting and yields the old flag. An id not seen before
    // reads as false and is accepted; true means that the object is already stored, so it is not
    // stored again.
    if (std::exchange(_isWaiting[object->id()], true)) return Log::Error("对象重复回收：{0}", path);
    PutToRest(*object);
    pool->objects.Store(object);
}

const AudioClip* BattleAssets::GetPreloadedAudio(std::string_view path, bool loadIfNotFound) {
    // A clip remembered as missing is found here as null, and logs nothing.
    if (const auto found = _clips.find(path); found != _clips.end()) return found->second;
    if (!loadIfNotFound && !loadsOnDemand) {
        Log::Error("资源{0}没有预加载", path);
        return nullptr;
    }
    const AudioClip* clip = AudioClip::Load(std::string(path));
    // Only a clip that was found is kept, so a missing one is sought and reported again at each
    // such call.
    if (clip) {
        _clips.emplace(path, clip);
    } else {
        Log::Error("找不到音频资源{0}", path);
    }
    return clip;
}

void BattleAssets::PlaySound(std::string_view path) {
    SoundTool::inst()->PlaySoundEffect(GetPreloadedAudio(path));
}

const Template* BattleAssets::GetPrefab(std::string_view path) const {
    const auto found = _pools.find(path);
    return found == _pools.end() ? nullptr : found->second.prefab;
}

int BattleAssets::GetWaitingCount(std::string_view path) const {
    const auto found = _pools.find(path);
    return found == _pools.end() ? 0 : found->second.objects.GetObjCount();
}

BattleAssets::Pool* BattleAssets::FindPool(std::string_view path) {
    if (const auto found = _pools.find(path); found != _pools.end()) return &found->second;
    Log::Error("资源 {0} 没有创建对象池", path);
    return nullptr;
}

}  // namespace tarnwick
