#pragma once

#include <string>

#include "engine/core/Map.h"

namespace tarnwick {

// Every template and sound that a battle can need, so that it loads nothing while it runs.
class BattlePreloadList {
public:
    // Of the battle that the model has been prepared for.
    static BattlePreloadList CountPreloadAssets();
    // Only the floors, obstacles and enemies, for the next floor of a battle that goes on.
    static BattlePreloadList CountFloorAssets();

    // The count is how many its pool begins with. Of two for one path, the larger holds.
    void AddPreloadGameObjectPath(const std::string& path, int objPoolInitCount);
    void AddPreloadAudioPath(const std::string& path);
    // Replaces all that BattleAssets holds, and loads the battle's UI packages.
    void LoadAssets() const;
    // Adds to what BattleAssets holds, and takes nothing away.
    void TopUpAssets() const;

    Map<std::string, int> dicPreloadGameObjectPath;
    // Used as an ordered set.
    Map<std::string, bool> dicPreloadAudioPath;

private:
    void AddObjects(std::initializer_list<const char*> paths, int count);
    void AddSounds(std::initializer_list<const char*> paths);
    // These fill a pattern's place with a name, and skip an empty name.
    void AddNamed(const char* pattern, const std::string& name, int count);
    void AddNamedAudio(const char* pattern, const std::string& name);

    void AddFloors();
    void AddPreloadObstaclesPath(bool roomsBesideLastStretch);
    void AddMapFixtures();
    void AddHeroes();
    void AddWeapon();
    void AddSkillBullets(bool ofPets);
    void AddPreloadPetsPath();
    void AddPreloadEnemysPath();
    void AddGains();
    void AddGuides();
};

}  // namespace tarnwick
