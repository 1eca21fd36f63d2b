#pragma once

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class ADUnitBase;

// The queue of unit loads, of which only a few run at once; the heaviest units load first.
class AdReqCenter : public Owner, public Global<AdReqCenter> {
public:
    static constexpr int STD_MAX_CNT = 5;

    void LoadAd(const std::string& unitCode);
    void Process();
    void OnUnitFeedback(ADUnitBase& unit);
    void CancelAdInPending(const std::string& unitCode) { _lstPendingUnitCode.Remove(unitCode); }
    // Leaves only the rewarded videos.
    void RemovePending4Purchase();
    void RemovePendingBanner();
    void SortPendingList();
    // Would run the queue once a load time-out, but the first check never comes.
    void OnTicker();

    int maxCnt() const { return _maxCnt; }
    int curLoadingCnt() const { return _curLoadingCnt; }
    const List<std::string>& pending() const { return _lstPendingUnitCode; }

private:
    int _maxCnt = STD_MAX_CNT;
    List<std::string> _lstPendingUnitCode;
    int _curLoadingCnt = 0;
    float _lastReqTimeMark = 0;
    float _lastProcessCheckTime = 0;
};

}  // namespace tarnwick
