#pragma once

#include <array>
#include <cstring>
#include <memory>

#include "engine/core/Owner.h"

namespace tarnwick {

// Something to call later, tied to an owner: once that is destroyed, calling does nothing, as does
// calling an empty one. Write {this, &Window::OnOk}, {this, [=, this] { ... }} or, for a static
// function, &Tool::OnDone. The function may take all the arguments, or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>
    Callback(OwnerRef owner, F function)
        : _owner(std::move(owner)), _body(new BodyOf<F>(std::move(function))) {}

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(T* owner, M method)
        : Callback(OwnerRef(owner), [owner, method](Args... arguments) {
              if constexpr (std::is_invocable_v<M, T*, Args...>) {
                  (owner->*method)(std::forward<Args>(arguments)...);
              } else {
                  (owner->*method)();
              }
          }) {
        Identify(method);
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(const Ref<T>& owner, M method) : Callback(&*owner, method) {}

    template <class R, class... Parameters>
        requires std::is_invocable_v<R (*)(Parameters...), Args...> || (sizeof...(Parameters) == 0)
    Callback(R (*function)(Parameters...)) : Callback(OwnerRef(GameLifetime()), function) {
        Identify(function);
    }

    void operator()(Args... arguments) const {
        if (!*this) return;
        const auto running = _body;  // the function may reassign or free this callback
        running->Call(std::forward<Args>(arguments)...);
    }

    explicit operator bool() const { return _body && _owner; }
    const OwnerRef& owner() const { return _owner; }

    // The same method of the same owner, or copies of one callback.
    bool operator==(const Callback& other) const {
        if (_body == other._body) return true;
        return _body && other._body && _owner == other._owner && _body->method != Identity{} &&
               _body->method == other._body->method;
    }

private:
    using Identity = std::array<uintptr_t, 2>;

    struct Body {
        virtual ~Body() = default;
        virtual void Call(Args... arguments) = 0;

        Identity method{};
    };

    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(F function) : function(std::move(function)) {}
        void Call(Args... arguments) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(std::forward<Args>(arguments)...);
            } else {
                function();
            }
        }

        F function;
    };

    template <class M>
    void Identify(M method) {
        static_assert(sizeof method <= sizeof(Identity));
        std::memcpy(_body->method.data(), &method, sizeof method);
    }

    // Converts to the base first, so that one kind of control block serves every function.
    struct Handle : std::shared_ptr<Body> {
        Handle() = default;
        explicit Handle(Body* body) : std::shared_ptr<Body>(body) {}
    };

    OwnerRef _owner;
    Handle _body;
};

using Action = Callback<>;

}  // namespace tarnwick
