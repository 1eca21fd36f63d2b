/*
 * Asks the device's plug-ins about country, screen cutout and install source, and supplies a fixed
 * or derived answer where a plug-in gives none. The cutout methods first find the maker from the
 * model name, then choose the plug-in operation or constant for it.
 */
#include "game/online/DeviceUtils.h"

#include "engine/core/Text.h"
#include "engine/system/Locale.h"
#include "game/data/LangueTool.h"
#include "game/online/ThirdEvent.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

using enum ThirdScreenAdaptUtil::ManufacturerType;

constexpr const char* LOCALE_PLUGIN = "cn.Marrowind.LocaleHelper";
constexpr const char* SCREEN_PLUGIN = "cn.Marrowind.ScreenAdaptUtil";
constexpr const char* REFERRER_SOURCE = "utm_source";
constexpr int USUAL_XIAOMI_NOTCH = 89;

// The fallback also sets the type expected: with a fallback of 0, a missing answer or one that is
// text gives 0. The callers can therefore convert the result without checking it.
Json AskPlugin(const char* plugin, const char* operation, const Json& fallback) {
    const std::optional<Json> answer = Device::Current().CallPlugin(plugin, operation);
    return answer && answer->kind() == fallback.kind() ? *answer : fallback;
}

bool AskForNotch(const char* operation) {
    return AskPlugin(SCREEN_PLUGIN, operation, false).AsBool();
}

// Chinese is decided by script, so a region that writes traditional characters gives TW and others
// CN. Korean, for example, gives KR.
std::string Lang2CountryCode(const Locale& device) {
    if (device.language == "zh") {
        return LangueTool::WritesTraditionalChinese(device.region) ? "TW" : "CN";
    }
    return Map<std::string, std::string>{{"ko", "KR"}, {"pt", "BR"}, {"ru", "RU"}}.Get(
        device.language);
}

}  // namespace

std::string LocalUtil::CurCountryCode() {
    return AskPlugin(LOCALE_PLUGIN, "countryCode", "").AsText();
}

std::string LocalUtil::CurFixedCountryCode() {
    const std::string code = CurCountryCode();
    return code.empty() ? Lang2CountryCode(Locale::OfDevice()) : code;
}

// Sends the internal event, which CommonManager turns into the public one once a request has made
// it listen.
void LocalUtil::onReqIDFAPermissionCallback(bool granted) {
    ThirdEvent::SendEvent(TET_IDFA_PERMISSION_REQ_INTERNAL_COMPLETE, granted);
}

ThirdScreenAdaptUtil::ManufacturerType ThirdScreenAdaptUtil::manufacturer() {
    constexpr std::pair<const char*, ManufacturerType> MAKERS[] = {{"SAMSUNG", SAMSUNG},
                                                                   {"HUAWEI", HUAWEI},
                                                                   {"VIVO", VIVO},
                                                                   {"OPPO", OPPO},
                                                                   {"XIAOMI", XIAOMI}};
    // The names in the table are in capitals, so a model such as "vivo X" is found only after this
    // step.
    const std::string model = Text::ToUpper(Device::Current().model());
    for (const auto& [name, type] : MAKERS) {
        if (Text::Contains(model, name)) return type;
    }
    return NONE;
}

// Makers without an operation of their own, SAMSUNG among them, count as having no cutout.
bool ThirdScreenAdaptUtil::HasCutoutInScreen() {
    switch (manufacturer()) {
        case HUAWEI: return AskForNotch("hasNotchInScreenAtHuawei");
        case XIAOMI: return AskForNotch("hasNotchInScreenAtXiaomi");
        case OPPO: return AskForNotch("hasNotchInScreenAtOppo");
        case VIVO: return AskForNotch("hasNotchInScreenAtVivo");
        default: return false;
    }
}

// Does not ask whether there is a cutout. OPPO and VIVO get constants without a plug-in call, and
// XIAOMI falls back to 89 rather than 0.
int ThirdScreenAdaptUtil::CutoutSize() {
    switch (manufacturer()) {
        case HUAWEI: return AskPlugin(SCREEN_PLUGIN, "getNotchSizeAtHuawei", 0).AsInt();
        case XIAOMI:
            return AskPlugin(SCREEN_PLUGIN, "getNotchSizeAtXiaomi", USUAL_XIAOMI_NOTCH).AsInt();
        case OPPO: return CutoutSizeInOppo;
        case VIVO: return CutoutSizeInVivo;
        default: return 0;
    }
}

void GoogleIntallReferrer::GetGoogleInstallReferrerInfo(
    const GoogleInstallReferrerDelegate& callback) {
    // Holds a copy of the callback, since the answer may come after this method has returned. An
    // empty source ends here without a call.
    const auto passSource = [callback](const Map<std::string, std::string>& referrer) {
        const std::string source = referrer.Get(REFERRER_SOURCE);
        if (!source.empty()) callback({{REFERRER_SOURCE, source}});
    };
    Device::Current().RequestInstallReferrer({callback.owner(), passSource});
}

}  // namespace tarnwick
