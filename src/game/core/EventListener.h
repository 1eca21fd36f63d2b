#pragma once

#include "engine/core/Callback.h"
#include "game/core/EventArgument.h"

namespace tarnwick {

namespace detail {

template <class... Parameters>
struct ParameterList {};

template <class R, class... P>
ParameterList<std::decay_t<P>...> ParametersOf(R (*)(P...));
template <class R, class T, class... P>
ParameterList<std::decay_t<P>...> ParametersOf(R (T::*)(P...));
template <class R, class T, class... P>
ParameterList<std::decay_t<P>...> ParametersOf(R (T::*)(P...) const);
template <class F>
auto ParametersOf(const F&) -> decltype(ParametersOf(&F::operator()));

}  // namespace detail

// A Callback that reads its parameters out of an event's arguments. Write {this, &Window::OnX},
// {this, [this](int id) { ... }} or &Tool::OnX. A function without parameters suits every event.
class EventListener {
public:
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    EventListener(const OwnerRef& owner, F function) {
        Bind(owner, std::move(function), decltype(detail::ParametersOf(function))());
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    EventListener(T* owner, M method) {
        Bind(
            owner, [owner, method](auto... arguments) { (owner->*method)(arguments...); },
            decltype(detail::ParametersOf(method))());
        Identify(method);
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    EventListener(const Ref<T>& owner, M method) : EventListener(&*owner, method) {}

    template <class R, class... Parameters>
    EventListener(R (*function)(Parameters...)) : EventListener(GameLifetime(), function) {
        Identify(function);
    }

    // There must be an argument for each parameter.
    void operator()(const EventArgument* arguments) const { _call(arguments); }

    // False once the owner is destroyed.
    explicit operator bool() const { return static_cast<bool>(_call); }

    // The type `void(Parameters...)`; null for a function without parameters.
    const std::type_info* signature() const { return _signature; }

    // The same method of the same owner, or copies of one listener.
    bool operator==(const EventListener& other) const;

private:
    using Identity = std::array<uintptr_t, 2>;

    template <class F, class... P>
    void Bind(const OwnerRef& owner, F function, detail::ParameterList<P...>) {
        if constexpr (sizeof...(P) > 0) _signature = &typeid(void(detail::Sent<P>...));
        _call = {owner, [function = std::move(function)](const EventArgument* arguments) mutable {
                     Call<P...>(function, arguments, std::index_sequence_for<P...>());
                 }};
    }

    template <class... P, class F, size_t... INDEX>
    static void Call(F& function, [[maybe_unused]] const EventArgument* arguments,
                     std::index_sequence<INDEX...>) {
        function(arguments[INDEX].template As<P>()...);
    }

    template <class M>
    void Identify(M method) {
        static_assert(sizeof method <= sizeof(Identity));
        std::memcpy(_method.data(), &method, sizeof method);
    }

    Callback<const EventArgument*> _call;
    const std::type_info* _signature = nullptr;
    Identity _method{};
};

}  // namespace tarnwick
