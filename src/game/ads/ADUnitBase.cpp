/*
 * Holds the live units by code and moves each through its states. Request marks a unit as loading
 * and queues it, LoadAd stamps the start, and the protected On... methods take in what happens to
 * the ad afterwards. State changes at once, but listeners are told through ADUtil::Post, with a
 * shared pointer that keeps the unit alive until the action has run. The last group and scene stay
 * set until the fail or close listeners have heard, so groups can tell whose show ended.
 */
#include "game/ads/ADUnitBase.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/ads/ADUtil.h"
#include "game/ads/AdMonitor.h"
#include "game/ads/AdReqCenter.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/MaxAppLovinAds.h"

namespace tarnwick {
namespace {

struct UnitRegistry {
    Map<std::string, Shared<ADUnitBase>> units;
};

constexpr double MICROS_PER_DOLLAR = 1'000'000;

}  // namespace

const Map<std::string, Shared<ADUnitBase>>& ADUnitBase::units() {
    return GlobalState<UnitRegistry>().units;
}

void ADUnitBase::ClearUnits() {
    // Groups may still share these units, and posted actions may still be waiting; with the
    // listeners cleared, such an action reaches nobody.
    for (const auto& [code, unit] : units()) unit->Dispose();
    GlobalState<UnitRegistry>().units.clear();
}

void ADUnitBase::BuildUnits(const List<AdUnitRawData>& records) {
    ClearUnits();
    for (const AdUnitRawData& record : records) {
        if (units().Contains(record.code)) continue;
        // A record for which no unit is generated is left out, and groups then skip its code.
        if (Shared<ADUnitBase> unit = MaxAppLovinAdBroker::GenUnit(record)) {
            GlobalState<UnitRegistry>().units.Set(record.code, unit);
        }
    }
}

Shared<ADUnitBase> ADUnitBase::FetchUnit(const std::string& code) { return units().Get(code); }

void ADUnitBase::InitUint(const AdUnitRawData& record) {
    _curState = AD_UNIT_STATE::INIT;
    _ch = record.adChannel;
    _strCh = ADUtil::ChannelName(_ch);
    _type = record.adType;
    _code = record.code;
    _key = record.unit;
    _reqItvSec = record.reqcd;
}

void ADUnitBase::Request(bool /*backup*/, int gameName) {
    _gameName = gameName;
    // Time spent in the queue already counts as loading, so other groups follow this unit and do
    // not request it again.
    _curState = AD_UNIT_STATE::LOADING;
    AdReqCenter::inst()->LoadAd(_code);
}

void ADUnitBase::LoadAd() {
    _reqStartTime = ADUtil::now();
    Report("ad_request", {.game = _gameName});
}

void ADUnitBase::GroupShow(const std::string& group, const std::string& scene) {
    Log::Info("GroupShow with group name{0}", group);
    _lastGroupShown = group;
    _lastSceneShown = scene;
    Show();
}

void ADUnitBase::Show() {
    // A reward earned in an earlier show must not count for this one.
    _canBeRewared = false;
    _curState = AD_UNIT_STATE::SHOWUP;
    AdMonitor::OnUnitShow(_type);
}

void ADUnitBase::Dispose() {
    calleeClose.Clear();
    calleeFail.Clear();
    calleeLoadFeedback = nullptr;
}

bool ADUnitBase::onReqCD() const {
    // With a wait of 30 and a failure at second 100, this holds at 120 and no longer at 130. A
    // last error time of -1 means no failure yet.
    return _lastErrorTime >= 0 && ADUtil::now() - _lastErrorTime < _reqItvSec;
}

bool ADUnitBase::isLoadOvertime() const {
    // The start time outlives a failed load, so the state is checked first.
    return isLoading() && ADUtil::IsUnitLoadOvertime(_reqStartTime);
}

void ADUnitBase::OnLoaded() {
    _curState = AD_UNIT_STATE::LOADED;
    ADUtil::Post([unit = self()] { unit->calleeLoadFeedback(*unit); });
    _lastLoadedTime = ADUtil::now();
    // A start at 12 and an end at 15.5 report 3.5 seconds. The start is then reset to -1, so a
    // further loaded event without a new LoadAd sets the state but is not reported.
    if (_reqStartTime >= 0) {
        devLoadSec = _lastLoadedTime - _reqStartTime;
        Report("ad_loaded", {.loadSec = devLoadSec});
    }
    _reqStartTime = -1;
}

void ADUnitBase::OnError(const std::string& message) {
    devLastError = message;
    _curState = AD_UNIT_STATE::ERROR;
    _lastErrorTime = ADUtil::now();
    ADUtil::Post([unit = self()] { unit->calleeLoadFeedback(*unit); });
    // An empty message skips the report only; the listeners are told either way.
    if (!message.empty()) Report("ad_error", {.reason = message});
    // A show that failed is over: its group and scene are forgotten once the groups have heard.
    ADUtil::Post([unit = self()] {
        unit->calleeFail.Send(*unit);
        unit->_lastGroupShown.clear();
        unit->_lastSceneShown.clear();
    });
}

void ADUnitBase::OnImpression() {
    _curState = AD_UNIT_STATE::IMPRESSION;
    const int lastGame = ADUtil::host().lastGameNumber ? ADUtil::host().lastGameNumber() : -1;
    // Here loadSec is the time from the end of the load to the impression, not the length of the
    // load.
    Report("ad_showed", {.loadSec = ADUtil::now() - _lastLoadedTime,
                         .game = lastGame,
                         .scene = _lastSceneShown,
                         .group = _lastGroupShown});
}

void ADUnitBase::OnClick() { Report("ad_clicked", {.game = _gameName}); }

void ADUnitBase::OnPaid(AD_TYPE adType, int paidType, int64_t micros) {
    Report("ad_paid", {.adType = static_cast<int>(adType),
                       .paidType = paidType,
                       .paidValue = static_cast<double>(micros) / MICROS_PER_DOLLAR});
}

void ADUnitBase::OnClose() {
    _curState = AD_UNIT_STATE::CLOSED;
    AdMonitor::OnUnitClose(_type, _canBeRewared);
    Report("ad_close", {.game = _gameName});
    // A reward that comes after the close is too late.
    ADUtil::Post([unit = self(), rewarded = _canBeRewared] {
        // Listeners read the flag through canVideoReward, so the value captured at the close is
        // put back for the length of the send and cleared afterwards.
        unit->_canBeRewared = rewarded;
        unit->calleeClose.Send(*unit);
        unit->_lastGroupShown.clear();
        unit->_lastSceneShown.clear();
        unit->_canBeRewared = false;
    });
}

void ADUnitBase::Report(const std::string& event, AdEventInfo ad) const {
    ad.source = _strCh;
    ad.unit = _code;
    ADUtil::Collect(event, ad);
}

}  // namespace tarnwick
