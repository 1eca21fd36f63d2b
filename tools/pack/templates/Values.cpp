/*
 * Reads the written values of settings into JSON. ValueOf decides the kind of a value from its
 * first and last characters and calls itself through ArrayOf and RecordOf for nested ones.
 * SettingsOf gathers a whole statement into one object, with SetDotted building the inner objects.
 * Malformed values throw std::invalid_argument without a place, so callers need Statement::Blame
 * to tie them to a line, whereas AllowOnly fails with the place itself.
 */
#include "Values.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "Variables.h"
#include "engine/core/Math.h"

namespace tarnwick {
namespace {

constexpr std::string_view COLOR_OPERATORS = "*+/";

// "#rrggbb", then any of *0.8 (darker), +0.3 (towards white) and /0.5 (alpha).
Json ColorOf(std::string_view text) {
    const auto wrong = [&] {
        return std::invalid_argument(fmt::format("{} is not a colour", text));
    };
    size_t at = text.find_first_of(COLOR_OPERATORS);
    const auto base = Color::TryParse(text.substr(0, at));
    if (!base) throw wrong();
    Vec4 color(base->r, base->g, base->b, base->a);
    // Operators apply from left to right, each to the result so far: "#804020*0.5/0.2" halves the
    // channels and then sets alpha, giving "#40201033".
    while (at != text.npos) {
        const size_t next = text.find_first_of(COLOR_OPERATORS, at + 1);
        const auto number = SpelledNumber(text.substr(at + 1, next - at - 1));
        if (!number) throw wrong();
        const auto amount = static_cast<float>(*number);
        // The factor for alpha is 1, so darkening leaves transparency alone.
        if (text[at] == '*') color *= Vec4(Vec3(amount), 1);
        if (text[at] == '+') color = glm::mix(color, Vec4(1, 1, 1, color.a), amount);
        if (text[at] == '/') color.a = amount;
        at = next;
    }
    // Amounts are unchecked, so the clamp is what keeps every channel within two hex digits.
    const glm::ivec4 bytes = glm::round(glm::clamp(color, 0.f, 1.f) * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Json ArrayOf(const std::vector<std::string>& items) {
    Json array = Json::Array();
    for (const auto& item : items) array.Add(ValueOf(item));
    return array;
}

void SetDotted(Json& object, std::string_view name, Json value) {
    const size_t dot = name.find('.');
    if (dot != name.npos) {
        // An object already under this name is taken out, extended and put back, so
        // "shape.angle=20" and "shape.size=3" end up side by side. A value there that is no object
        // gives way to a new one.
        const Json* known = object.Find(name.substr(0, dot));
        Json inner = known && known->IsObject() ? *known : Json::Object();
        SetDotted(inner, name.substr(dot + 1), std::move(value));
        value = std::move(inner);
    }
    object.Set(name.substr(0, dot), std::move(value));
}

Json RecordOf(const std::vector<std::string>& pairs) {
    Json record = Json::Object();
    for (const std::string_view pair : pairs) {
        const size_t equals = pair.find('=');
        if (equals == pair.npos)
            throw std::invalid_argument(fmt::format("{} is not name=value", pair));
        SetDotted(record, pair.substr(0, equals), ValueOf(pair.substr(equals + 1)));
    }
    return record;
}

}  // namespace

Json ValueOf(std::string_view text) {
    // Commas come first: "[1 2],[3 4]" also starts and ends with brackets, but is two arrays. This
    // split also throws on a lone "[" or "{", which keeps the length below from wrapping around.
    if (const auto parts = SplitOutsideBrackets(text, ','); parts.size() > 1) return ArrayOf(parts);
    const auto inside = [&] { return SplitOutsideBrackets(text.substr(1, text.size() - 2), ' '); };
    if (text.starts_with('[') && text.ends_with(']')) return ArrayOf(inside());
    if (text.starts_with('{') && text.ends_with('}')) return RecordOf(inside());
    if (text.starts_with('#')) return ColorOf(text);
    // The rest is taken as it stands, so "@12" is a text and not a number.
    if (text.starts_with('@')) return text.substr(1);
    if (text == "true" || text == "false") return text == "true";
    const auto number = SpelledNumber(text);
    if (!number) return Unquoted(text);
    // Whole numbers become integers: "3.0" gives 3, while "2.5" stays a fraction.
    const int whole = Math::TruncateToInt(*number);
    return whole == *number ? Json(whole) : Json(*number);
}

Json SettingsOf(const Statement& statement) {
    Json object = Json::Object();
    for (const auto& [name, value] : statement.settings) SetDotted(object, name, ValueOf(value));
    return object;
}

void AllowOnly(const Statement& statement, std::initializer_list<std::string_view> names) {
    for (const auto& setting : statement.settings) {
        // Dotted names are compared whole, so listing "shape" does not admit "shape.angle".
        if (std::ranges::find(names, setting.name) != names.end()) continue;
        statement.Fail(fmt::format("`{}` has no setting `{}`; it takes: {}", statement.keyword,
                                   setting.name, fmt::join(names, ", ")));
    }
}

}  // namespace tarnwick
