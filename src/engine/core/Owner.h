#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace tarnwick {

namespace detail {

// What is left of an Owner for as long as a Ref looks at it. Main thread only.
struct Life {
    enum State : uint8_t { ALIVE, DESTROYED, FREED };

    // Kept side by side in a store of their own, since every use of a Ref reads one.
    static void* operator new(size_t size);
    static void operator delete(void* life) noexcept;

    void Release() {
        if (--holders == 0) delete this;
    }

    int holders = 1;
    State state = ALIVE;
};

[[noreturn]] void FailHandle(const char* function, bool freed);

}  // namespace detail

// Anything that a Ref can point at, and that can own what runs later: listeners, timers, tweens,
// routines. All of those end when it is destroyed.
class Owner {
public:
    Owner() : _life(new detail::Life) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool IsAlive() const { return _life->state == detail::Life::ALIVE; }

protected:
    // Marks this destroyed while its memory stays good; see FreeLater.
    void EndLife() { _life->state = detail::Life::DESTROYED; }

private:
    template <class T>
    friend class Ref;

    detail::Life* _life;
};

// Keeps what was just destroyed until the end of the frame, so that running callbacks can finish.
void FreeLater(std::unique_ptr<Owner> destroyed);
void FreeDestroyed();

// Owns what belongs to nobody, for as long as the game runs.
Owner* GameLifetime();

// A weak handle. It tests false once its target is destroyed, and throws if it is used when empty
// or after the target was freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : Ref(target, target ? static_cast<const Owner*>(target)->_life : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.IsReadable() ? other._target : nullptr, other._life) {}
    Ref(const Ref& other) : Ref(other._target, other._life) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)),
          _life(std::exchange(other._life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }
    ~Ref() {
        if (_life) _life->Release();
    }

    explicit operator bool() const { return _life && _life->state == detail::Life::ALIVE; }

    T* operator->() const {
        if (!IsReadable()) detail::FailHandle(__PRETTY_FUNCTION__, _life != nullptr);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    // Null unless the target is alive.
    T* Get() const { return *this ? _target : nullptr; }

    // Empty unless the target is alive and a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Equal when they name the same target, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other._life;
    }
    bool operator==(const Owner* other) const { return _life == (other ? other->_life : nullptr); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Life* life) : _target(target), _life(life) {
        if (_life) ++_life->holders;
    }
    bool IsReadable() const { return _life && _life->state != detail::Life::FREED; }

    T* _target = nullptr;
    detail::Life* _life = nullptr;
};

// The owner argument of whatever runs later: takes `this`, a reference or any Ref.
using OwnerRef = Ref<const Owner>;

}  // namespace tarnwick
