#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Format.h"

namespace tarnwick {

// What ends one callback. Whoever runs callbacks catches it, logs it and goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... arguments) {
    throw Fault(Format(pattern, arguments...));
}

// "HeroModel" for typeid(HeroModel).
std::string TypeName(const std::type_info& type);

// Logs the exception that is being handled as an error of the named place.
void ReportFault(std::string_view place);

// Runs a callback so that a fault in it is logged and goes no further. False if there was one.
template <class F>
bool Guard(std::string_view place, F&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportFault(place);
        return false;
    }
}

[[noreturn]] void FailMissing(const std::source_location& place);

// The row that a look-up found; throws if it found none.
template <class T>
T& Must(T* row, const std::source_location& place = std::source_location::current()) {
    if (!row) FailMissing(place);
    return *row;
}

}  // namespace tarnwick
