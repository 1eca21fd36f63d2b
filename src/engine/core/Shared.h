#pragma once

#include <memory>

#include "engine/core/Owner.h"

namespace tarnwick {

// A counted handle to a record that is shared by identity. Using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> record) : _record(std::move(record)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Shared(const Shared<U>& other) : _record(other._record) {}

    explicit operator bool() const { return _record != nullptr; }
    T* operator->() const {
        if (!_record) detail::FailHandle(__PRETTY_FUNCTION__, false);
        return _record.get();
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return _record.get(); }

    // Empty unless the record is a U.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(_record));
    }

    bool operator==(const Shared&) const = default;

private:
    template <class U>
    friend class Shared;

    std::shared_ptr<T> _record;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... arguments) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(arguments)...));
}

}  // namespace tarnwick
