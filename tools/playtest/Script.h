#pragma once

#include <iosfwd>
#include <string_view>

#include "engine/data/Json.h"

namespace tarnwick {

class Driver;

// Carries out one command and gives its value; throws if it fails.
Json RunCommand(Driver& driver, std::string_view line);

// Answers each line that is not blank with one line of JSON. False if a command failed.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace tarnwick
