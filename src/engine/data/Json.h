#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/List.h"

namespace tarnwick {

namespace detail {

// A template only so that Json can hold a list of these before it is complete itself.
template <class T>
struct Named {
    std::string name;
    T value;
};

}  // namespace detail

// A JSON value whose objects keep the order of their members. For records, see JsonFields.h.
class Json {
public:
    enum class Kind { NONE, BOOL, INTEGER, REAL, TEXT, ARRAY, OBJECT };
    using Member = detail::Named<Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value) : Json(Kind::BOOL, value) {}
    template <class T>
        requires std::is_integral_v<T>
    Json(T value) : Json(Kind::INTEGER, static_cast<int64_t>(value)) {}
    // Written with the fewest digits that give the same float again: 0.1, and 1.0 for one.
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(List<Json> items);
    static Json Object();
    static Json Object(List<Member> members);

    // Throws a Fault that gives line and column.
    static Json Parse(std::string_view text);
    // For hand-written files: throws a SourceError, also for a member that is given twice.
    static Json ParseSource(std::string_view text, const std::string& file);
    // Compact: no blanks and no line breaks.
    std::string Dump() const;
    std::string DumpIndented() const;

    Kind kind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::NONE; }
    bool IsNumber() const { return _kind == Kind::INTEGER || _kind == Kind::REAL; }
    bool IsText() const { return _kind == Kind::TEXT; }
    bool IsArray() const { return _kind == Kind::ARRAY; }
    bool IsObject() const { return _kind == Kind::OBJECT; }

    // Numbers, flags and texts that spell them convert into each other. Anything else throws, as
    // does a number that does not fit.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;

    // These throw unless this is an array. Add makes one of a null.
    const List<Json>& items() const;
    void Add(Json item);

    // These throw unless this is an object. Set makes one of a null.
    const List<Member>& members() const;
    // Null, or a throw, when the member is absent.
    const Json* Find(std::string_view name) const;
    const Json& At(std::string_view name) const;
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    Json(Kind kind, int64_t integer);

    Kind _kind = Kind::NONE;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    List<Json> _items;
    List<Member> _members;
};

}  // namespace tarnwick
