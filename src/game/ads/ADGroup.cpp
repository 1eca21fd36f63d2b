/*
 * Runs ad units as a waterfall: a group asks units from its ordered list to load or show, and
 * reacts when their fail and close signals arrive. Before asking, it subscribes to the unit in
 * ADCenter; both handlers ignore units without that subscription, since several groups may list
 * the same unit. A failure moves on to a later unit, while a close answers calleeClose or, if
 * another group made the show, may start a new load. Units must exist before BuildGroups runs.
 */
#include "game/ads/ADGroup.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Map.h"
#include "game/ads/ADCenter.h"
#include "game/ads/ADUtil.h"
#include "game/ads/AdMonitor.h"

namespace tarnwick {
namespace {

struct GroupRegistry {
    Map<std::string, Shared<ADGroup>> groups;
};

Map<std::string, Shared<ADGroup>>& Groups() { return GlobalState<GroupRegistry>().groups; }

}  // namespace

Shared<ADGroup> ADGroup::FetchGroup(const std::string& code) { return Groups().Get(code); }

void ADGroup::ClearGroups() {
    // Units are shared and may outlive the group, so its handlers come off before the group is
    // dropped.
    for (const auto& [code, group] : Groups()) group->ReleaseUnits();
    Groups().clear();
}

void ADGroup::BuildGroups(const List<AdGroupRawData>& records) {
    ClearGroups();
    for (const AdGroupRawData& record : records) {
        if (Groups().Contains(record.code)) {
            Log::Warning("the ad configuration repeats the group {0}", record.code);
            continue;
        }
        // The choice rests on the types of live units; a unit code that was never built does not
        // make a banner group.
        Shared<ADGroup> group = ADUtil::ContainBanner(record)
                                    ? Shared<ADGroup>(MakeShared<BannerGroup>())
                                    : MakeShared<ADGroup>();
        group->InitGroup(record);
        Groups().Set(record.code, group);
        AdMonitor::OnGroupInit(record.cooldown);
    }
}

void ADGroup::InitGroup(const AdGroupRawData& record) {
    _data = record;
    _units.clear();
    for (const AdUnitBrief& brief : record.units) {
        const Shared<ADUnitBase> unit = ADUnitBase::FetchUnit(brief.unit);
        // A code with no live unit is skipped. A repeated one would take a second place in the
        // waterfall and add the handlers twice.
        if (!unit || _units.Contains(unit)) continue;
        _units.Add(unit);
        unit->calleeFail.Add(this, &ADGroup::OnUnitFail);
        unit->calleeClose.Add(this, &ADGroup::OnUnitClose);
    }
}

void ADGroup::ReleaseUnits() {
    for (const Shared<ADUnitBase>& unit : _units) {
        unit->calleeFail.RemoveAllOf(this);
        unit->calleeClose.RemoveAllOf(this);
    }
    _units.clear();
}

ADUnitBase* ADGroup::FirstReady() const {
    for (const Shared<ADUnitBase>& unit : _units) {
        if (unit->isReady()) return unit.Get();
    }
    return nullptr;
}

bool ADGroup::CheckGroup4Load() {
    for (const Shared<ADUnitBase>& unit : _units) {
        // A unit that loads for another group counts too; subscribing lets this group hear how it
        // ends. A load past its timeout does not count, so it cannot hold the group up.
        if (unit->isReady() || (unit->isLoading() && !unit->isLoadOvertime()) ||
            unit->isShowing()) {
            ADCenter::Subscribe(code(), unit->code());
            return true;
        }
    }
    return false;
}

void ADGroup::InvokeUnitLoad(ADUnitBase& unit) {
    ADCenter::Subscribe(code(), unit.code());
    unit.Request(false, -1);
}

void ADGroup::LoadSingleUnit() {
    if (CheckGroup4Load()) return;
    for (const Shared<ADUnitBase>& unit : _units) {
        // Example: A has been loading too long, B failed a moment ago and is still in its request
        // wait, C is idle. A and B are passed over and C alone is requested.
        if (unit->occupied() || unit->onReqCD() || unit->isLoadOvertime()) continue;
        return InvokeUnitLoad(*unit);
    }
}

void ADGroup::LoadAllUnits() {
    for (const Shared<ADUnitBase>& unit : _units) {
        if (unit->occupied() || unit->isReady() || unit->isLoading() || unit->isShowing() ||
            unit->onReqCD()) {
            continue;
        }
        InvokeUnitLoad(*unit);
    }
}

void ADGroup::Show(const std::string& sceneCode) {
    ADUnitBase* unit = FirstReady();
    if (!unit) return;
    ADCenter::Subscribe(code(), unit->code());
    // The unit remembers this group's code, which OnUnitFail and OnUnitClose later compare with
    // their own.
    unit->GroupShow(code(), sceneCode);
    AdMonitor::OnGroupShow(cooldown());
}

void ADGroup::OnUnitFail(ADUnitBase& unit) {
    if (!ADCenter::HasSubscribe(code(), unit.code())) return;
    ADCenter::UnSubscribe(code(), unit.code());
    // The unit clears its last group only after the fail signal has been sent, so here it still
    // tells a failed show from a failed load.
    const bool wasShowing = unit.lastGroupShown() == code();
    OnUnitLoadFail(unit);
    // A video that could not be shown is closed without its reward, or the game would wait on it.
    if (wasShowing) std::exchange(calleeClose, nullptr)(false);
}

void ADGroup::OnUnitLoadFail(ADUnitBase& failed) {
    const int index =
        _units.FindIndex([&](const Shared<ADUnitBase>& each) { return each.Get() == &failed; });
    // Only units after the failed one are tried. If A at index 0 fails while B is in its request
    // wait and C is idle, B is skipped and C is requested. A unit that is already ready, loading
    // or showing ends the search without a new request.
    for (int next = index + 1; next < _units.Count(); ++next) {
        ADUnitBase& unit = *_units[next];
        if (unit.isReady() || unit.isLoading() || unit.isShowing()) return;
        if (!unit.onReqCD()) return InvokeUnitLoad(unit);
    }
    CheckGroupFailed();
}

void ADGroup::CheckGroupFailed() {
    Log::Info("All unit Failed");
    // A unit earlier in the list may still be ready, and then the group has not failed.
    if (calleeFailed && !isAvaiable()) calleeFailed(code());
}

void ADGroup::OnUnitClose(ADUnitBase& unit) {
    if (!ADCenter::HasSubscribe(code(), unit.code())) return;
    ADCenter::UnSubscribe(code(), unit.code());
    if (unit.lastGroupShown() != code()) return OnUnitCloseOnOtherGroup();
    AdMonitor::OnGroupClose(cooldown());
    // The slot is emptied before the callback runs, so a callback that starts another show can
    // store a new one without losing it. The unit keeps its reward flag valid while it sends the
    // close.
    std::exchange(calleeClose, nullptr)(unit.canVideoReward());
}

// Another group showed the unit that this one had loading or ready.
void ADGroup::OnUnitCloseOnOtherGroup() {
    // The shown unit is used up, so a new load starts unless another unit of this group is ready.
    if (!isAvaiable()) LoadSingleUnit();
}

AD_UNIT_STATE ADGroup::DevFetchState() const {
    if (isAvaiable()) return AD_UNIT_STATE::LOADED;
    if (_units.empty()) return AD_UNIT_STATE::INIT;
    // The waterfall ends at the last unit, so its loading or error state stands for the whole
    // group; its other states read as INIT.
    const AD_UNIT_STATE last = _units.back()->state();
    return last == AD_UNIT_STATE::LOADING || last == AD_UNIT_STATE::ERROR ? last
                                                                          : AD_UNIT_STATE::INIT;
}

Shared<ADUnitBase> ADGroup::DevFetchUnit(const std::string& unitCode) const {
    return _units.FindOrEmpty(
        [&](const Shared<ADUnitBase>& unit) { return unit->code() == unitCode; });
}

void BannerGroup::OnUnitFail(ADUnitBase& unit) {
    // The reset comes before the base handler, which may already request the next unit. A group's
    // sole unit is left as it is.
    if (units().Count() > 1) unit.RebuildRawUnit();
    ADGroup::OnUnitFail(unit);
}

}  // namespace tarnwick
