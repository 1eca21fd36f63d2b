#include "engine/system/Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "engine/core/Text.h"

namespace tarnwick {

Locale Locale::Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@:"));
    if (name == "C" || name == "POSIX") return {};
    const List<std::string> pieces = Text::Split(name, '_');
    return {Text::ToLower(pieces[0]), pieces.Count() > 1 ? Text::ToUpper(pieces.back()) : ""};
}

Locale Locale::OfDevice() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name) return Parse(name);
    }
    return {};
}

std::string Locale::RegionNameOfDevice() {
    const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr);
    if (!locale) return {};
    std::string name = nl_langinfo_l(_NL_ADDRESS_COUNTRY_NAME, locale);
    freelocale(locale);
    return name;
}

}  // namespace tarnwick
