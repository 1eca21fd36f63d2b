#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Callback.h"

namespace tarnwick {

// Why a service did not do what was asked. A local service throws it to refuse a request.
struct ServiceError {
    static constexpr int UNKNOWN = -1;

    static ServiceError Cancelled() { return {UNKNOWN, "cancelled", true}; }

    int code = UNKNOWN;
    std::string message;
    bool cancelled = false;
};

template <class T = std::monostate>
struct Answer {
    std::optional<ServiceError> error;
    T value{};
};

// Every request is answered exactly once, on the main thread, and never inside the call.
template <class T = std::monostate>
using Reply = Callback<const Answer<T>&>;

}  // namespace tarnwick
