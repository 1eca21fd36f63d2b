#pragma once

#include <functional>

#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"

namespace tarnwick {

// A real battle in this process, with the real pools, screen and actors, and no window. Start the
// game, `Prepare`, choose the hero, its equipment and pets and add table rows; then start a battle,
// and let time pass in frames.
class BattleStage {
public:
    // A normal enemy that stands still, never attacks and outlasts any test.
    static constexpr int DUMMY = 9000;

    // Makes the scenes, the windows and the dummy known to a game that has just started.
    static void Prepare();

    // An open map of 11 by 17 cells around the origin, without waves. Obstacles may be added.
    static BattleMapData Arena();
    // A test battle on that map, with the hero at the origin and done with its entrance. No skill
    // pick is owed, and killing the last enemy passes the map without bringing one.
    static void StartArena(const BattleMapData& arena = Arena());
    // Enters a section, or resumes it, without its opening skill pick.
    static void StartSection(int section);
    // Runs whatever the model has been set up for, up to the end of the hero's entrance.
    static void StartBattle();
    // The same, but only up to the battle's first frame.
    static void LoadBattle();
    // Ends the scene without a result.
    static void LeaveBattle();

    // A copy of another enemy's row under a new id, to be changed at will. Other tables take rows
    // directly: `GameManager::inst()->dicBulletData[id] = ...`.
    static EnemyData& AddEnemy(int id, int like = DUMMY);
    // These run time until the enemies are all there, and give them in the same order.
    static List<Ref<SceneObject>> Spawn(const List<EnemySpawn>& spawns);
    static Ref<SceneObject> Spawn(EnemySpawn spawn);
    static Ref<SceneObject> Spawn(int enemyId, Vec3 position = {0, 0, 4});
    // A wall that stops bullets but has no box to bounce them off: a pillar on the ground, one cell
    // wide.
    static Ref<SceneObject> RoundWall(Vec3 position);
    // To the main hero, as a level-up would.
    static void GiveSkill(int skillId);
    // Walks on into the next map, and kills whatever comes there until the map is passed. Every
    // window that opens on the way is closed.
    static void FightThroughNextMap(double seconds = 90);
    // Throws if that takes longer.
    static void RunUntil(const std::function<bool()>& done, double seconds = 10);

    static BattleModel& battle() { return *BattleModel::inst(); }
    static BattleManager& manager() { return *BattleManager::inst(); }
    static HeroBehaviour& hero() { return *manager().mainHero(); }
    static BattleHeroInfo& heroInfo() { return *battle().mainHeroInfo; }
};

}  // namespace tarnwick
