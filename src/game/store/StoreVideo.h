#pragma once

#include <functional>
#include <string>

namespace tarnwick {

// The rewarded video that pays for a free chest, egg or goods.
class StoreVideo {
public:
    explicit StoreVideo(std::string scene) : _scene(std::move(scene)) {}

    // A membership gives the reward without it.
    bool IsSkipped() const;
    // Asks without starting to load one.
    bool IsLoaded() const;
    // Tells the player when there is none to show.
    bool CheckAvailable() const;
    // The same, and reports the tap.
    bool CheckAvailableOnTap() const;
    // The same, counting the taps in `taps`, which a video found sets back to naught.
    bool CheckAvailableOnTap(int& taps) const;
    // Nothing happens if the video is closed early.
    void Show(std::function<void()> onReward) const;
    // Records a reward that a membership gave.
    void CountSkipped() const;

private:
    bool IsAvailable() const;

    std::string _scene;
};

}  // namespace tarnwick
