/*
 * Holds the parts of the record codec that do not depend on a field's type, so that the templates
 * in the header stay small.
 */
#include "engine/data/JsonCodec.h"

#include "engine/core/Text.h"

namespace tarnwick::detail {

std::string_view NextFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // "a, b" leaves " b"; the last name has no comma to skip, hence the cap.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Text::Trim(name);
}

void FieldReader::Read(std::string_view name, void* field, void (*read)(const Json&, void*)) {
    const Json* member = object.Find(name);
    if (!member) return;
    ++found;
    try {
        read(*member, field);
    } catch (const Fault& fault) {
        // Nested records each add their name, so the message reads as a path from the outside in.
        Fail("{0}: {1}", name, fault.what());
    }
}

void ReadFloats(const Json& json, float* values, int count) {
    List<float> numbers;
    if (json.IsObject()) {
        for (const char axis : std::string_view("xyzw", count)) {
            const Json* member = json.Find({&axis, 1});
            numbers.Add(member ? member->AsFloat() : 0);
        }
    } else if (json.IsArray()) {
        ReadJson(json, numbers);
    } else {
        for (const std::string& word : Text::Words(json.AsText())) numbers.Add(ParseFloat(word));
    }
    // One number serves for all: "2" fills a vector of three with 2, 2, 2.
    if (numbers.Count() == 1) numbers.resize(count, float{numbers[0]});
    if (numbers.Count() != count) Fail("expected {0} numbers, not {1}", count, json.Dump());
    std::ranges::copy(numbers, values);
}

}  // namespace tarnwick::detail
