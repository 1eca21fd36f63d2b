#pragma once

#include "game/data/JsonTool.h"

namespace tarnwick {

// Reads the JSON saved under a key as a T, lets `change` alter it and saves it again. An absent key
// stays absent, and one whose `change` throws counts as unreadable.
template <class T, class F>
void Rewrite(std::string_view key, F change) {
    ReadSavedText(key, [&](const std::string& text) {
        T value = JsonTool::ToObject<T>(text);
        change(value);
        SaveJson(key, value);
    });
}

}  // namespace tarnwick
