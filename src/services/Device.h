#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Map.h"
#include "engine/data/Json.h"

namespace tarnwick {

// What the game runs on. This class itself answers for a desktop computer; the language and the
// region are in engine/system/Locale.h.
class Device {
public:
    // The installed one, or else a plain one.
    static Device& Current();

    virtual ~Device() = default;

    virtual bool IsNetworkReachable() const { return true; }
    // Two capitals, or empty.
    virtual std::string countryCode() const;
    // Of the region: three capitals, or empty.
    virtual std::string currencyCode() const;
    virtual std::string model() const;
    virtual std::string operatingSystem() const;
    // Stays the same from one run to the next.
    virtual std::string uniqueId() const { return "n/a"; }
    virtual float dpi() const { return 160; }
    virtual std::filesystem::path desktopFolder() const;

    // A phone's plug-ins. Nothing where there is no such plug-in, or where it fails.
    virtual std::optional<Json> CallPlugin(std::string_view plugin, std::string_view operation);
    virtual void RequestInstallReferrer(Callback<const Map<std::string, std::string>&>) {}
    // In the web browser; only http and https addresses are opened.
    virtual void OpenUrl(const std::string& url);

    static std::string productName() { return "Tarnwick"; }
    static bool IsWebAddress(std::string_view url);
    // Integers joined by dots.
    static std::string appVersion();
};

}  // namespace tarnwick
