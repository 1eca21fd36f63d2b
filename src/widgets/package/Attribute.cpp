/*
 * Reads the written value of one attribute as the type its caller needs, and fails with the name,
 * the value and a reason where it does not fit. The compound readings split the value and pass
 * each part, by way of With, to the simple ones, so that a fault quotes just the part that is
 * wrong. Words that name a colour or a picture are looked up from the package the attribute was
 * written in.
 */
#include "widgets/package/Attribute.h"

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "widgets/UiSettings.h"
#include "widgets/text/Markup.h"

namespace tarnwick {

bool Attribute::HoldsText(std::string_view name) {
    // "txtName.text:ctrlState" is cut to "txtName.text" and then to "text". Without a dot, rfind
    // gives npos, and npos + 1 is 0, so nothing is removed.
    name = name.substr(0, name.find(':'));
    name.remove_prefix(name.rfind('.') + 1);
    return name == "text" || name == "title" || name == "prompt";
}

Attribute Attribute::With(std::string otherValue) const {
    Attribute other = *this;
    other.value = std::move(otherValue);
    return other;
}

void Attribute::Reject(std::string_view why) const { Fail("{0}=\"{1}\" {2}", name, value, why); }

bool Attribute::AsFlag() const { return AsOneOf<bool>({{"true", true}, {"false", false}}); }

int Attribute::AsInt() const {
    if (const auto number = TryParseInt(value)) return *number;
    Reject("is not a whole number");
}

float Attribute::AsNumber() const {
    if (const auto number = TryParseFloat(value)) return *number;
    Reject("is not a number");
}

List<float> Attribute::AsNumbers() const {
    List<float> numbers;
    for (std::string& word : Text::Words(Text::Replace(value, ",", " "))) {
        numbers.Add(With(std::move(word)).AsNumber());
    }
    return numbers;
}

Vec2 Attribute::AsPair() const {
    const List<float> numbers = AsNumbers();
    if (numbers.empty() || numbers.Count() > 2) Reject("takes one or two numbers");
    // With a single number, front and back are the same element.
    return {numbers.front(), numbers.back()};
}

Padding Attribute::AsPadding() const {
    const List<float> numbers = AsNumbers();
    if (numbers.Count() == 4) return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    if (numbers.Count() == 3) Reject("takes one, two or four numbers");
    // One or two numbers are left here, or a count that AsPair rejects: "4 8" gives {4, 8} twice.
    return {AsPair(), AsPair()};
}

std::optional<Length> Attribute::AsLength() const {
    if (value == "auto") return std::nullopt;
    // "100%-40" parts at the sign into a share of 1 and -40 units; "50%+10" drops its plus and
    // gives 0.5 and 10.
    const size_t percent = value.find('%');
    if (percent == std::string::npos) return Length{AsNumber()};
    std::string rest = value.substr(percent + 1);
    if (rest.starts_with('+')) rest.erase(0, 1);
    return Length{.units = rest.empty() ? 0 : With(rest).AsNumber(),
                  .share = With(value.substr(0, percent)).AsNumber() / 100};
}

std::array<std::optional<float>, 2> Attribute::AsAlignment() const {
    std::array<std::optional<float>, 2> alignment;
    for (std::string& word : Text::Words(value)) {
        const auto [axis, fraction] =
            With(std::move(word))
                .AsOneOf<std::pair<Axis, float>>({{"left", {AXIS_X, 0}},
                                                  {"center", {AXIS_X, 0.5f}},
                                                  {"right", {AXIS_X, 1}},
                                                  {"top", {AXIS_Y, 0}},
                                                  {"middle", {AXIS_Y, 0.5f}},
                                                  {"bottom", {AXIS_Y, 1}}});
        // A later word for the same axis replaces the earlier one; an axis without a word stays
        // empty.
        alignment[axis] = fraction;
    }
    return alignment;
}

Palette Attribute::AsPalette() const {
    if (const auto palette = UiPackage::FindPalette(package, value)) return *palette;
    Reject("is not a colour");
}

std::string Attribute::AsText() const {
    const auto& translate = UiSettings::inst()->translate;
    const bool translated =
        translate && HasWords(value) && !UiPackage::ShowsTextsAsWritten(package);
    const std::string text = translated ? translate(value) : value;
    // The page goes in after translation, so that translate is given the same text for every page.
    return page ? Text::Replace(text, "{page}", ToText(*page)) : text;
}

std::string Attribute::AsUrl() const {
    if (value.empty()) return {};
    if (const auto url = UiPackage::ResolveUrl(package, value)) return *url;
    Reject("names no picture or component");
}

}  // namespace tarnwick
