#pragma once

#include <initializer_list>
#include <string_view>

#include "Statement.h"
#include "engine/data/Json.h"

namespace tarnwick {

// A written value as JSON: a number, a flag, a colour, a text, `a,b,c`, `[a b c]` or `{a=1 b=2}`.
// Throws std::invalid_argument for a colour or a record that is malformed.
Json ValueOf(std::string_view text);

// A statement's settings as an object; `shape.angle=20` makes an object within it.
Json SettingsOf(const Statement& statement);

// Fails at a setting that has none of these names.
void AllowOnly(const Statement& statement, std::initializer_list<std::string_view> names);

}  // namespace tarnwick
