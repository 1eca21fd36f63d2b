#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/core/List.h"

namespace tarnwick {

// The hand that holds the joystick.
enum class HandDirection { LEFT, RIGHT };

// A row of "Data/GameTipData": one tip of the loading screen.
struct GameTipData {
    std::string tipContent_t() const;

    int tipId = 0;
    std::string _tipContent;

    template <class V>
    void Fields(V& visit) {
        visit("tipId, tipContent_t", tipId, _tipContent);
    }
};

// The few game-wide values that belong to no feature's model.
class GameModel : public Global<GameModel> {
public:
    void LoadGameTipData(const std::string& dataPath);
    void LoadGameInfo();

    bool heroModelUnlocked() const { return _heroModelUnlocked; }
    // Neither saves nor announces; UnlockHeroMode does both.
    void SetHeroModelUnlocked(bool value) { _heroModelUnlocked = value; }
    void UnlockHeroMode();

    HandDirection handDirection() const { return _handDirection; }
    void SetHandDirection(HandDirection value);

    int sweepedCountToday() const { return _sweepedCountToday; }
    void SetSweepedCountToday(int value);
    void ResetSweepedCount();

    // The outside services have started, or failed to.
    bool thirdDependencesOver = false;
    // A developer switch: every video counts as watched.
    bool gmFreeAd = false;
    List<GameTipData> lstGameTipData;

private:
    bool _heroModelUnlocked = false;
    HandDirection _handDirection = HandDirection::RIGHT;
    int _sweepedCountToday = 0;
};

}  // namespace tarnwick
