#pragma once

#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Owner.h"

namespace tarnwick {

class Behaviour;
class Collider;
class SceneObject;

// The trigger notices that a behaviour's class overrides. Physics tells a behaviour only those
// that it hears, since the others would run the empty defaults.
namespace TriggerNotice {
constexpr uint8_t ENTER = 1;
constexpr uint8_t STAY = 2;
constexpr uint8_t EXIT = 4;
constexpr uint8_t ALL = ENTER | STAY | EXIT;

// A member pointer to a notice that nothing overrides has the type of Behaviour's own. Where the
// name is hidden, overloaded or out of reach, it cannot tell, and so the notice is heard.
template <class T>
constexpr uint8_t HeardBy() {
    using Default = void (Behaviour::*)(Collider&);
    uint8_t heard = 0;
    if constexpr (!requires {
                      { &T::OnTriggerEnter } -> std::same_as<Default>;
                  })
        heard |= ENTER;
    if constexpr (!requires {
                      { &T::OnTriggerStay } -> std::same_as<Default>;
                  })
        heard |= STAY;
    if constexpr (!requires {
                      { &T::OnTriggerExit } -> std::same_as<Default>;
                  })
        heard |= EXIT;
    return heard;
}
}  // namespace TriggerNotice

// One job of a scene object. It wakes once, when its object is first active, and is running while
// it is enabled and the object is active. Game code derives from Behaviour.
class Component : public Owner {
public:
    // Not to be used in the constructor.
    SceneObject& object() const { return *_object; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }

    // Removes this from its object, which stays.
    void DestroyComponent();

    // Those of TriggerNotice that its class hears; all of them unless it was made by MakeComponent.
    // Less those that it has stopped hearing.
    uint8_t heardNotices() const { return _heardNotices; }
    // Counts the times that any component has begun to hear again a notice that it had stopped
    // hearing, so that what is known of who hears what can be trusted while it stays the same.
    static uint32_t noticesRegained() { return _noticesRegained; }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only if it has woken.
    virtual void OnDestroy() {}
    // The object's place in the world has changed. Not called again until that place has been read.
    virtual void OnTransformChanged() {}
    // Hears only those of its class's notices that are among these, until told otherwise, so that
    // physics need not send what it would ignore.
    void HearOnly(uint8_t notices) {
        const uint8_t heard = _classNotices & notices;
        if (heard & ~_heardNotices) ++_noticesRegained;
        _heardNotices = heard;
    }

private:
    friend class SceneObject;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... arguments);

    // For Behaviour, which must not depend on what its subclasses override.
    virtual void OnRunningChanged() {}
    virtual void OnObjectDeactivated() {}

    void FollowObject();
    void SetRunning(bool running);
    void Finish();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _finishing = false;
    uint8_t _heardNotices = TriggerNotice::ALL;
    uint8_t _classNotices = TriggerNotice::ALL;
    // Whether its class overrides OnTransformChanged; so unless it was made by MakeComponent.
    bool _hearsMoves = true;
    inline static uint32_t _noticesRegained = 0;
};

// Makes one while its type is known, which is how it learns what it hears.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    component->_heardNotices = component->_classNotices = TriggerNotice::HeardBy<T>();
    // Where a class overrides it, the name is out of reach here, and the move is heard.
    component->_hearsMoves = !requires {
        { &T::OnTransformChanged } -> std::same_as<void (Component::*)()>;
    };
    return component;
}

void ReportStepFault(const Component& component, std::string_view step);

// What dynamic_cast answers, or null. That cast compares the names of the types as text, and a
// frame asks it of the same few types tens of thousands of times, so each type's answer is kept.
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_const_t<C>>
T* CastComponent(C* component) {
    static constexpr std::ptrdiff_t NOT_ONE = PTRDIFF_MIN;
    using Byte = std::conditional_t<std::is_const_v<C>, const std::byte, std::byte>;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    // The same type is often asked about many times over, so the last answer comes first.
    thread_local const std::type_info* lastType = nullptr;
    thread_local std::ptrdiff_t lastOffset = NOT_ONE;
    if (!component) return nullptr;
    const std::type_info* type = &typeid(*component);
    if (type != lastType) {
        auto [known, isNew] = offsets.try_emplace(type, NOT_ONE);
        if (isNew) {
            if (T* cast = dynamic_cast<T*>(component))
                known->second = reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(component);
        }
        lastType = type;
        lastOffset = known->second;
    }
    if (lastOffset == NOT_ONE) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + lastOffset);
}

// Like Guard, with the component and its object as the place.
template <class F>
void GuardStep(const Component& component, std::string_view step, F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportStepFault(component, step);
    }
}

}  // namespace tarnwick
