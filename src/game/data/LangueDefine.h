#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Every language that has a name; the first twelve are supported.
namespace LangueCode {
inline constexpr std::string_view en_US = "en_US";
inline constexpr std::string_view zh_CN = "zh_CN";
inline constexpr std::string_view zh_TW = "zh_TW";
inline constexpr std::string_view pt = "pt";
inline constexpr std::string_view es = "es";
inline constexpr std::string_view ja = "ja";
inline constexpr std::string_view ko = "ko";
inline constexpr std::string_view de = "de";
inline constexpr std::string_view fr = "fr";
inline constexpr std::string_view ru = "ru";
inline constexpr std::string_view vi = "vi";
inline constexpr std::string_view th = "th";
inline constexpr std::string_view id = "id";
inline constexpr std::string_view ms = "ms";
inline constexpr std::string_view pl = "pl";
inline constexpr std::string_view uk = "uk";
inline constexpr std::string_view ar = "ar";
inline constexpr std::string_view tr = "tr";
inline constexpr std::string_view it = "it";
inline constexpr std::string_view nl = "nl";
}  // namespace LangueCode

// What each language calls itself. German and Vietnamese are written as their speakers write them:
// "Deutsche" names the Germans, not their language, and "Tiếng việt" lowers the capital of the
// country's name, so a player looking down the list for their own language would read a mistake.
namespace LangueName {
inline constexpr std::string_view en_US = "English";
inline constexpr std::string_view zh_CN = "简体中文";
inline constexpr std::string_view zh_TW = "繁體中文";
inline constexpr std::string_view pt = "Português";
inline constexpr std::string_view es = "Español";
inline constexpr std::string_view ja = "日本語";
inline constexpr std::string_view ko = "한국어";
inline constexpr std::string_view de = "Deutsch";
inline constexpr std::string_view fr = "Le français";
inline constexpr std::string_view ru = "русский язык";
inline constexpr std::string_view vi = "Tiếng Việt";
inline constexpr std::string_view th = "ไทย";
inline constexpr std::string_view id = "Indonesia";
inline constexpr std::string_view ms = "Melayu";
inline constexpr std::string_view pl = "Polski";
inline constexpr std::string_view uk = "Українська";
inline constexpr std::string_view ar = "العربية";
inline constexpr std::string_view tr = "Türk dili";
inline constexpr std::string_view it = "Italiano";
inline constexpr std::string_view nl = "Nederlands";
}  // namespace LangueName

// A supported language.
struct LangueConfig {
    std::string_view langueCode;
    // The toolkit's default font while it is current; empty for the toolkit's own.
    std::string_view fontName;
};

namespace LangueDefine {

// In the order of the selection list.
inline constexpr LangueConfig LST_LANGUE_CONFIG[] = {
    {LangueCode::en_US, "FZY4JW"},
    {LangueCode::zh_CN, "FZY4JW"},
    {LangueCode::zh_TW, ""},
    {LangueCode::pt, "Kanit-ExtraBoldItalic"},
    {LangueCode::es, "Kanit-ExtraBoldItalic"},
    {LangueCode::ja, "MochiyPopOne-Regular"},
    {LangueCode::ko, "GothicA1-ExtraBold"},
    {LangueCode::de, "RobotoSlab-ExtraBold"},
    {LangueCode::fr, "RobotoSlab-ExtraBold"},
    {LangueCode::ru, "RobotoSlab-ExtraBold"},
    {LangueCode::vi, "RobotoSlab-ExtraBold"},
    {LangueCode::th, "Kanit-ExtraBoldItalic"},
};

// Null for a language that is not supported.
constexpr const LangueConfig* Find(std::string_view code) {
    for (const LangueConfig& config : LST_LANGUE_CONFIG) {
        if (config.langueCode == code) return &config;
    }
    return nullptr;
}

}  // namespace LangueDefine

namespace LangueDef {

// Empty, and a logged error, for an unknown code.
std::string GetLangueName(std::string_view code);
// Lays out the name of every language in its own face once. The first text of a script loads its
// fonts and line breaker, some 20 ms for Thai alone, which the loading screen can hide and the
// language list cannot.
void PrepareLangueNames();

}  // namespace LangueDef

}  // namespace tarnwick
