/*
 * Maps C++ types to JSON and back at compile time, with one `JsonCodec` specialisation for each
 * family of types. `ReadJson`, `FromJson` and `ToJson` pick the codec by type, and the codecs of
 * containers call them again for their contents, so nested types need no code of their own. A
 * record has one `Fields` method that passes names and fields to a visitor. Called with a
 * `FieldReader` it loads them, with a `FieldWriter` it saves them, so both directions share one
 * list.
 */
#pragma once

#include <optional>
#include <utility>

#include "engine/core/Map.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/data/Json.h"
#include "engine/data/JsonFields.h"
#include "engine/data/TimeSpan.h"

namespace tarnwick {

// How a type is read from and written to JSON. Members without a field are ignored, and fields
// without a member keep their values; a null gives an empty text, list, map or handle.
template <class T>
struct JsonCodec;

// Reads into an existing value, so a record keeps whatever the JSON does not mention.
template <class T>
void ReadJson(const Json& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

// Throws if the JSON has another shape.
template <class T>
T FromJson(const Json& json) {
    // Starts from a fresh value, so absent members leave the defaults of T.
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

namespace detail {

// Takes the first name off "a, b, c".
std::string_view NextFieldName(std::string_view& names);

// Pairs names with fields by position: "x, y" with a and b reads x into a and y into b. The fold
// runs from left to right, which keeps the two in step.
struct FieldReader {
    template <class... Ts>
    void operator()(std::string_view names, Ts&... fields) {
        (Read(NextFieldName(names), &fields,
              [](const Json& json, void* field) { ReadJson(json, *static_cast<Ts*>(field)); }),
         ...);
    }
    // A fault is thrown again with the field's name before it.
    void Read(std::string_view name, void* field, void (*read)(const Json&, void*));

    // Only a reference, so the JSON must outlive the reader.
    const Json& object;
    int found = 0;
};

// Members appear in the order in which `Fields` lists them.
struct FieldWriter {
    template <class... Ts>
    void operator()(std::string_view names, const Ts&... fields) {
        (object.Set(NextFieldName(names), ToJson(fields)), ...);
    }

    // Begins as an object, so that a record without fields gives an empty object and not a null.
    Json object = Json::Object();
};

// From an array, a text of numbers between blanks, an object of x, y, z, w, or one number for all.
void ReadFloats(const Json& json, float* values, int count);

}  // namespace detail

// A type counts as a record when its `Fields` accepts a reader.
template <class T>
concept JsonRecord = requires(T& record, detail::FieldReader& reader) { record.Fields(reader); };

template <JsonRecord T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& record) {
        detail::FieldReader reader{json};
        if (!json.IsNull()) record.Fields(reader);
    }
    static Json Write(const T& record) {
        detail::FieldWriter writer;
        // `Fields` may be non-const because reading goes through it too; the writer itself takes
        // the fields as const.
        const_cast<T&>(record).Fields(writer);
        return std::move(writer.object);
    }
};

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value) {
        // Flags come first because bool is an arithmetic type too and would otherwise be read as a
        // whole number.
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_same_v<T, float>) {
            value = json.AsFloat();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = json.AsDouble();
        } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
            // `AsInt` throws for a number beyond 32 bits instead of cutting it off.
            value = static_cast<T>(json.AsInt());
        } else {
            value = static_cast<T>(json.AsLong());
        }
    }
    static Json Write(T value) {
        if constexpr (std::is_enum_v<T>) {
            // Enumerations are saved as numbers, so renumbering the enumerators changes the
            // meaning of saved data.
            return static_cast<int>(value);
        } else {
            return value;
        }
    }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const Json& json, std::string& text) {
        text = json.IsNull() ? "" : json.AsText();
    }
    static Json Write(const std::string& text) { return text; }
};

// Lets a record carry a piece of JSON of any shape, a null included, as it is.
template <>
struct JsonCodec<Json> {
    static void Read(const Json& json, Json& value) { value = json; }
    static Json Write(const Json& value) { return value; }
};

// Dates are ISO 8601 texts.
template <class T>
    requires requires(const T& date) { date.ToIsoText(); }
// Chosen by the presence of `ToIsoText`, so this header need not include the date class. A null
// throws, since it has no text.
struct JsonCodec<T> {
    static void Read(const Json& json, T& date) { date = T::Parse(json.AsText()); }
    static Json Write(const T& date) { return date.ToIsoText(); }
};

template <>
struct JsonCodec<TimeSpan> {
    static void Read(const Json& json, TimeSpan& span) { span = TimeSpan::Parse(json.AsText()); }
    static Json Write(TimeSpan span) { return span.ToText(); }
};

// Colours can only be read; `ToJson` of one does not compile.
template <>
struct JsonCodec<Color> {
    static void Read(const Json& json, Color& color) { color = Color::Parse(json.AsText()); }
};

template <int N>
struct JsonCodec<glm::vec<N, float>> {
    // Needs the components to lie one after the other from x on.
    static void Read(const Json& json, glm::vec<N, float>& v) { detail::ReadFloats(json, &v.x, N); }
    static Json Write(const glm::vec<N, float>& v) {
        Json object;
        for (int axis = 0; axis < N; ++axis) object.Set(std::string(1, "xyzw"[axis]), v[axis]);
        return object;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        // A null clears the value, whereas an absent member never gets here and leaves it alone.
        value = json.IsNull() ? std::nullopt : std::optional<T>(FromJson<T>(json));
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<Shared<T>> {
    static void Read(const Json& json, Shared<T>& record) {
        // Makes a new record each time, so other holders of the old one see no change and absent
        // members get defaults, not the old values.
        record = json.IsNull() ? nullptr : MakeShared<T>();
        if (record) ReadJson(json, *record);
    }
    static Json Write(const Shared<T>& record) { return record ? ToJson(*record) : Json(); }
};

template <class T>
struct JsonCodec<List<T>> {
    static void Read(const Json& json, List<T>& list) {
        // The list is replaced, not extended. If an item throws, those before it remain.
        list.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.items()) list.Add(FromJson<T>(item));
    }
    static Json Write(const List<T>& list) {
        Json array = Json::Array();
        for (const T& item : list) array.Add(ToJson(item));
        return array;
    }
};

// Keys are texts, or integers and enumeration values in decimal.
template <class K, class V>
struct JsonCodec<Map<K, V>> {
    static void Read(const Json& json, Map<K, V>& map) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [name, value] : json.members()) {
            // The name goes through the key's own codec as a text, so "7" becomes the integer 7.
            map.Set(FromJson<K>(name), FromJson<V>(value));
        }
    }
    static Json Write(const Map<K, V>& map) {
        Json object = Json::Object();
        // `AsText` turns a numeric key into its digits, because JSON names must be texts.
        for (const auto& [key, value] : map) object.Set(ToJson(key).AsText(), ToJson(value));
        return object;
    }
};

}  // namespace tarnwick
