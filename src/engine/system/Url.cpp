/*
 * Percent-encodes text for URLs and hands links to an external opener program. Both ways of
 * opening first insist on a scheme and then look up the opener, which a setting can replace. They
 * differ in what success means: `Open` only knows that the opener started, while `OpenAndWait`
 * needs it to end with status 0.
 */
#include "engine/system/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/system/Process.h"
#include "engine/system/Settings.h"

namespace tarnwick::Url {
namespace {

bool IsUnreserved(unsigned char byte) {
    // The range check keeps isalnum from accepting bytes above ASCII in some locales.
    return byte < 0x80 &&
           (std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos);
}

// Without one, the opener would take the text for a file or for an option.
bool HasScheme(std::string_view url) {
    const size_t colon = url.find(':');
    // The colon test comes first, so an empty text is never indexed.
    return colon != std::string_view::npos && std::isalpha(static_cast<unsigned char>(url[0])) &&
           std::ranges::all_of(url.substr(0, colon), IsUnreserved);
}

bool IsLink(std::string_view url) {
    if (HasScheme(url)) return true;
    Log::Warning("\"{0}\" is not a link", url);
    return false;
}

std::string Opener() { return Settings::GetText("URL_OPENER", "xdg-open"); }

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Works byte by byte, so "a b" gives "a%20b" and "é" in UTF-8 gives "%C3%A9".
        escaped += IsUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool Open(const std::string& url) {
    if (!IsLink(url)) return false;
    const std::string opener = Opener();
    if (Process::Launch({opener, url})) return true;
    Log::Warning("A link could not be opened: {0} did not start", opener);
    return false;
}

bool OpenAndWait(const std::string& url) {
    if (!IsLink(url)) return false;
    const std::string opener = Opener();
    const Process::Result result = Process::Run({opener, url});
    if (result.status == 0) return true;
    Log::Warning("A link could not be opened: {0} ended with {1} {2}", opener, result.status,
                 result.output);
    return false;
}

}  // namespace tarnwick::Url
