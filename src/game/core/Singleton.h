#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace tarnwick {

// The one T of the process, which any thread may ask for. Unlike a Global it outlives a restart, so
// it is no place for the game's state.
template <class T>
class Singleton {
public:
    static T* Instance() {
        static T instance;
        return &instance;
    }
};

// A component that is found in the scene, or else made, when it is first asked for.
template <class T>
class Singletons : public Behaviour, public SceneSingleton<T> {
public:
    static Ref<T> Instance() {
        if (const Ref<T> recorded = SceneSingleton<T>::inst()) return recorded;
        Ref<T> instance = World::inst()->Find<T>();
        if (!instance) instance = SceneObject::Create(TypeName(typeid(T)))->template Add<T>();
        // It may not have woken yet.
        static_cast<Singletons&>(*instance).BecomeInstance();
        return instance;
    }

protected:
    void OnWake() override { this->ClaimInstance(); }
};

// The same, and it survives scene changes.
template <class T>
class OrvelSingleton : public Singletons<T> {
protected:
    void OnWake() override {
        this->object().KeepAcrossScenes();
        Singletons<T>::OnWake();
    }
};

}  // namespace tarnwick
