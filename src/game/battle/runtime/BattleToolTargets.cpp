// Finding the enemies at which skills and bullets aim.
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleTool.h"

namespace tarnwick {
namespace {

// Nothing beyond this squared distance is the nearest.
constexpr float FARTHEST_SQR_DISTANCE = 999999;

const SceneObject& EnemyContainer() { return *BattleManager::inst()->enemys; }

// Measured on the ground, so height plays no part. The result is squared; compare it with squared
// ranges only.
float SqrDistance(const Ref<SceneObject>& enemy, Vec3 point) {
    return Math::SqrLength(Math::OnGround(enemy->position() - point));
}

// Draws without repeats, as each pick leaves the candidates. Asking for 5 of 3 gives all 3, in
// random order, while ALL_ENEMIES returns them undrawn in their given order.
BattleTool::Enemies Draw(BattleTool::Enemies candidates, int count) {
    if (count == BattleTool::ALL_ENEMIES) return candidates;
    BattleTool::Enemies drawn;
    while (drawn.Count() < count && !candidates.empty()) {
        const int index = Random::Range(0, candidates.Count());
        drawn.Add(candidates[index]);
        candidates.RemoveAt(index);
    }
    return drawn;
}

}  // namespace

BattleTool::Enemies BattleTool::GetEnemyInRange(Vec3 centre, float range, int enemyCount) {
    Enemies enemies = EnemyContainer().Children();
    // The edge counts as inside: with a range of 3, a squared distance of 9 stays and 9.5 goes.
    enemies.RemoveIf([&](const auto& enemy) { return SqrDistance(enemy, centre) > range * range; });
    return Draw(std::move(enemies), enemyCount);
}

// No test of the screen is made; the candidates are all the children of the enemy container.
BattleTool::Enemies BattleTool::GetFullScreenEnemys(int enemyCount) {
    return Draw(EnemyContainer().Children(), enemyCount);
}

BattleTool::Enemies BattleTool::GetAllEnemysNearToFar(const SceneObject& from) {
    Enemies enemies = EnemyContainer().Children();
    enemies.Sort([centre = from.position()](const auto& a, const auto& b) {
        return SqrDistance(a, centre) < SqrDistance(b, centre);
    });
    return enemies;
}

// Returns null if there are no enemies, or if each is skipped or too far. A null skipIds skips
// nobody.
Ref<SceneObject> BattleTool::GetNearestEnemy(Vec3 centre, const List<int>* skipIds) {
    const SceneObject& container = EnemyContainer();
    Ref<SceneObject> nearest;
    float best = FARTHEST_SQR_DISTANCE;
    for (int index = 0; index < container.childCount(); ++index) {
        const Ref<SceneObject> enemy = container.ChildAt(index);
        const float distance = SqrDistance(enemy, centre);
        // Of two enemies equally near, the later child wins, as only a greater distance is passed
        // over. A skipped enemy leaves best alone and so cannot hide one farther off.
        if (distance > best || (skipIds && skipIds->Contains(enemy->id()))) continue;
        best = distance;
        nearest = enemy;
    }
    return nearest;
}

Ref<SceneObject> BattleTool::GetEnemyById(int objectId) {
    const SceneObject& container = EnemyContainer();
    for (int index = 0; index < container.childCount(); ++index) {
        if (Ref<SceneObject> enemy = container.ChildAt(index); enemy->id() == objectId)
            return enemy;
    }
    return nullptr;
}

// The point lies on the rim, never inside: a radius of 3 puts it 3 from the centre, at ground
// height.
Vec3 BattleTool::GetRandomPointOnCircle(Vec3 centre, float radius) {
    return Math::OnGround(centre) + Math::YawDirection(Random::Range(0.f, 360.f)) * radius;
}

}  // namespace tarnwick
