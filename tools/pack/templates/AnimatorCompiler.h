#pragma once

#include "Statement.h"
#include "engine/data/Json.h"

namespace tarnwick {

// Turns an expanded `animator` statement into what `AnimatorController` loads.
// Throws a `SourceError`.
Json CompileAnimator(const Statement& statement);

}  // namespace tarnwick
