#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/data/JsonCodec.h"
#include "playtest/BotSenses.h"
#include "playtest/Driver.h"

namespace tarnwick {

struct FightResult {
    // "won", "lost" or "timeout".
    std::string outcome;
    // How many numbered maps were passed.
    int maps = 0;
    double seconds = 0;

    JSON_FIELDS(outcome, maps, seconds)
};

// Plays a battle as a fair but not perfect player would: through the joystick and the buttons, a
// glance every seventh of a second, and with skills picked at random. It reads the scene and
// changes nothing in it.
class Bot {
public:
    explicit Bot(Driver& driver);

    // Up to the window that lists the rewards, or from the tutorial to the start of section 1. A
    // bot remembers how long its shots have told nothing, and goes looking for the enemies only
    // after a while: a fight played in short turns keeps one bot for all of them.
    FightResult Fight(double seconds);

private:
    // False if there is none that waits for the player.
    bool AnswerWindow();
    // Declines an offer on top, wherever it is.
    void AnswerOffer();
    bool TryTap(const std::string& path);
    bool IsShown(const std::string& path) const;
    void Play();
    void UseSuperSkills();
    // A direction on the ground; zero to stand and shoot.
    Vec3 ChooseWay();
    Vec3 WantedWay();
    Vec3 WayToEnemies();
    // Game seconds since an enemy was last hurt.
    float IdleSeconds() const;
    void Steer(Vec3 way);

    Driver& _driver;
    RandomStream _dice;
    BotSenses _senses;
    bool _holdsStick = false;
    // The enemies' health at the last glance, and the game time at which it last changed.
    float _enemyHealth = 0;
    float _lastProgressTime = 0;
};

}  // namespace tarnwick
