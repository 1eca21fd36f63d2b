/*
 * Turns the text that Find returns into the type the caller asks for, with a plain default when
 * that fails.
 */
#include "game/online/IZorvFirebaseRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace tarnwick {
namespace {

template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Case and outer blanks don't matter: " TRUE " reads as true. Other words, such as "yes",
        // have the wrong form.
        const std::string word = Text::ToLower(Text::Trim(text));
        if (word == "true" || word == "1") return true;
        if (word == "false" || word == "0") return false;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, double>) {
        return TryParseDouble(text);
    } else {
        return TryParseLong(text);
    }
}

}  // namespace

template <class T>
T IZorvFirebaseRemoteConfig::GetValue(const std::string& key) const {
    const std::string text = Find(key).value_or("");
    // An empty value counts as missing, so neither causes a warning.
    if (text.empty()) return T();
    const std::optional<T> value = Convert<T>(text);
    // The value may be a secret, so only its key is named.
    if (!value)
        Log::Warning("firebase remote config Getvalue failed: {0}", key + " has the wrong form");
    return value.value_or(T());
}

// The template's body is visible only in here, so a further type needs its own line.
template int64_t IZorvFirebaseRemoteConfig::GetValue(const std::string&) const;
template double IZorvFirebaseRemoteConfig::GetValue(const std::string&) const;
template bool IZorvFirebaseRemoteConfig::GetValue(const std::string&) const;
template std::string IZorvFirebaseRemoteConfig::GetValue(const std::string&) const;

}  // namespace tarnwick
