/*
 * Turns the device's locale into a language code of the game. Chinese is decided first, by script;
 * languages in the list pass through unchanged; the rest end as ms or en_US, by the country that
 * the SDK reports. Nothing is cached, so each call asks the device again.
 */
#include "game/data/LangueTool.h"

#include "engine/system/Locale.h"
#include "game/data/LangueDefine.h"
#include "game/online/ThirdSDK.h"

namespace tarnwick {

namespace {

// Those whose code is the device's own name for them.
constexpr std::string_view RECOGNISED[] = {
    LangueCode::ar, LangueCode::fr, LangueCode::de, LangueCode::id, LangueCode::it, LangueCode::ja,
    LangueCode::ko, LangueCode::pt, LangueCode::ru, LangueCode::es, LangueCode::th, LangueCode::vi};

}  // namespace

bool LangueTool::WritesTraditionalChinese(std::string_view region) {
    return Locale{.language = "zh", .region = std::string(region)}.WritesTraditionalChinese();
}

std::string LangueTool::GetSystemDefaultLangue() {
    const Locale device = Locale::OfDevice();
    if (device.language == "zh") {
        return std::string(WritesTraditionalChinese(device.region) ? LangueCode::zh_TW
                                                                   : LangueCode::zh_CN);
    }
    // Chinese must be dealt with before this test: zh is not in the list and would fall through to
    // the country.
    if (std::ranges::count(RECOGNISED, device.language) > 0) return device.language;
    const std::string country = ThirdSDK::GetCurFixedCountryCode();
    return std::string(country == "MY" ? LangueCode::ms : LangueCode::en_US);
}

bool LangueTool::IsRTL(std::string_view code) { return code == LangueCode::ar; }

}  // namespace tarnwick
