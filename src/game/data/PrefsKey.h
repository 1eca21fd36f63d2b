#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/List.h"

namespace tarnwick {

enum class PrefDataType { NONE, INT, STRING, FLOAT };

// A key as the cloud save names it, taken apart.
struct UploadKey {
    std::string name;
    PrefDataType type = PrefDataType::NONE;
};

// One key of the saved state. It passes for its text: `Prefs::GetInt(PrefsKey::PLAYER_LEVEL)`.
struct PrefsKeyStruct {
    using GenerateKeys = List<std::string> (*)(std::string_view baseKey);

    constexpr operator std::string_view() const { return name; }

    // Of a per-item key: the key of one item.
    std::string For(FormatArgument itemId) const { return FormatList(name, {itemId}); }

    // "I|CoinCount"; empty for a type without a letter.
    static std::string ConstructUploadKey(std::string_view key, PrefDataType type);
    // The type is NONE unless the text is a known letter, one "|" and a name.
    static UploadKey DeconstructUploadKey(std::string_view uploadKey);

    std::string_view name;
    PrefDataType type = PrefDataType::NONE;
    // Only on per-item keys: given `name`, lists the key of every item that the tables now hold.
    GenerateKeys generateKeys = nullptr;
};

namespace PrefsKey {

List<std::string> GoodsKeys(std::string_view baseKey);
List<std::string> ShopKeys(std::string_view baseKey);
List<std::string> HeroGiftKeys(std::string_view baseKey);
List<std::string> PetGiftKeys(std::string_view baseKey);
List<std::string> EquipGiftKeys(std::string_view baseKey);
List<std::string> BattleMapKeys(std::string_view baseKey);

#define PREFS_KEY(constant, text, type, ...) \
    inline constexpr PrefsKeyStruct constant{text, PrefDataType::type, __VA_ARGS__};
#include "game/data/PrefsKey.inc"
#undef PREFS_KEY

// Every key, in the order of declaration.
const List<PrefsKeyStruct>& lstPrefsKey();

}  // namespace PrefsKey

}  // namespace tarnwick
