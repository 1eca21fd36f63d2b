/*
 * Turns the live battle scene into a snapshot that the bot can plan on. Each look stores the
 * hero's place, rebuilds a grid of walkable cells when the old one no longer serves, lists enemies
 * and moving dangers, and then picks something to walk to if no enemy is left. The questions about
 * danger, cramp and clear shots read that snapshot, so a look must come before them. Walks are
 * found by one search over the grid, which leaves a trail in `_cameFrom` that is valid until the
 * next search.
 */
#include "playtest/BotSenses.h"

#include <limits>
#include <queue>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/MapCharacterBehaviour.h"
#include "game/battle/enemies/PassiveSkillStarBehaviour.h"
#include "game/battle/enemies/SpineTrapBehaviour.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleGuideObjects.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/FinalDoorBehaviour.h"
#include "game/battle/runtime/MapTransferBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/data/GameConfig.h"
#include "game/modes/SurpriseTransfers.h"

namespace tarnwick {
namespace {

constexpr float CELL = 0.3f;
constexpr int COLUMNS = 49;
constexpr int LINES = 161;
// Seconds for which a look at the walls serves.
constexpr float GROUND_MEMORY = 0.5f;
constexpr float HERO_RADIUS = 0.3f;
// It looks so many steps of so many seconds ahead, and means to walk for the first of them.
constexpr int FORESIGHT_STEPS = 10;
// Six steps of 0.07 make 0.42 seconds of walking, and the last four tell what comes at the hero
// where it then stands, up to 0.7 seconds ahead.
constexpr int WALK_STEPS = 6;
constexpr float STEP_SECONDS = 0.07f;
constexpr float BULLET_MARGIN = 0.25f;
constexpr float ENEMY_MARGIN = 0.7f;
// What seems faster has come out of a pool, or out of the ground.
constexpr float FASTEST = 20;
// Bullets above it will not hit until they land.
constexpr float HEAD_HEIGHT = 2.2f;
// Entering a free cell costs 1, so a path goes through an avoided cell only if the way round it
// costs more than 7 extra steps.
constexpr float AVOIDED_COST = 8;
// A place to shoot from is sought within so many steps of a cell, and so far from every enemy.
constexpr float SHOT_SEARCH_REACH = 30;
constexpr float STANDOFF = 2;
constexpr float SHOT_HALF_WIDTH = 0.4f;

Ref<Collider> EnabledCollider(const SceneObject& object) {
    const Ref<Collider> collider = object.Find<Collider>();
    return collider && collider->enabled() && object.activeSelf() ? collider : nullptr;
}

// Half the width along x stands for the whole shape, as if it were round.
float RadiusOf(const Collider& collider) {
    const Bounds bounds = collider.bounds();
    return (bounds.max.x - bounds.min.x) / 2;
}

}  // namespace

void BotSenses::Look() {
    _hero = Math::OnGround(BattleManager::inst()->hero->position());
    // The exchange hands back the old look time while storing the new one. At the first look the
    // span means nothing, but no speed comes of it since `_seenBefore` is still empty.
    _sinceLastLook = Time::Now() - std::exchange(_lookTime, Time::Now());
    // Only the last two looks are kept, so an object that was missing for one look starts again
    // without a speed.
    _seenBefore = std::exchange(_seen, {});
    _threats.clear();
    // The emptiness test comes first because `CellAt` means nothing before the first grid has set
    // `_origin`. The hero leaving the grid forces a new one before its time is up.
    if (_ground.empty() || CellAt(_hero) < 0 || std::abs(_lookTime - _groundTime) > GROUND_MEMORY)
        LookAtGround();
    LookAtEnemies();
    LookAtBullets();
    // This must follow the look at the enemies, as it reads their list.
    LookForErrand();
}

void BotSenses::LookAtGround() {
    _groundTime = _lookTime;
    // On the maps' own cells, so that a gap of one cell has a line of free ones down its middle.
    _origin = PlacedMap::AroundHero().center - Vec3(COLUMNS / 2 * CELL, 0, 0);
    _origin.z += (std::round((_hero.z - _origin.z) / CELL) - LINES / 2) * CELL;
    _ground.assign(COLUMNS * LINES, FREE);
    const BattleHeroInfo& hero = *BattleModel::inst()->mainHeroInfo;
    const Vec3 girth(HERO_RADIUS, 0, HERO_RADIUS);
    for (const auto& group : {BattleManager::inst()->obstacles, BattleManager::inst()->maps}) {
        for (const auto& collider : group->FindAllInChildren<Collider>()) {
            const SceneObject& object = collider->object();
            // Traps and transfers are marked even while their colliders are off or do not stop the
            // hero.
            const bool unpleasant =
                object.Find<SpineTrapBehaviour>() || object.Find<MapTransferBehaviour>();
            const bool solid = collider->enabled() && object.IsActiveInHierarchy() &&
                               Walls::BlocksHero(collider->body(), hero);
            if (!solid && !unpleasant) continue;
            const Bounds bounds = collider->bounds();
            // A wall whose underside is above the ray height leaves room to walk beneath it.
            if (bounds.min.y > Walls::RAY_HEIGHT && solid) continue;
            // The box grows by the hero's radius on each side, so that the rest of the code can
            // treat the hero as a point.
            Mark(bounds.min - girth, bounds.max + girth, solid ? BLOCKED : AVOIDED);
        }
    }
}

void BotSenses::Mark(Vec3 min, Vec3 max, Ground ground) {
    // Only cells whose centres lie in the box are marked. A box from 0.5 to 1.0 past the origin
    // gives ceil(1.67) = 2 to floor(3.33) = 3, the cells centred on 0.6 and 0.9.
    const Vec3 first = glm::ceil((min - _origin) / CELL);
    const Vec3 last = glm::floor((max - _origin) / CELL);
    for (int line = std::max<int>(first.z, 0); line <= std::min<int>(last.z, LINES - 1); ++line) {
        for (int column = std::max<int>(first.x, 0); column <= std::min<int>(last.x, COLUMNS - 1);
             ++column) {
            Ground& cell = _ground[line * COLUMNS + column];
            // The enum rises from FREE to BLOCKED, so the worse mark wins in whatever order the
            // colliders come. Reordering the enum would break this.
            cell = std::max(cell, ground);
        }
    }
}

void BotSenses::LookAtEnemies() {
    enemies.clear();
    enemyHealth = 0;
    for (const auto& object : BattleManager::inst()->enemys->Children()) {
        const auto enemy = object->Get<EnemyBehaviour>();
        if (enemy->isDead || !object->activeSelf()) continue;
        enemies.Add(Math::OnGround(object->position()));
        enemyHealth += enemy->GetHpRatio();
        // An enemy without an enabled collider still counts as a target and in the health, but not
        // as a threat to touch.
        if (const auto collider = EnabledCollider(*object))
            Track(*object, RadiusOf(*collider) + ENEMY_MARGIN);
    }
    // The nearest must be in front for `HasClearShotAtNearest`. Being stable, the sort keeps
    // enemies at equal distances in scene order, so that a replay chooses alike.
    std::ranges::stable_sort(enemies, {},
                             [this](Vec3 enemy) { return Math::SqrLength(enemy - _hero); });
}

void BotSenses::LookAtBullets() {
    for (const auto& object : BattleManager::inst()->bullets->Children()) {
        const auto bullet = object->Find<EnemyBulletBehaviour>();
        const auto collider = bullet ? EnabledCollider(*object) : nullptr;
        if (!collider) continue;
        const float radius = RadiusOf(*collider) + BULLET_MARGIN;
        // A low bullet is followed by its speed, and a high one with a known target is a still
        // threat where it will land. Other high ones are left out. As a high bullet is not entered
        // in `_seen`, it counts as standing still at the first look after it comes down.
        if (object->position().y < HEAD_HEIGHT) {
            Track(*object, radius);
        } else if (bullet->hasTargetPos) {
            _threats.Add({Math::OnGround(bullet->targetPos), Vec3(0), radius});
        }
    }
}

void BotSenses::Track(const SceneObject& object, float radius) {
    const Vec3 position = _seen[object.id()] = Math::OnGround(object.position());
    const auto before = _seenBefore.find(object.id());
    Vec3 velocity(0);
    // Two looks at the same game time would divide by zero, so they give no speed.
    if (before != _seenBefore.end() && _sinceLastLook > 0)
        velocity = (position - before->second) / _sinceLastLook;
    // A jump of 5 in 0.14 seconds would be a speed of about 36, above FASTEST, so that object is
    // taken to stand still at its new place.
    _threats.Add({position, Math::Length(velocity) < FASTEST ? velocity : Vec3(0), radius});
}

void BotSenses::LookForErrand() {
    errand.reset();
    if (!enemies.empty()) return;
    for (const auto& object : BattleManager::inst()->obstacles->Children()) {
        const auto thing = object->Get<ObstacleBehaviourBase>();
        const auto door = thing.As<FinalDoorBehaviour>();
        const bool invites = door || thing.As<MapCharacterBehaviour>() ||
                             thing.As<LeaveSurpriseMapTransferBehaviour>() ||
                             thing.As<PassiveSkillStarBehaviour>() ||
                             thing.As<BattleGuideTransferBehaviour>();
        // A door is entered through its portal, so it is the portal's collider and place that
        // count.
        const SceneObject& target = door ? *door->portal : *object;
        if (!invites || !EnabledCollider(target) || CellAt(target.position()) < 0) continue;
        errand = Math::OnGround(target.position());
        // Anything but a door settles the errand at once. A door is only kept for want of
        // something else, since the search goes on and may replace it.
        if (!door) return;
    }
}

// Plays the next steps forward, with the hero walking and the threats keeping their speed, and
// adds up the overlaps. `way` should have length 1 or 0, as it is scaled by the hero's speed.
float BotSenses::DangerOf(Vec3 way) const {
    const Vec3 stride = way * (GameConfig::inst()->heroMoveSpeed * STEP_SECONDS);
    Vec3 hero = _hero;
    float danger = 0;
    for (int step = 1; step <= FORESIGHT_STEPS; ++step) {
        // Before a wall the hero is taken to stand still, and threats go on being counted against
        // it there.
        if (step <= WALK_STEPS && !IsBlocked(hero + stride)) hero += stride;
        // Urgency falls from 1.1 at the first step to 0.2 at the last, so a hit soon outweighs the
        // same hit later.
        const float urgency = 1.2f - static_cast<float>(step) / FORESIGHT_STEPS;
        // With no enemies left, avoided ground costs nothing here, or the bot would shy away from
        // the transfers it has to enter.
        if (const int cell = CellAt(hero);
            cell >= 0 && _ground[cell] == AVOIDED && !enemies.empty())
            danger += urgency / 4;
        for (const Threat& threat : _threats) {
            const Vec3 then = threat.position + threat.velocity * (STEP_SECONDS * step);
            // Overlap is 1 at the threat's centre and 0 where the circles touch. At a distance of
            // 0.5 with radii of 1.2 and 0.3 it is 1 - 0.5 / 1.5, about 0.67. The added 0.3 makes
            // even a graze count.
            const float overlap = 1 - Math::Distance(then, hero) / (threat.radius + HERO_RADIUS);
            if (overlap > 0) danger += (overlap + 0.3f) * urgency;
        }
    }
    return danger;
}

// Three blocked probes add up to 0.18, less than a mere graze at the first step, 0.3 * 1.1 = 0.33,
// so walls mostly decide between ways of like danger.
float BotSenses::CrampOf(Vec3 way) const {
    float cramp = 0;
    for (const float distance : {1.f, 2.f, 3.f})
        cramp += IsBlocked(_hero + way * distance) ? 0.06f : 0;
    return cramp;
}

Vec3 BotSenses::WayOn() {
    // The goal lies 96.6 ahead of the first line, past the far end of the grid, so the search
    // settles for the reachable cell nearest to it.
    return WayTo(CentreOf(COLUMNS / 2) + Math::FORWARD * (2 * LINES * CELL));
}

Vec3 BotSenses::WayTo(Vec3 goal) {
    const auto distance = [goal](Vec3 place) { return Math::Distance(place, goal); };
    return FirstStepTo(Explore(distance, CELL, std::numeric_limits<float>::infinity()));
}

std::optional<Vec3> BotSenses::WayToClearShot() {
    // The score is only 1 or 0, so the search stops at the first fit cell, which is also the
    // cheapest to reach.
    const auto unfit = [this](Vec3 place) {
        const bool crowded =
            enemies.Any([place](Vec3 enemy) { return Math::Distance(enemy, place) < STANDOFF; });
        return crowded || !HasClearShotFrom(place) ? 1.f : 0.f;
    };
    const int spot = Explore(unfit, 0, SHOT_SEARCH_REACH);
    // A search in vain returns the hero's own cell, which is unfit. If that cell is fit already,
    // the step below is zero, and the answer is again none.
    if (unfit(CentreOf(spot)) > 0) return std::nullopt;
    const Vec3 way = FirstStepTo(spot);
    return way == Vec3(0) ? std::nullopt : std::optional(way);
}

// As the hero chooses its target, an enemy in reach that no obstacle hides; but a shot is as
// wide as a bullet, so it looks along both of its edges too.
bool BotSenses::HasClearShotFrom(Vec3 position) const {
    return enemies.Any([&](Vec3 enemy) { return HasClearShotFrom(position, enemy); });
}

bool BotSenses::HasClearShotFrom(Vec3 position, Vec3 enemy) const {
    const Vec3 way = enemy - position;
    const float length = Math::Length(way);
    // An enemy on the very spot gives no direction to aim in, so it counts as no shot.
    if (length >= GameConfig::inst()->heroShootScope || length <= 0) return false;
    const auto blocks = [](const RayHit& hit) {
        return hit.tag() == "Obstacle" && Walls::BlocksBullet(hit.object());
    };
    // This is `way` turned by a right angle on the ground. The three rays run side by side, 0.4
    // apart.
    const Vec3 side = Math::Normalized(Vec3(way.z, 0, -way.x)) * SHOT_HALF_WIDTH;
    return std::ranges::none_of(std::array{-1.f, 0.f, 1.f}, [&](float edge) {
        const Vec3 origin = position + side * edge + Math::UP * Walls::RAY_HEIGHT;
        return Physics::RaycastAll(origin, way, length).Any(blocks);
    });
}

// This is Dijkstra's search. A cell may wait in the queue more than once, and the first time it is
// taken is the cheapest, so later copies are dropped. Equal costs are settled by cell number,
// which keeps the walk repeatable.
int BotSenses::Explore(const std::function<float(Vec3)>& score, float enough, float reach) {
    const int start = CellAt(_hero);
    _cameFrom.assign(_ground.size(), -1);
    // Cost, cell and the cell before it.
    using Step = std::tuple<float, int, int>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    open.emplace(0, start, start);
    int best = start;
    float bestScore = score(CentreOf(start));
    while (!open.empty() && bestScore > enough) {
        const auto [cost, cell, before] = open.top();
        open.pop();
        if (_cameFrom[cell] >= 0) continue;
        // The start points to itself, which marks it as done.
        _cameFrom[cell] = before;
        // A blocked cell can be crossed on the way out of a wall but is never a goal.
        if (cell != start && _ground[cell] != BLOCKED) {
            if (const float cellScore = score(CentreOf(cell)); cellScore < bestScore) {
                best = cell;
                bestScore = cellScore;
            }
        }
        // A cell at the reach is still scored, but the search does not go on from it.
        if (cost >= reach) continue;
        for (const Vec3& side : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, -1)}) {
            const int next = CellAt(CentreOf(cell) + side * CELL);
            // A hero who leans on a wall stands on a cell that counts as blocked.
            if (next < 0 || _cameFrom[next] >= 0 || (_ground[next] == BLOCKED && cell != start))
                continue;
            open.emplace(cost + (_ground[next] == FREE ? 1 : AVOIDED_COST), next, cell);
        }
    }
    return best;
}

