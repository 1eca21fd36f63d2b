#include "game/store/StoreVideo.h"

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"

namespace tarnwick {

namespace {

// By placement: the taps since the last one that found a video.
struct VideoTaps {
    Map<std::string, int> counts;
};

}  // namespace

bool StoreVideo::IsSkipped() const {
    // PENDING(AdLabor): return AdLabor::CanRemoveAd(_scene);
    return false;
}

bool StoreVideo::IsLoaded() const {
    // PENDING(AdLabor): return AdLabor::IsAvaiable(_scene, false);
    return false;
}

bool StoreVideo::IsAvailable() const {
    // PENDING(AdLabor): return AdLabor::IsAvaiable(_scene, true);
    return false;
}

bool StoreVideo::CheckAvailable() const {
    if (IsAvailable()) return true;
    GameTool::ShowAdNotAvaiableTip();
    return false;
}

bool StoreVideo::CheckAvailableOnTap() const {
    int& taps = GlobalState<VideoTaps>().counts[_scene];
    const bool available = CheckAvailable();
    if (++taps <= AnalysticsUtil::AD_CLICK_COUNT_MAX) {
        AnalysticsUtil::CollectADBtnClickEvent(_scene, available, taps);
    }
    if (available) taps = 0;
    return available;
}

void StoreVideo::Show([[maybe_unused]] std::function<void()> onReward) const {
    // PENDING(AdLabor): AdLabor::ShowVideoAd(_scene, {GameLifetime(), [onReward](bool rewarded) {
    //     if (rewarded) onReward(); }});
}

void StoreVideo::CountSkipped() const {
    AnalysticsUtil::CollectFreeAdCharClickEvent(_scene);
    GameManager::inst()->SetTotalFreeVideos(GameManager::inst()->totalFreeVideos() + 1);
}

}  // namespace tarnwick
