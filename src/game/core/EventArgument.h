#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tarnwick {

namespace detail {

// The type as which a T travels: every kind of text goes as a std::string.
template <class T>
using Sent =
    std::conditional_t<std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>,
                       std::string, T>;

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

}  // namespace detail

// A look at what the sender of an event passed: a value of any type, or nothing. It is good only
// while the event is being sent.
class EventArgument {
public:
    EventArgument() = default;
    template <class T>
    explicit EventArgument(const T& value) {
        if constexpr (!std::is_null_pointer_v<T>) {
            _type = &typeid(T);
            _value = &value;
        }
    }

    bool IsEmpty() const { return _type == nullptr; }
    template <class T>
    bool Is() const {
        return _type && *_type == typeid(T);
    }

    // Throws unless a T was sent. Nothing reads as an empty optional, handle or pointer.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, EventArgument>) {
            return *this;
        } else if constexpr (!std::is_same_v<T, detail::Sent<T>>) {
            static_assert(std::is_same_v<T, std::string_view>, "take a text as a std::string");
            return Exactly<std::string>();
        } else if constexpr (detail::IS_OPTIONAL<T>) {
            return IsEmpty() ? T() : T(As<typename T::value_type>());
        } else {
            if constexpr (std::is_convertible_v<std::nullptr_t, T> &&
                          !std::is_same_v<T, std::string>) {
                if (IsEmpty()) return nullptr;
            }
            if constexpr (std::is_pointer_v<T>) {
                using Mutable = std::remove_const_t<std::remove_pointer_t<T>>*;
                if (Is<Mutable>()) return Exactly<Mutable>();
            }
            return Exactly<T>();
        }
    }

private:
    template <class T>
    const T& Exactly() const {
        if (!Is<T>()) FailType(typeid(T));
        return *static_cast<const T*>(_value);
    }
    [[noreturn]] void FailType(const std::type_info& wanted) const;

    const std::type_info* _type = nullptr;
    const void* _value = nullptr;
};

}  // namespace tarnwick
