#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The variables that a line of a template source can see. Mistakes throw std::invalid_argument.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : _outer(outer) {}

    void Set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    bool HasOwn(std::string_view name) const { return _values.contains(name); }
    const std::string& Get(std::string_view name) const;

    // Replaces each `$name`, `${name}` and `$(arithmetic)` in the text.
    std::string Substitute(std::string_view text) const;

private:
    const Variables* _outer;
    std::map<std::string, std::string, std::less<>> _values;
};

// The number that the whole text spells, if it spells one.
std::optional<double> SpelledNumber(std::string_view text);

}  // namespace tarnwick
