#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tarnwick {

// A value for TZ with daylight saving, spelt out so that no zone database is needed.
inline constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

// Gives an environment variable a value for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value) : _name(std::move(name)) {
        if (const char* before = std::getenv(_name.c_str())) _before = before;
        setenv(_name.c_str(), value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (_before) {
            setenv(_name.c_str(), _before->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string _name;
    std::optional<std::string> _before;
};

}  // namespace tarnwick
