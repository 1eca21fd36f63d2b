#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/TextLayout.h"

namespace tarnwick {

// Which tags a text may carry. Anything else is shown as it is written.
enum class Markup { NONE, BRACKETS, BRACKETS_AND_HTML };

// Splits a text into runs of one style each. Links are drawn in `linkColor` where one is given,
// unless a colour is set within them.
std::vector<TextRun> ParseMarkup(std::string_view text, Markup markup,
                                 std::optional<Color> linkColor = std::nullopt);

using TextVariables = std::map<std::string, std::string, std::less<>>;

// Replaces each {Name} or {Name=default}. One with neither a value nor a default shows nothing.
std::string FillVariables(std::string_view text, const TextVariables& variables);

// Whether any letter stands outside the variables and tags: if not, there is nothing to translate.
bool HasWords(std::string_view text);

}  // namespace tarnwick
