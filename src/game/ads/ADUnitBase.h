#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Map.h"
#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "game/ads/ADExternalHandleDef.h"
#include "game/ads/AdCfg.h"

namespace tarnwick {

enum class AD_UNIT_STATE { INIT, LOADING, LOADED, ERROR, SHOWUP, IMPRESSION, CLOSED };

// One ad unit of the mediation kit: requested, loading, ready, showing, closed or failed. Every
// step is reported to the collector; the kit's own calls are the subclasses'.
class ADUnitBase : public Owner, public std::enable_shared_from_this<ADUnitBase> {
public:
    ADUnitBase() = default;
    virtual ~ADUnitBase() = default;

    // Replaces every live unit by one for each record that the kit can serve.
    static void BuildUnits(const List<AdUnitRawData>& records);
    static Shared<ADUnitBase> FetchUnit(const std::string& code);
    static const Map<std::string, Shared<ADUnitBase>>& units();
    static void ClearUnits();

    void InitUint(const AdUnitRawData& record);
    // Joins the request queue, which starts the load.
    virtual void Request(bool backup, int gameName);
    virtual void LoadAd();
    void GroupShow(const std::string& group, const std::string& scene);
    virtual void Show();
    virtual bool occupied() const { return false; }
    virtual bool IsUnitAvaiable() const { return isReady(); }
    virtual void RebuildRawUnit() { _curState = AD_UNIT_STATE::INIT; }
    virtual void DisposeRawUnit() { _curState = AD_UNIT_STATE::CLOSED; }
    virtual void Dispose();

    bool isReady() const { return _curState == AD_UNIT_STATE::LOADED; }
    bool isShowing() const {
        return _curState == AD_UNIT_STATE::SHOWUP || _curState == AD_UNIT_STATE::IMPRESSION;
    }
    bool isLoading() const { return _curState == AD_UNIT_STATE::LOADING; }
    bool isFailed() const { return _curState == AD_UNIT_STATE::ERROR; }
    bool onReqCD() const;
    bool isLoadOvertime() const;
    bool canVideoReward() const { return _canBeRewared; }

    AD_UNIT_STATE state() const { return _curState; }
    AD_TYPE type() const { return _type; }
    const std::string& code() const { return _code; }
    const std::string& key() const { return _key; }
    const std::string& lastGroupShown() const { return _lastGroupShown; }

    // Every group that lists the unit hears of its close and failure.
    Signal<ADUnitBase&> calleeClose;
    Signal<ADUnitBase&> calleeFail;
    calleeUnitBack calleeLoadFeedback;
    std::string devLastError;
    float devLoadSec = 0;

protected:
    void OnLoaded();
    void OnError(const std::string& message);
    void OnImpression();
    void OnClick();
    void OnVideoReward() { _canBeRewared = true; }
    // `micros` in millionths of a US dollar.
    void OnPaid(AD_TYPE adType, int paidType, int64_t micros);
    void OnClose();
    // Events of other units are no business of this one.
    bool IsMine(const std::string& adUnitId) const { return adUnitId == _key; }
    Shared<ADUnitBase> self() { return Shared<ADUnitBase>(shared_from_this()); }

    AD_CHANNEL _ch = AD_CHANNEL::NONE;
    AD_TYPE _type = AD_TYPE::NONE;
    std::string _key;
    std::string _code;
    std::string _strCh;
    int _gameName = -1;
    AD_UNIT_STATE _curState = AD_UNIT_STATE::INIT;
    float _reqStartTime = -1;
    float _reqItvSec = 0;
    bool _canBeRewared = false;
    float _lastErrorTime = -1;
    float _lastLoadedTime = -1;
    std::string _lastGroupShown;
    std::string _lastSceneShown;

private:
    void Report(const std::string& event, AdEventInfo ad) const;
};

}  // namespace tarnwick
