/*
 * Turns a parsed configuration into live units, groups and scenes, and keeps two tables by unit
 * code: the deployed records and the groups that follow each unit. Units are built before groups,
 * because a group looks its units up while it is being built. ADGroup writes the subscriptions
 * when it asks a unit for something, and reads them to decide whether a unit's failure or close
 * concerns it.
 */
#include "game/ads/ADCenter.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Map.h"
#include "game/ads/ADGroup.h"
#include "game/ads/ADSceneBase.h"
#include "game/ads/ADUnitBase.h"

namespace tarnwick {
namespace {

struct Registry {
    Map<std::string, AdUnitRawData> records;
    Map<std::string, List<std::string>> subscriptions;  // unit code to group codes
};

Registry& registry() { return GlobalState<Registry>(); }

}  // namespace

void ADCenter::DeployAd(const AdCfg& cfg) {
    registry().records.clear();
    List<AdUnitRawData> units;
    for (const AdUnitRawData& record : cfg.units) {
        // The first record of a code wins, so the table and the units built below agree.
        if (registry().records.Contains(record.code)) {
            Log::Warning("the ad configuration repeats the unit {0}", record.code);
            continue;
        }
        registry().records.Set(record.code, record);
        units.Add(record);
    }
    ADUnitBase::BuildUnits(units);
    ADGroup::BuildGroups(cfg.groups);
    for (const AdSceneInfo& scene : cfg.scenes) ADSceneBase::Register(scene);
}

const AdUnitRawData* ADCenter::FetchRecord(const std::string& unitCode) {
    return registry().records.Find(unitCode);
}

void ADCenter::Subscribe(const std::string& groupCode, const std::string& unitCode) {
    List<std::string>& groups = registry().subscriptions[unitCode];
    // Listing a group once per unit means that one UnSubscribe ends the subscription, however
    // often the group asked.
    if (!groups.Contains(groupCode)) groups.Add(groupCode);
}

void ADCenter::UnSubscribe(const std::string& groupCode, const std::string& unitCode) {
    if (List<std::string>* groups = registry().subscriptions.Find(unitCode)) {
        groups->Remove(groupCode);
    }
}

bool ADCenter::HasSubscribe(const std::string& groupCode, const std::string& unitCode) {
    const List<std::string>* groups = registry().subscriptions.Find(unitCode);
    return groups && groups->Contains(groupCode);
}

// The heavier unit goes first: weights 30 and 10 give -1, 10 and 30 give 1. A code without a
// record weighs 0.
int ADCenter::SortReq(const std::string& firstCode, const std::string& secondCode) {
    const AdUnitRawData* first = FetchRecord(firstCode);
    const AdUnitRawData* second = FetchRecord(secondCode);
    const int firstWeight = first ? first->weight : 0;
    const int secondWeight = second ? second->weight : 0;
    return firstWeight > secondWeight ? -1 : 1;
}

void ADCenter::RemoveUnit4Purchase() {
    for (const auto& [code, unit] : ADUnitBase::units()) {
        // With the entry gone HasSubscribe answers false, so groups ignore a later failure or
        // close of that unit.
        if (unit->type() != AD_TYPE::VIDEO) registry().subscriptions.Remove(code);
    }
}

}  // namespace tarnwick
