#pragma once

#include <string>
#include <vector>

#include "Packer.h"

namespace tarnwick {

// One text of a translation file: `msgid "Coins"` and `msgstr "Münzen"`.
struct PoEntry {
    std::string id;
    std::string str;
    // That of its `msgid`.
    int line = 0;
    // Marked `#, fuzzy`: a guess that a translator has yet to confirm.
    bool fuzzy = false;
};

// The texts of a gettext template or translation file, in their order, without the header. A file
// that is not well formed, or that uses what the game's texts have no use for (contexts, plural
// forms), fails at its line; so does a text given twice.
std::vector<PoEntry> ReadPoFile(const Source& source);

}  // namespace tarnwick
