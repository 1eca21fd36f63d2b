#pragma once

#include "game/core/GameManager.h"
#include "support/game/PlayTest.h"

namespace tarnwick {

// The main screen of a new player who has just come out of the tutorial battle.
class HomeTest : public PlayTest {
protected:
    void SetUp() override {
        driver.Launch();
        driver.WaitUntil([] { return GameManager::inst() && game().dataLoadedComplete; }, 30,
                         "the saved state");
        game().SetNewPlayers(1);
        Restart();
    }

    static GameManager& game() { return *GameManager::inst(); }

    // Much of the main screen is decided only when it is built.
    void Restart() {
        driver.Stop();
        ASSERT_EQ(driver.Start(), "MainScene");
    }
    // Taps "btnShop", "btnChar", "btnHome", "btnActivity" or "btnTalent", and lets the pages slide.
    void GoToTab(const std::string& tab) {
        driver.Tap("frmBottomBar." + tab);
        driver.Wait(1);
    }
};

}  // namespace tarnwick
