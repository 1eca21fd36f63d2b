#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Map.h"

// Questions to the phone's plug-ins. Where one is missing or fails, a fixed answer serves.
namespace tarnwick {

struct LocalUtil {
    // May be empty.
    static std::string CurCountryCode();
    // Where that is empty, a guess from the system's language.
    static std::string CurFixedCountryCode();
    static void onReqIDFAPermissionCallback(bool granted);
};

struct ThirdScreenAdaptUtil {
    enum class ManufacturerType { NONE, HUAWEI, XIAOMI, OPPO, VIVO, SAMSUNG, APPLE };

    static constexpr int CutoutSizeInOppo = 80;
    static constexpr int CutoutSizeInVivo = 32;
    static constexpr int StandDpi = 160;
    static constexpr bool IsPad = false;
    static constexpr bool IsAS = false;
    static constexpr bool hasBangs = false;

    static ManufacturerType manufacturer();
    static bool HasCutoutInScreen();
    static int CutoutSize();
};

using GoogleInstallReferrerDelegate = Callback<const Map<std::string, std::string>&>;

struct GoogleIntallReferrer {
    // Calls back with "utm_source" alone, and only if the install has one.
    static void GetGoogleInstallReferrerInfo(const GoogleInstallReferrerDelegate& callback);
};

// The platform that the cloud save names, whatever this build runs on.
struct Capabilities {
    static constexpr int Platform = 11;
    static constexpr const char* Os = "Android";
};

}  // namespace tarnwick
