/*
 * Queues unit codes and starts their loads in SortReq order. LoadAd and each unit's feedback call
 * Process, which starts at most one load per call, so finished loads pull the next ones in. The
 * running count rises there and falls in OnUnitFeedback.
 */
#include "game/ads/AdReqCenter.h"

#include "engine/core/Log.h"
#include "game/ads/ADCenter.h"
#include "game/ads/ADUnitBase.h"
#include "game/ads/ADUtil.h"

namespace tarnwick {

void AdReqCenter::LoadAd(const std::string& unitCode) {
    if (_lstPendingUnitCode.Contains(unitCode)) return;
    _lstPendingUnitCode.Add(unitCode);
    SortPendingList();
    Process();
}

void AdReqCenter::Process() {
    if (_lstPendingUnitCode.empty()) return;
    // A load that never answers must not hold its place for ever.
    if (_curLoadingCnt >= _maxCnt && ADUtil::now() - _lastReqTimeMark > ADUtil::loadTimeout()) {
        ++_maxCnt;
    }
    if (_curLoadingCnt > _maxCnt) return;
    // Copied, because RemoveAt destroys the element that front refers to.
    const std::string code = _lstPendingUnitCode.front();
    _lstPendingUnitCode.RemoveAt(0);
    const Shared<ADUnitBase> unit = ADUnitBase::FetchUnit(code);
    if (!unit) return;
    // Callback and count are set before LoadAd, so a unit that answers inside the call is already
    // counted.
    unit->calleeLoadFeedback = {this, &AdReqCenter::OnUnitFeedback};
    ++_curLoadingCnt;
    _lastReqTimeMark = ADUtil::now();
    unit->LoadAd();
}

void AdReqCenter::OnUnitFeedback(ADUnitBase& /*unit*/) {
    if (_curLoadingCnt == 0) {
        Log::Info("|||||ADTrader OnUnitFeedback _curLoadingCnt is 0, may be some error occurred");
    } else {
        --_curLoadingCnt;
    }
    // Takes back a place that Process added for a late answer: with the limit raised from 5 to 6,
    // one feedback returns it to 5.
    if (_maxCnt > STD_MAX_CNT) --_maxCnt;
    Process();
}

void AdReqCenter::SortPendingList() {
    _lstPendingUnitCode.Sort([](const std::string& first, const std::string& second) {
        return ADCenter::SortReq(first, second) < 0;
    });
}

void AdReqCenter::RemovePending4Purchase() {
    _lstPendingUnitCode.RemoveIf([](const std::string& code) {
        const Shared<ADUnitBase> unit = ADUnitBase::FetchUnit(code);
        // A code without a unit is dropped here, while RemovePendingBanner keeps it.
        return !unit || unit->type() != AD_TYPE::VIDEO;
    });
}

void AdReqCenter::RemovePendingBanner() {
    _lstPendingUnitCode.RemoveIf([](const std::string& code) {
        const Shared<ADUnitBase> unit = ADUnitBase::FetchUnit(code);
        return unit && unit->type() == AD_TYPE::BANNER;
    });
}

void AdReqCenter::OnTicker() {
    if (_lastProcessCheckTime <= 0 || !ADUtil::IsUnitLoadOvertime(_lastProcessCheckTime)) return;
    _lastProcessCheckTime = ADUtil::now();
    Process();
}

}  // namespace tarnwick
