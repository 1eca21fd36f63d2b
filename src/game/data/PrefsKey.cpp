/*
 * Converts between a key's local name and its typed cloud form, both ways through one table of
 * letters, and builds the list of declared keys. A new type needs a letter in that table, or its
 * keys get no upload name.
 */
#include "game/data/PrefsKey.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace tarnwick {

namespace {

struct TypeLetter {
    PrefDataType type;
    std::string_view letter;
};

constexpr TypeLetter TYPE_LETTERS[] = {
    {PrefDataType::INT, "I"}, {PrefDataType::STRING, "S"}, {PrefDataType::FLOAT, "F"}};

}  // namespace

std::string PrefsKeyStruct::ConstructUploadKey(std::string_view key, PrefDataType type) {
    for (const TypeLetter& each : TYPE_LETTERS) {
        if (each.type == type) return Format("{0}|{1}", each.letter, key);
    }
    Log::Warning("PrefsKey error, ConstructUploadKey undefined datatype : {0}", type);
    return "";
}

UploadKey PrefsKeyStruct::DeconstructUploadKey(std::string_view uploadKey) {
    const List<std::string> pieces = Text::Split(uploadKey, '|');
    // A bar inside the name makes three pieces, so such a key comes back whole and untyped.
    if (pieces.Count() != 2) return {std::string(uploadKey)};
    for (const TypeLetter& each : TYPE_LETTERS) {
        if (each.letter == pieces[0]) return {pieces[1], each.type};
    }
    // An unknown letter is dropped: "X|CoinCount" gives CoinCount with type NONE.
    return {pieces[1]};
}

const List<PrefsKeyStruct>& PrefsKey::lstPrefsKey() {
    static const List<PrefsKeyStruct> KEYS = {
#define PREFS_KEY(constant, ...) constant,
#include "game/data/PrefsKey.inc"
#undef PREFS_KEY
    };
    return KEYS;
}

}  // namespace tarnwick
