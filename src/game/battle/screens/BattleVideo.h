#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/store/StoreVideo.h"

namespace tarnwick {

// The rewarded video that pays for something in a battle's window. It is a member of that window,
// whose taps it counts.
class BattleVideo {
public:
    explicit BattleVideo(const std::string& placement) : _placement(placement), _video(placement) {}

    // A membership gives the reward without it.
    bool IsSkipped() const { return _video.IsSkipped(); }
    // Asks without starting to load one.
    bool IsReady() const { return _video.IsLoaded(); }
    // Shows it, or tells the player that there is none. Nothing follows a video closed early.
    void Watch(Action onReward) const;
    // The same, and reports the tap.
    void WatchOnTap(Action onReward);
    // Shows one that is ready, and tells whether it was watched to the end.
    void WatchToEnd(Callback<bool> onClose) const;
    // Its first half, for a window that shows the video itself.
    bool CheckOnTap();
    // For a reward that was given free: records it if a membership is the reason.
    void CountIfSkipped() const;

    // Opens the offer of that membership.
    static void OfferMembership();

private:
    std::string _placement;
    StoreVideo _video;
    // Since the last video was shown.
    int _adClick = 0;
};

}  // namespace tarnwick
