#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ObjPool.h"

namespace tarnwick {

class AudioClip;
class Template;

// What a battle has preloaded, by resource path: templates, a pool of objects for each, and sounds.
// A waiting object is inactive, has no parent and outlives scene changes; one that is handed out
// ends with the scene unless it is returned. Taking and returning cost constant time and allocate
// nothing while the pool has an object to give.
class BattleAssets : public Global<BattleAssets> {
public:
    // --- Loading ---

    // Makes the pool of a template unless it is there, and fills it up to `count` waiting objects.
    // False, with a warning and no pool, when there is no such template.
    bool PreloadGameObject(const std::string& path, int count);
    // A clip that is missing is remembered as missing.
    void PreloadAudio(const std::string& path);
    // Destroys the waiting objects and forgets everything. Objects returned later are ignored.
    void ClearAllAssets();

    // --- In battle ---

    // An active object in the active scene, the last one returned first. Empty, with an error, for
    // a path that has no pool.
    Ref<SceneObject> GetGameObjectFromPool(std::string_view path);
    // Takes it back under the path that it was got by. Does nothing for an empty or destroyed one.
    void PushGameObjectToPool(std::string_view path, Ref<SceneObject> object);
    // Null for a missing clip. A path that was not preloaded is an error, unless it may be loaded.
    const AudioClip* GetPreloadedAudio(std::string_view path, bool loadIfNotFound = false);
    // Plays a preloaded clip once.
    void PlaySound(std::string_view path);

    bool HasPool(std::string_view path) const { return _pools.contains(path); }
    // To look at a template without making a copy. Null unless it is preloaded.
    const Template* GetPrefab(std::string_view path) const;
    // 0 for a path that has no pool.
    int GetWaitingCount(std::string_view path) const;

    // For tools and tests, which ask for what no battle foresees: whatever was not preloaded is
    // then loaded when it is first taken.
    bool loadsOnDemand = false;

private:
    struct Pool {
        const Template* prefab;
        ObjPool<Ref<SceneObject>> objects;
    };

    // Lets a path be looked up without making a string of it.
    struct PathHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByPath = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;

    // Null, with an error, when there is none.
    Pool* FindPool(std::string_view path);

    ByPath<Pool> _pools;
    ByPath<const AudioClip*> _clips;
    // By object id. Each object keeps its entry, so that changing it allocates nothing.
    std::unordered_map<int, bool> _isWaiting;
};

}  // namespace tarnwick
