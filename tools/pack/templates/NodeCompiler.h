#pragma once

#include "Statement.h"
#include "engine/data/Json.h"

namespace tarnwick {

// Turns an expanded `template` statement into the tree of nodes that `Template` loads.
// Throws a `SourceError`.
Json CompileTemplate(const Statement& statement);

}  // namespace tarnwick
