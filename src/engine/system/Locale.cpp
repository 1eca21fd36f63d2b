/*
 * Works out the user's language and region from POSIX locale names and puts names to them. The
 * environment variables are tried in turn and the first one set is parsed into a pair of codes.
 * The English language name comes from a fixed table, except for Chinese, which depends on the
 * region as well. The region's name is asked of the C library instead, independently of the parsed
 * codes.
 */
#include "engine/system/Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "engine/core/Text.h"

namespace tarnwick {

Locale Locale::Parse(std::string_view name) {
    // Drops the encoding, the modifier and later entries of a list: "pt_BR.UTF-8" becomes "pt_BR",
    // and "de:fr" becomes "de".
    name = name.substr(0, name.find_first_of(".@:"));
    if (name == "C" || name == "POSIX") return {};
    const List<std::string> pieces = Text::Split(name, '_');
    // The last piece is the region, so a script in between is passed over: "zh_Hant_TW" gives "zh"
    // and "TW".
    return {Text::ToLower(pieces[0]), pieces.Count() > 1 ? Text::ToUpper(pieces.back()) : ""};
}

Locale Locale::OfDevice() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        // The first variable that is set decides, even if it says "C" and so yields an empty
        // locale.
        if (name && *name) return Parse(name);
    }
    return {};
}

std::string Locale::LanguageName() const {
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"}, {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
        {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"ms", "Malay"},     {"nb", "Norwegian"},
        {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "Serbian"},   {"hr", "Croatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},   {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    if (language == "zh") {
        return WritesTraditionalChinese() ? "Chinese Traditional" : "Chinese Simplified";
    }
    for (const auto& [code, name] : NAMES) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

std::string Locale::RegionNameOfDevice() {
    // An empty name takes the locale from the environment, and the program's global locale stays
    // untouched.
    const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr);
    if (!locale) return {};
    // Copied into a string first, because the text belongs to the locale freed next.
    std::string name = nl_langinfo_l(_NL_ADDRESS_COUNTRY_NAME, locale);
    freelocale(locale);
    return name;
}

}  // namespace tarnwick
