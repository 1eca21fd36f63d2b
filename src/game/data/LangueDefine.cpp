/*
 * Gives the display name of a language code, and lays out the names of the supported languages
 * ahead of need so that their fonts are already loaded.
 */
#include "game/data/LangueDefine.h"

#include "engine/canvas/TextLayout.h"
#include "engine/core/Log.h"

namespace tarnwick {

std::string LangueDef::GetLangueName(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {LangueCode::en_US, LangueName::en_US}, {LangueCode::zh_CN, LangueName::zh_CN},
        {LangueCode::zh_TW, LangueName::zh_TW}, {LangueCode::pt, LangueName::pt},
        {LangueCode::es, LangueName::es},       {LangueCode::ja, LangueName::ja},
        {LangueCode::ko, LangueName::ko},       {LangueCode::de, LangueName::de},
        {LangueCode::fr, LangueName::fr},       {LangueCode::ru, LangueName::ru},
        {LangueCode::vi, LangueName::vi},       {LangueCode::th, LangueName::th},
        {LangueCode::id, LangueName::id},       {LangueCode::ms, LangueName::ms},
        {LangueCode::pl, LangueName::pl},       {LangueCode::uk, LangueName::uk},
        {LangueCode::ar, LangueName::ar},       {LangueCode::tr, LangueName::tr},
        {LangueCode::it, LangueName::it},       {LangueCode::nl, LangueName::nl},
    };
    for (const auto& [known, name] : NAMES) {
        // The match is exact: "en_US" is found, but "en-US" or "en_us" runs on to the logged error
        // and the empty name.
        if (known == code) return std::string(name);
    }
    Log::Error("@LangueDefine un handle langue name: {0}", code);
    return "";
}

void LangueDef::PrepareLangueNames() {
    // That of the language list, whose faces are looked up by size as well.
    constexpr float LIST_SIZE = 44;
    // Each row here also needs an entry in NAMES, or an empty text is laid out in place of its
    // name.
    for (const LangueConfig& row : LangueDefine::LST_LANGUE_CONFIG) {
        // The layout is discarded at once; only the loading it causes matters.
        TextLayout(GetLangueName(row.langueCode),
                   {.size = LIST_SIZE, .font = std::string(row.fontName)});
    }
}

}  // namespace tarnwick
