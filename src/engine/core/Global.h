#pragma once

#include <typeinfo>

namespace tarnwick {

namespace detail {

struct GlobalSlot {
    void* value = nullptr;
    bool constructing = false;
};

void* CreateGlobal(GlobalSlot& slot, const std::type_info& type, void* (*create)(),
                   void (*destroy)(void*));

}  // namespace detail

// The one T of the running game, made on first use. All that changes and is static lives here, so
// that a test can restart the game in one process. Main thread only.
template <class T>
T& GlobalState() {
    static constinit detail::GlobalSlot slot;
    if (slot.value) return *static_cast<T*>(slot.value);
    return *static_cast<T*>(detail::CreateGlobal(
        slot, typeid(T), []() -> void* { return new T(); },
        [](void* value) { delete static_cast<T*>(value); }));
}

// Gives a class its `inst()`, which is never null. The constructor must not reach `inst()` itself.
template <class T>
class Global {
public:
    static T* inst() { return &GlobalState<T>(); }
};

// Frees every global, the youngest first.
void TearDownGlobals();

}  // namespace tarnwick