// `cell` must come from the last `Explore`, or be the hero's own, since the trail is followed back
// until it meets the start.
Vec3 BotSenses::FirstStepTo(int cell) const {
    const int start = CellAt(_hero);
    List<int> path;
    for (; cell != start; cell = _cameFrom[cell]) path.Add(cell);
    if (path.empty()) return Vec3(0);
    // A few cells ahead, which is about as far as it walks between two glances.
    const int ahead = path[std::max(path.Count() - 3, 0)];
    return Math::Normalized(CentreOf(ahead) - _hero);
}

int BotSenses::CellAt(Vec3 position) const {
    // Rounding suits an origin at a cell's centre: 0.14 past it is still column 0, and 0.16 is
    // column 1.
    const int column = Math::RoundToInt((position.x - _origin.x) / CELL);
    const int line = Math::RoundToInt((position.z - _origin.z) / CELL);
    return column < 0 || column >= COLUMNS || line < 0 || line >= LINES ? -1
                                                                        : line * COLUMNS + column;
}

Vec3 BotSenses::CentreOf(int cell) const {
    return _origin + Vec3(cell % COLUMNS, 0, cell / COLUMNS) * CELL;
}

bool BotSenses::IsBlocked(Vec3 position) const {
    const int cell = CellAt(position);
    // The edge of the grid acts as a wall.
    return cell < 0 || _ground[cell] == BLOCKED;
}

}  // namespace tarnwick
