#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace tarnwick {

class SceneObject;

// What the bot makes of the battlefield: where it can walk, what may hurt it, and what waits for
// it.
class BotSenses {
public:
    // Takes in the scene as it is now. Speeds are judged from the last look.
    void Look();

    // How likely the next moments are to hurt if the hero sets off that way, or stands for zero.
    float DangerOf(Vec3 way) const;
    // A small dislike of ways that end against a wall.
    float CrampOf(Vec3 way) const;
    // The first step of the shortest walk there, or as near as one can get.
    Vec3 WayTo(Vec3 goal);
    // The same, up the strip.
    Vec3 WayOn();
    // Whether the hero, aiming as it does, would hit an enemy from where it stands, and not the
    // obstacle in between.
    bool HasClearShot() const { return HasClearShotFrom(_hero); }
    // Where the hero stood at the last look, on the ground.
    Vec3 hero() const { return _hero; }
    // Whether a shot at the nearest enemy, which the hero aims at first, would reach it.
    bool HasClearShotAtNearest() const {
        return !enemies.empty() && HasClearShotFrom(_hero, enemies.front());
    }
    // The first step towards the nearest place with a clear shot, if one is a short walk away.
    std::optional<Vec3> WayToClearShot();

    // Positions, the nearest first.
    List<Vec3> enemies;
    // It changes whenever one of them is hurt.
    float enemyHealth = 0;
    // A character, a star or a portal that can be walked into.
    std::optional<Vec3> errand;

private:
    enum Ground : char { FREE, AVOIDED, BLOCKED };
    struct Threat {
        Vec3 position;
        Vec3 velocity;
        float radius;
    };

    void LookAtGround();
    void LookAtEnemies();
    void LookAtBullets();
    void LookForErrand();
    void Track(const SceneObject& object, float radius);
    void Mark(Vec3 min, Vec3 max, Ground ground);
    // -1 off the grid.
    int CellAt(Vec3 position) const;
    Vec3 CentreOf(int cell) const;
    bool IsBlocked(Vec3 position) const;
    bool HasClearShotFrom(Vec3 position) const;
    bool HasClearShotFrom(Vec3 position, Vec3 enemy) const;
    // Walks out from the hero, the cheapest cells first, no further than `reach`, until a cell
    // scores `enough` or less. The best cell that it saw; `cameFrom` leads back from it.
    int Explore(const std::function<float(Vec3)>& score, float enough, float reach);
    // The first step of the walk to that cell; zero if the hero is on it.
    Vec3 FirstStepTo(int cell) const;

    Vec3 _hero{0};
    float _lookTime = 0;
    float _sinceLastLook = 0;
    List<Threat> _threats;
    // By object id.
    std::unordered_map<int, Vec3> _seen, _seenBefore;

    // A fine grid round the hero, and the centre of its first cell.
    std::vector<Ground> _ground;
    Vec3 _origin{0};
    float _groundTime = -1;
    // For each cell that a search reached, the cell before it on the way.
    std::vector<int> _cameFrom;
};

}  // namespace tarnwick
