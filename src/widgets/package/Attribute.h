#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "widgets/Placement.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {

// One name="value" of the package format, with the readings of its value. One that fails is a
// fault.
class Attribute {
public:
    // Whether attributes of this name hold a text for the player, such as "txtName.text:ctrlState".
    static bool HoldsText(std::string_view name);

    bool Is(std::string_view other) const { return name == other; }

    bool AsFlag() const;
    int AsInt() const;
    float AsNumber() const;
    // Parted by blanks or commas.
    List<float> AsNumbers() const;
    // One number stands for both.
    Vec2 AsPair() const;
    Padding AsPadding() const;
    // "120", "50%", "100%-40", or nothing for "auto".
    std::optional<Length> AsLength() const;
    // From 0 to 1, for each axis that the words name.
    std::array<std::optional<float>, 2> AsAlignment() const;
    Palette AsPalette() const;
    Color AsColor() const { return AsPalette().top; }
    // Translated.
    std::string AsText() const;
    // Of a picture or a component that exists; empty stays empty.
    std::string AsUrl() const;
    template <class T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [word, meaning] : choices) {
            if (value == word) return meaning;
        }
        Reject("is not one of its choices");
    }

    Attribute With(std::string otherValue) const;
    [[noreturn]] void Reject(std::string_view why) const;

    std::string name;
    std::string value;
    // Where it was written, which settles the names in it: the package and the component.
    std::string package = UiPackage::THEME;
    Container* component = nullptr;
    // What "{page}" in a text stands for.
    std::optional<int> page;
};

}  // namespace tarnwick
