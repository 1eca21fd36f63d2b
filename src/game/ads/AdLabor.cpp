/*
 * Answers whether a rewarded video can be shown, shows it and puts the game back afterwards.
 * ShowVideoAd pauses the music and blocks touches, then passes ADTrader a callback that runs
 * OnVideoClose, which counts the video, reloads its scene, calls the screen and restores music and
 * touch. The state kept here holds the time of the last load request, shared by all scenes, and
 * the user id last handed to the kit, against which a restored save is compared.
 */
#include "game/ads/AdLabor.h"

#include <cstdio>

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/data/Prefs.h"
#include "game/ads/ADTrader.h"
#include "game/ads/AdAgent.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/PrefsKey.h"
#include "game/store/IAPCenter.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

struct AdLaborState {
    std::string lastMaxUserId;
    int64_t lastLoadReqTime = 0;  // Unix milliseconds of the device clock; 0 until the first
};

AdLaborState& state() { return GlobalState<AdLaborState>(); }

bool FreeAdsOn() { return GameManager::inst()->cheat && GameModel::inst()->gmFreeAd; }

bool MusicPlays() { return !GameManager::inst()->MusicOff(); }

// 32 lower-case hexadecimal digits, of a random version-4 GUID.
std::string NewGuid() {
    RandomStream& random = Random::Aside();
    const auto draw = [&random] {
        // The first draw has its own statement because C++ does not fix the order in which the
        // operands of | are evaluated.
        const uint64_t high = random.Next();
        return high << 32 | random.Next();
    };
    uint64_t high = draw();
    uint64_t low = draw();
    // Sets hex digit 13 to 4 and digit 17 to 8, 9, a or b, as version 4 requires: final digits
    // 1234 of the high half become 4234, and a leading byte ff of the low half becomes bf.
    high = (high & ~0xF000ULL) | 0x4000ULL;
    low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

void HandToKit(const std::string& userId) {
    state().lastMaxUserId = userId;
    ADTrader::SetMaxSdkUserId(userId);
    AnalysticsUtil::CollectMaxSdkUserIdEvent(userId);
}

void RestoreAfterVideo() {
    TimeManager::Add(AdLabor::GROUP_COOLDOWN_DELAY, &AdAgent::MarkGroupsOnCD, false);
    if (MusicPlays() && !GameManager::inst()->isBackMusicComplete) {
        EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false);
    }
    UiRoot::inst()->SetTouchable(true);
}

void OnVideoClose(const std::string& scene, const Callback<bool>& onClose, bool isReward) {
    GameManager& game = *GameManager::inst();
    game.SetTotalVideos(Math::SaturatingAdd(game.totalVideos(), 1));
    // Asked for before the screen's callback, so a fault in the callback cannot cost the next
    // video its load.
    ADTrader::inst()->Load(scene);
    // The screen's fault must not leave the UI dead and the music silent.
    try {
        onClose(isReward);
    } catch (...) {
        RestoreAfterVideo();
        throw;
    }
    RestoreAfterVideo();
}

}  // namespace

bool AdLabor::CanRemoveAd(const std::string& scene) {
    const bool supreme = IAPCenter::inst()->supremeMemberSubscriptionValid();
    const bool diamond = IAPCenter::inst()->diamondMemberSubscriptionValid();
    if (supreme) return true;
    return diamond && (scene == AdSceneName::SCN_VIDEO_OPEN_EQUIP_CHEST_BLUE ||
                       scene == AdSceneName::SCN_VIDEO_GOLD);
}

bool AdLabor::IsAvaiable(const std::string& scene, bool needLoad) {
    // The switch alone, which outlasts GM mode within the run: a tester sees every button ready.
    if (GameModel::inst()->gmFreeAd) return true;
    if (ADTrader::inst()->IsAvaiable(scene)) return true;
    if (!needLoad) return false;
    const int64_t now = TimeTool::GetUtcMilliSecond();
    const int64_t since = now - state().lastLoadReqTime;
    // A request 2000 ms after the last one is still refused and one after 2001 ms is let through,
    // whichever scene asked before.
    if (state().lastLoadReqTime != 0 && (since <= LOAD_REQUEST_INTERVAL_MS || since < 0)) {
        return false;
    }
    state().lastLoadReqTime = now;
    ADTrader::inst()->Load(scene);
    return false;
}

void AdLabor::ShowVideoAd(const std::string& scene, Callback<bool> onClose) {
    // Leaves before music or touch change, since this path never reaches RestoreAfterVideo.
    if (FreeAdsOn()) return onClose(true);
    if (MusicPlays()) EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, true);
    // Touch and music are switched off before Show, because Show may close at once; the other
    // order would lock the UI after the restore had run.
    UiRoot::inst()->SetTouchable(false);
    ADTrader::inst()->Show(scene, calleeBool2Void{GameLifetime(), [scene, onClose](bool isReward) {
                                                      OnVideoClose(scene, onClose, isReward);
                                                  }});
}

void AdLabor::CheckAllAd() {
    if (!AdAgent::IsCanLoadAd()) return;
    for (const char* scene : AdSceneName::ALL) ADTrader::inst()->Load(scene);
}

void AdLabor::OnVideoStateChange(bool available) {
    Message::Send(MsgType::AD_VIDEO_STATE_CHANGE, available);
}

void AdLabor::InitMaxSdkUserId() {
    if (!Prefs::HasKey(PrefsKey::AD_MAXSDK_USER_ID)) {
        Prefs::SetString(PrefsKey::AD_MAXSDK_USER_ID, NewGuid());
    }
    HandToKit(Prefs::GetString(PrefsKey::AD_MAXSDK_USER_ID));
}

void AdLabor::AdoptRestoredUserId() {
    const std::string saved = Prefs::GetString(PrefsKey::AD_MAXSDK_USER_ID);
    // An unchanged id needs no second hand-over; an empty one is overwritten in the save with the
    // id already in use.
    if (saved == state().lastMaxUserId) return;
    if (saved.empty()) return Prefs::SetString(PrefsKey::AD_MAXSDK_USER_ID, state().lastMaxUserId);
    HandToKit(saved);
}

const std::string& AdLabor::lastMaxUserId() { return state().lastMaxUserId; }

}  // namespace tarnwick
