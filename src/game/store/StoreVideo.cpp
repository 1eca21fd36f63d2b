/*
 * Wraps the rewarded video of one scene: whether it can be skipped or shown, the showing itself,
 * and the reports to analytics. Callers check that a video is available before Show, and call
 * CountSkipped in its place when IsSkipped holds.
 */
#include "game/store/StoreVideo.h"

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "game/ads/AdLabor.h"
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

bool StoreVideo::IsSkipped() const { return AdLabor::CanRemoveAd(_scene); }

bool StoreVideo::IsLoaded() const { return AdLabor::IsAvaiable(_scene, false); }

bool StoreVideo::IsAvailable() const { return AdLabor::IsAvaiable(_scene, true); }

bool StoreVideo::CheckAvailable() const {
    if (IsAvailable()) return true;
    GameTool::ShowAdNotAvaiableTip();
    return false;
}

bool StoreVideo::CheckAvailableOnTap() const {
    // The count is kept outside the object, so a StoreVideo made anew for the same scene carries
    // it on.
    return CheckAvailableOnTap(GlobalState<VideoTaps>().counts[_scene]);
}

bool StoreVideo::CheckAvailableOnTap(int& taps) const {
    const bool available = CheckAvailable();
    if (++taps <= AnalysticsUtil::AD_CLICK_COUNT_MAX) {
        AnalysticsUtil::CollectADBtnClickEvent(_scene, available, taps);
    }
    // Set back only after the report, so a video found on the third tap is reported with 3.
    if (available) taps = 0;
    return available;
}

void StoreVideo::Show(std::function<void()> onReward) const {
    AdLabor::ShowVideoAd(_scene, {GameLifetime(), [onReward](bool rewarded) {
                                      if (rewarded) onReward();
                                  }});
}

void StoreVideo::CountSkipped() const {
    AnalysticsUtil::CollectFreeAdCharClickEvent(_scene);
    GameManager::inst()->SetTotalFreeVideos(
        Math::SaturatingAdd(GameManager::inst()->totalFreeVideos(), 1));
}

}  // namespace tarnwick
