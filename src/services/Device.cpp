/*
 * Describes a desktop Linux machine from environment variables, the C++ locale, uname and a file
 * under /sys. It keeps no state of its own, and a fact that cannot be found becomes an empty text,
 * "n/a" or a default folder.
 */
#include "services/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <locale>

#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/system/Locale.h"
#include "engine/system/Process.h"
#include "services/Service.h"

namespace tarnwick {

Device& Device::Current() {
    Device* installed = Service<Device>::Find();
    return installed ? *installed : GlobalState<Device>();
}

std::string Device::countryCode() const { return Locale::OfDevice().region; }

std::string Device::currencyCode() const {
    // The international currency symbol is the three-letter code followed by a separator, so "USD
    // " is trimmed to "USD".
    try {
        const std::locale user("");
        return std::string(
            Text::Trim(std::use_facet<std::moneypunct<char, true>>(user).curr_symbol()));
    } catch (const std::runtime_error&) {
        return "";  // the user's locale is not installed
    }
}

std::string Device::model() const {
    const std::string name = Files::Read("/sys/class/dmi/id/product_name").value_or("");
    return Text::Trim(name).empty() ? "n/a" : std::string(Text::Trim(name));
}

std::string Device::operatingSystem() const {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "n/a";
}

std::filesystem::path Device::desktopFolder() const {
    // A variable that is set but empty counts as unset. With HOME as /home/user the fallback is
    // /home/user/Desktop.
    if (const char* folder = std::getenv("XDG_DESKTOP_DIR"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / "Desktop";
}

std::optional<Json> Device::CallPlugin(std::string_view, std::string_view operation) {
    if (operation == "countryCode") return Json(countryCode());
    return std::nullopt;
}

std::string Device::appVersion() { return TARNWICK_VERSION; }

void Device::OpenUrl(const std::string& url) {
    // Checked before launching, because xdg-open also takes file paths and other schemes.
    if (!IsWebAddress(url)) return;
    Process::Launch({"xdg-open", url});
}

bool Device::IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace tarnwick
