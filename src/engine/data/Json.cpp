/*
 * Holds a JSON value as a kind and one field for each sort of content, where flags share
 * `_integer` with whole numbers. The `As` methods convert between numbers, flags and texts, mostly
 * by way of `AsDouble`, and report a misfit through `FailKind`. Members sit in a list that is
 * searched from the front, which keeps their order. A null turns into an array or object at its
 * first `Add` or `Set`.
 */
#include "engine/data/Json.h"

#include <cmath>
#include <limits>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"

namespace tarnwick {
namespace {

// Keeps an error message short when the value at fault is a large record.
constexpr int QUOTED_LENGTH = 40;
// 2 to the 63rd.
constexpr double LONG_LIMIT = 9223372036854775808.0;

[[noreturn]] void FailKind(std::string_view wanted, const Json& found) {
    Fail("expected {0}, not {1}", wanted, Text::Left(found.Dump(), QUOTED_LENGTH));
}

// Widening 0.1f as it is would show digits that the float never had.
double Widen(float value) { return TryParseDouble(ToText(value)).value_or(value); }

}  // namespace

Json::Json() = default;
// Fields that a kind does not use keep their defaults; `operator==` compares them too and relies
// on that.
Json::Json(Kind kind, int64_t integer) : _kind(kind), _integer(integer) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : _kind(Kind::REAL), _real(value) {}
Json::Json(std::string text) : _kind(Kind::TEXT), _text(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _real = other._real;
    // The old contents go into the parameter and are freed with it, after the new ones are in
    // place.
    _text.swap(other._text);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array() { return Json(Kind::ARRAY, 0); }

Json Json::Array(List<Json> items) {
    Json array = Array();
    array._items = std::move(items);
    return array;
}

Json Json::Object() { return Json(Kind::OBJECT, 0); }

Json Json::Object(List<Member> members) {
    Json object = Object();
    object._members = std::move(members);
    return object;
}

bool Json::AsBool() const {
    if (IsText()) {
        // Case does not matter here. Other texts must be numbers: "0" is false, "2" is true and
        // "yes" throws.
        const std::string word = Text::ToLower(_text);
        if (word == "true" || word == "false") return word == "true";
    }
    return AsDouble() != 0;
}

int Json::AsInt() const {
    const int64_t number = AsLong();
    if (!std::in_range<int>(number)) FailKind("a 32-bit integer", *this);
    return static_cast<int>(number);
}

int64_t Json::AsLong() const {
    if (_kind == Kind::INTEGER) return _integer;
    // Whole numbers in a text skip the detour over double, which would lose digits above 2 to the
    // 53rd.
    if (const auto number = IsText() ? TryParseLong(_text) : std::nullopt) return *number;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(AsDouble());
    // Put as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(std::abs(rounded) < LONG_LIMIT)) FailKind("a 64-bit integer", *this);
    return static_cast<int64_t>(rounded);
}

float Json::AsFloat() const {
    const double number = AsDouble();
    const auto narrowed = static_cast<float>(number);
    // An infinity may pass, but a finite number such as 1e39 must not turn into one.
    if (std::isfinite(number) && !std::isfinite(narrowed)) FailKind("a float", *this);
    return narrowed;
}

double Json::AsDouble() const {
    if (_kind == Kind::REAL) return _real;
    if (_kind == Kind::INTEGER || _kind == Kind::BOOL) return static_cast<double>(_integer);
    if (const auto number = TryParseDouble(_text)) return *number;
    // JSON has no numbers for these, so they are written as texts.
    if (_text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (_text == "Infinity") return std::numeric_limits<double>::infinity();
    if (_text == "-Infinity") return -std::numeric_limits<double>::infinity();
    FailKind("a number", *this);
}

std::string Json::AsText() const {
    if (IsText()) return _text;
    // Numbers and flags give their JSON spelling; a null, an array or an object throws.
    if (!IsNumber() && _kind != Kind::BOOL) FailKind("a text", *this);
    return Dump();
}

const List<Json>& Json::items() const {
    if (!IsArray()) FailKind("an array", *this);
    return _items;
}

void Json::Add(Json item) {
    if (IsNull()) _kind = Kind::ARRAY;
    if (!IsArray()) FailKind("an array", *this);
    _items.Add(std::move(item));
}

const List<Json::Member>& Json::members() const {
    if (!IsObject()) FailKind("an object", *this);
    return _members;
}

const Json* Json::Find(std::string_view name) const {
    for (const Member& member : members()) {
        // The first of several members with the same name wins.
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* value = Find(name)) return *value;
    Fail("the member \"{0}\" is missing", name);
}

Json& Json::Set(std::string_view name, Json value) {
    // Must come before `Find`, which throws for a null.
    if (IsNull()) _kind = Kind::OBJECT;
    // A replaced member keeps its place in the order. The cast is sound because this object is not
    // const here.
    if (const Json* existing = Find(name)) return const_cast<Json&>(*existing) = std::move(value);
    _members.Add({std::string(name), std::move(value)});
    return _members.back().value;
}

bool Json::Remove(std::string_view name) {
    const int index = members().FindIndex([&](const Member& each) { return each.name == name; });
    if (index >= 0) _members.RemoveAt(index);
    return index >= 0;
}

// Numbers are equal by value, and objects whatever the order of their members.
bool Json::operator==(const Json& other) const {
    if (_kind != other._kind) {
        // So 1 equals 1.0, but true does not equal 1.
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    if (!IsObject()) {
        return _integer == other._integer && _real == other._real && _text == other._text &&
               _items == other._items;
    }
    // With equal counts and no name given twice, finding each member in the other object is
    // enough.
    return _members.size() == other._members.size() &&
           std::ranges::all_of(_members, [&](const Member& member) {
               const Json* twin = other.Find(member.name);
               return twin && *twin == member.value;
           });
}

}  // namespace tarnwick
