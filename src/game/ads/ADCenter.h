#pragma once

#include "game/ads/AdCfg.h"

namespace tarnwick {

// Deploys the configuration's units, groups and scenes, and knows which groups follow which unit.
class ADCenter {
public:
    static void DeployAd(const AdCfg& cfg);
    static const AdUnitRawData* FetchRecord(const std::string& unitCode);

    // From when a group asks a unit to load or show until the unit fails or closes.
    static void Subscribe(const std::string& groupCode, const std::string& unitCode);
    static void UnSubscribe(const std::string& groupCode, const std::string& unitCode);
    static bool HasSubscribe(const std::string& groupCode, const std::string& unitCode);

    // The request queue's order: -1 when the first unit weighs more.
    static int SortReq(const std::string& firstCode, const std::string& secondCode);
    // Groups forget every unit that is not a rewarded video.
    static void RemoveUnit4Purchase();
};

}  // namespace tarnwick
