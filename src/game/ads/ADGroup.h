#pragma once

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "game/ads/ADExternalHandleDef.h"
#include "game/ads/ADUnitBase.h"

namespace tarnwick {

// Units in waterfall order, which share a wait between shows. A group loads one unit at a time,
// and goes down the list when one fails.
class ADGroup : public Owner {
public:
    virtual ~ADGroup() = default;

    static Shared<ADGroup> FetchGroup(const std::string& code);
    static void BuildGroups(const List<AdGroupRawData>& records);
    static void ClearGroups();

    void InitGroup(const AdGroupRawData& record);
    void ReleaseUnits();

    void Load() { LoadSingleUnit(); }
    // Asks one unit to load, unless one is ready, loading or showing.
    void LoadSingleUnit();
    void LoadAllUnits();
    bool isAvaiable() const { return FirstReady() != nullptr; }
    // Shows the first ready unit.
    void Show(const std::string& sceneCode);

    virtual void OnUnitFail(ADUnitBase& unit);
    void OnUnitClose(ADUnitBase& unit);

    AD_UNIT_STATE DevFetchState() const;
    Shared<ADUnitBase> DevFetchUnit(const std::string& code) const;

    const std::string& code() const { return _data.code; }
    int cooldown() const { return _data.cooldown; }
    const List<Shared<ADUnitBase>>& units() const { return _units; }

    // Held from a show to its close.
    calleeBool2Void calleeClose;
    calleeStr2Void calleeFailed;

protected:
    void OnUnitLoadFail(ADUnitBase& failed);

private:
    // Whether a unit is ready, loading in time or showing; if so the group follows it.
    bool CheckGroup4Load();
    void InvokeUnitLoad(ADUnitBase& unit);
    void CheckGroupFailed();
    void OnUnitCloseOnOtherGroup();
    ADUnitBase* FirstReady() const;

    AdGroupRawData _data;
    List<Shared<ADUnitBase>> _units;
};

// A group with banners, whose failed unit starts afresh before the next one is tried.
class BannerGroup : public ADGroup {
public:
    void OnUnitFail(ADUnitBase& unit) override;
};

}  // namespace tarnwick
