#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// The networks. Their names, by number, are the units' sources in analytics.
enum class AD_CHANNEL {
    GOOGLE,
    FACEBOOK,
    ORVELADS,
    ADCOLONY,
    MINTEGRAL,
    CHARTBOOST,
    BAIDUAD,
    WMAD,
    IRON,
    APPLOVIN,
    HUAWEI,
    TOPON,
    TAURUS,
    MAXAPPLOVIN,
    NONE,
};

enum class AD_TYPE {
    BANNER,
    INTERSTITIAL,
    VIDEO,
    NATIVE,
    NATIVE_INTERSTITIAL,
    NATIVE_BANNER,
    NONE,
};

// Only DAILY_CNT_LIMIT changes how a scene loads its groups.
enum class GROUP_POLICY { NONE, SEQUENCE, DAILY_CNT_LIMIT, END };

struct AdGroupBrief {
    std::string group;
    GROUP_POLICY policy = GROUP_POLICY::NONE;
    int weight = 0;  // for DAILY_CNT_LIMIT, the shows of a day
    JSON_FIELDS(group, policy, weight)
};

// One placement, and what replaces its groups in some countries.
struct AdSceneInfo {
    std::string code;
    int interval = 0;
    List<AdGroupBrief> groups;  // in priority order
    int ignorePurchase = 0;     // 1: it still shows when ads have been bought off
    List<AdSceneInfo> countries;
    JSON_FIELDS(code, interval, groups, ignorePurchase, countries)
};

struct AdUnitBrief {
    std::string unit;
    int weight = 0;
    JSON_FIELDS(unit, weight)
};

struct AdGroupRawData {
    std::string code;
    int cooldown = 0;         // seconds between shows; also the key of its shared wait
    List<AdUnitBrief> units;  // in waterfall order
    JSON_FIELDS(code, cooldown, units)
};

struct AdUnitRawData {
    float reqcd = 0;  // seconds after an error before it is asked again
    std::string code;
    std::string unit;  // the kit's ad-unit id
    int weight = 0;    // higher loads first
    std::string platform;
    std::string format;
    JSON_FIELDS(reqcd, code, unit, weight, platform, format)

    // From platform and format, when the document is formatted.
    AD_CHANNEL adChannel = AD_CHANNEL::NONE;
    AD_TYPE adType = AD_TYPE::NONE;
};

// The ad configuration document.
struct AdCfg {
    std::string maxApplovinApp;  // the kit's key; empty or "0" leaves it unstarted
    float unitStandLoadSec = 0;  // above 0, replaces the load time-out
    List<AdSceneInfo> scenes;
    List<AdGroupRawData> groups;
    List<AdUnitRawData> units;
    JSON_FIELDS(maxApplovinApp, unitStandLoadSec, scenes, groups, units)
};

}  // namespace tarnwick
