/*
 * Reads the forbidden names from the word list at first use and keeps them until the program ends.
 */
#include "game/data/DirtyWord.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Resources.h"

namespace tarnwick {

const std::set<std::string>& DirtyWord::DEFAULT_DIRTY_NAMES() {
    static const std::set<std::string> names = [] {
        std::set<std::string> read;
        const std::optional<std::string> list = Resources::ReadText(WORD_LIST);
        if (!list) Log::Error("the list of forbidden names is missing: {0}", WORD_LIST);
        for (const std::string& line : Text::Split(list.value_or(""), '\n')) {
            const std::string_view word = Text::Trim(line);
            // Entries are kept as written, so the list itself must be in lower case; an indented
            // "#" still starts a comment.
            if (!word.empty() && !word.starts_with('#')) read.emplace(word);
        }
        return read;
    }();
    return names;
}

}  // namespace tarnwick
