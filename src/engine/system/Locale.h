#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// A language and a region, either of which may be empty: "pt" and "BR".
struct Locale {
    // From a POSIX name such as "pt_BR.UTF-8". "C" and "POSIX" name neither.
    static Locale Parse(std::string_view name);
    // The one in which the user wants to read: LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
    static Locale OfDevice();
    // What the system calls the device's region; empty if it does not know.
    static std::string RegionNameOfDevice();

    // Of Chinese: whether its region writes the traditional characters.
    bool WritesTraditionalChinese() const {
        return region == "TW" || region == "HK" || region == "MO";
    }
    // The language in English words: "German", "Chinese Traditional"; "Unknown" for none or one
    // that is not listed.
    std::string LanguageName() const;

    std::string language;
    std::string region;
};

}  // namespace tarnwick
