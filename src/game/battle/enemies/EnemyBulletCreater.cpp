/*
 * Takes enemy bullets from the pool and works out where each starts, which way it faces and what
 * point it aims at, by rules read from the shoot pattern and the bullet's table row. A bullet
 * passes through CreateBullet, then placement, direction and target. The order matters, because
 * the direction rules read the position already set, and some target rules read the forward axis
 * that the direction left. Init comes after these, since it records the position and plays the
 * fire effect with the bullet's place and rotation. The pattern's random draws are made once per
 * bullet in a Slot, which the range rule then turns into a Place.
 */
#include "game/battle/enemies/EnemyBulletCreater.h"

#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"

namespace tarnwick::EnemyBulletCreater {
namespace {

constexpr float HIGHEST_FIRE_POINT = 2;
// How far inside the map's ends a line across it starts.
constexpr float LINE_INSET_CELLS = 2.5f;

Vec3 MapCentre() { return BattleModel::inst()->currMapCentre(); }

Quat Facing(Vec3 from, Vec3 to) { return Math::LookRotation(Math::OnGround(to - from)); }

// A rule that gives no rotation leaves the identity here, and that is written to the bullet too,
// so nothing of a pooled object's previous facing survives placement.
struct Place {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
};

// One slot of a pattern, with its random draws made.
class Slot {
public:
    // Both random draws happen here, so each bullet has its own. With a range of 3 to 5, the
    // bullets of a circle land at differing radii between the two; equal bounds give a clean ring.
    Slot(const AttackShootData& pattern, int index)
        : _pattern(pattern),
          _index(index),
          _value(PatternValue()),
          _distance(Random::Range(pattern.bulletCreateRange1, pattern.bulletCreateRange2)),
          _height(pattern.bulletCreateYPos) {}

    // The angle multiplies from the right, so it turns about the up axis of the given rotation,
    // not the world's.
    Place Fanned(Vec3 position, Quat rotation) const {
        return {position, rotation * Math::Euler(0, _value, 0)};
    }

    // Clockwise from the front left corner.
    Place OnSquare(Vec3 centre) const {
        // With 8 bullets, perSide is 2: slot 2 opens side 1 at along = -_distance, its corner, and
        // slot 3 sits at 0, the middle. The floor of 1 avoids dividing by zero for fewer than 4
        // bullets, and the cap of 3 keeps leftover slots on the last side.
        const int perSide = std::max(_pattern.bulletCreateCount / 4, 1);
        const int side = std::min(_index / perSide, 3);
        const float along = 2 * _distance / perSide * (_index - side * perSide) - _distance;
        return {Math::WithY(centre + Math::Euler(0, 90.f * side, 0) * Vec3(along, 0, _distance),
                            _height)};
    }

    Place OnCircle(Vec3 centre) const {
        return {Math::WithY(centre + Math::YawDirection(_value) * _distance, _height)};
    }

    // A row before or behind the centre, and a column beside it, in the given axes.
    Place InRow(Vec3 centre, Quat axes = {1, 0, 0, 0}) const {
        // The height is added to the centre's own here, unlike on the square and the circle, where
        // it replaces it. With a value of 6 and a distance of 5, a row gives (6, height, 5) in the
        // axes and a column (5, height, 6).
        return {centre + axes * Vec3(_value, _height, _distance)};
    }
    Place InColumn(Vec3 centre, Quat axes = {1, 0, 0, 0}) const {
        return {centre + axes * Vec3(_distance, _height, _value)};
    }

    Place AcrossMapEnd(bool farEnd) const {
        const BattleModel& battle = *BattleModel::inst();
        const float length = battle.lstBattleMapData[battle.currMapIndex]->size().length();
        const float reach = length / 2 - LINE_INSET_CELLS * BattleDefine::MAP_GRID_SIZE;
        // The far line is turned half round and the near one is not, so both face in over the map.
        return {MapCentre() + Vec3(_value, _height, farEnd ? reach : -reach),
                Math::Euler(0, farEnd ? 180 : 0, 0)};
    }

    Place Anywhere() const {
        return {Math::WithY(BattleManager::inst()->RandomCanThroughPosition(), _height)};
    }

private:
    // An angle or an offset: evenly stepped with some jitter, or scattered between two bounds.
    float PatternValue() const {
        // Bounds further apart than this select scattering, and the step and jitter are then
        // ignored. Otherwise the first bound is the start of an even series: both at -30 with a
        // step of 15 and no jitter give -30, -15, 0, 15 and 30 for slots 0 to 4.
        constexpr float SAME = 0.00001f;
        const float first = _pattern.bulletCreateInitIntervalParam1;
        const float second = _pattern.bulletCreateInitIntervalParam2;
        if (std::abs(first - second) >= SAME) return Random::Range(first, second);
        const float jitter = _pattern.bulletCreateIntervalParam2;
        return first + _pattern.bulletCreateIntervalParam1 * _index +
               Random::Range(-jitter, jitter);
    }

    // Members are initialised in the order declared here, so the pattern and index must stay above
    // _value, whose initialiser reads both. The pattern is held by reference and must outlive the
    // slot.
    const AttackShootData& _pattern;
    int _index;
    float _value;
    float _distance;
    float _height;
};

std::optional<Place> PlaceOf(BulletCreateRangeType rule, const Slot& slot, Vec3 firePoint,
                             const SceneObject& creater, const SceneObject& target) {
    using enum BulletCreateRangeType;
    const Vec3 self = creater.position();
    const Vec3 hero = target.position();
    switch (rule) {
        case FIRE_POS:
            // A muzzle at height 3 fires from 2, while one at 1.5 stays there. The other fire
            // point rule keeps the full height and fans around the creator's facing instead of the
            // line to the target.
            return slot.Fanned(Math::WithY(firePoint, std::min(firePoint.y, HIGHEST_FIRE_POINT)),
                               Facing(firePoint, hero));
        case FIRE_POS_2: return slot.Fanned(firePoint, creater.rotation());
        case SELF_SQUARE: return slot.OnSquare(self);
        case TARGET_SQUARE: return slot.OnSquare(hero);
        case SELF_CIRCLE: return slot.OnCircle(self);
        case TARGET_CIRCLE: return slot.OnCircle(hero);
        // The line starts at the end on the creator's side of the target; equal z counts as the
        // near end.
        case MAP_FORWATD_OR_BACK_LINE: return slot.AcrossMapEnd(self.z > hero.z);
        case SELF_FORWARD_BACK_LINE: return slot.InRow(self, creater.rotation());
        case SELF_LEFT_RIGHT_LINE: return slot.InColumn(self, creater.rotation());
        case TARGET_FORWARD_BACK_LINE: return slot.InRow(hero, target.rotation());
        case TARGET_LEFT_RIGHT_LINE: return slot.InColumn(hero, target.rotation());
        case MAP_FORWARD_BACK_LINE: return slot.InRow(MapCentre());
        case MAP_LEFT_RIGHT_LINE: return slot.InColumn(MapCentre());
        case SELF_CENTER_MAP_FORWARD_BACK_LINE: return slot.InRow(self);
        case SELF_CENTER_MAP_LEFT_RIGHT_LINE: return slot.InColumn(self);
        case TARGET_CENTER_MAP_FORWARD_BACK_LINE: return slot.InRow(hero);
        case TARGET_CENTER_MAP_LEFT_RIGHT_LINE: return slot.InColumn(hero);
        case FULL_SCREEN: return slot.Anywhere();
    }
    Log::Error("未处理的子弹创建范围类型:{0}", rule);
    // An unknown rule yields no place, and the caller then leaves the bullet's transform
    // untouched.
    return std::nullopt;
}

Quat RotationOf(BulletDirectionType rule, const SceneObject& bullet, const SceneObject& creater,
                const SceneObject& target) {
    using enum BulletDirectionType;
    switch (rule) {
        case NONE: return bullet.rotation();
        case THE_SAME_AS_CREATER: return creater.rotation();
        case FACE_CREATER: return Facing(bullet.position(), creater.position());
        case FACE_ATTACK_TARGET: return Facing(bullet.position(), target.position());
        // Swapping the two points turns the bullet away from the creator; the next case does the
        // same for the target.
        case BACK_CREATER: return Facing(creater.position(), bullet.position());
        case BACK_ATTACK_TARGET: return Facing(target.position(), bullet.position());
        case FACE_WORLD_FORWARD: return {1, 0, 0, 0};
        // A pitch of 90 points forward straight down, while the yaw is kept.
        case FACE_GROUND: return Math::Euler(90, bullet.eulerAngles().y, 0);
    }
    Log::Error("未处理的子弹方向类型：{0}", rule);
    return bullet.rotation();
}

std::optional<Vec3> TargetOf(const BulletData& data, const SceneObject& bullet,
                             const SceneObject& creater, const SceneObject& target) {
    using enum BulletTargetType;
    switch (data.targetType) {
        case NONE: return std::nullopt;
        case CREATER: return creater.position();
        case ATTACK_TARGET: return target.position();
        // Only the distance to the target is borrowed: a target 3 across and 4 ahead puts the
        // point 5 along the bullet's present forward, wherever that leads.
        case ATTACK_TARGET_NO_CHANGE_DIRECTION:
            return bullet.position() +
                   bullet.forward() * Math::Distance(bullet.position(), target.position());
        case SELF_FORWARD: return bullet.position() + bullet.forward() * data.targetParam;
    }
    Log::Error("未处理的子弹目标类型：{0}", data.targetType);
    return std::nullopt;
}

}  // namespace

Ref<EnemyBulletBehaviour> CreateBullet(int bulletId) {
    const BulletData& data = GameManager::inst()->dicBulletData.At(bulletId);
    const std::string& path = TemplatePath(data.resourceName);
    const Ref<SceneObject> object = BattleAssets::inst()->GetGameObjectFromPool(path);
    // The watch for the last boss's death walks the children of this parent, so a bullet kept
    // elsewhere would not be ended by it.
    object->SetParent(BattleManager::inst()->bullets);
    const auto bullet = object->Get<EnemyBulletBehaviour>();
    // RemoveSelf hands the object back to the pool under this path.
    bullet->prefabPath = path;
    // Init does not reset this flag, so a reused bullet would otherwise keep the one from its last
    // flight.
    bullet->hasTargetPos = false;
    return bullet;
}

// Kept, since a storm of bullets would otherwise format two or three of them for every shot.
const std::string& TemplatePath(std::string_view name) {
    // The transparent hash and comparison let find take the view directly, without building a
    // string for each lookup.
    struct ByName : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Paths = std::unordered_map<std::string, std::string, ByName, std::equal_to<>>;
    Paths& paths = GlobalState<Paths>();
    if (const auto found = paths.find(name); found != paths.end()) return found->second;
    // References to the elements of an unordered_map survive rehashing, so paths handed out
    // earlier stay valid as more are added.
    return paths.emplace(name, Format(BattleDefine::ENEMY_BULLETS_PREFAB_PATH, name)).first->second;
}

void UpateBulletCreatePosAndDir(SceneObject& bullet, const AttackShootData& shootData,
                                const SceneObject& firePos, const SceneObject& creater,
                                const SceneObject& attackTarget, int bulletIndex) {
    const auto place = PlaceOf(shootData.bulletCreateRangeType, Slot(shootData, bulletIndex),
                               firePos.position(), creater, attackTarget);
    if (!place) return;
    bullet.SetPosition(place->position);
    bullet.SetRotation(place->rotation);
}

void UpdateBulletDirection(EnemyBulletBehaviour& bullet, const BulletData& bulletData,
                           const SceneObject& creater, const SceneObject& attackTarget) {
    SceneObject& object = bullet.object();
    // The offset goes on top of whatever the rule returns, including the bullet's own rotation
    // under NONE. There, a second call would add it again: an offset of 10 would become 20.
    object.SetRotation(RotationOf(bulletData.directionType, object, creater, attackTarget) *
                       Math::Euler(0, bulletData.directionOffset, 0));
}

void UpdateBulletTargetPos(EnemyBulletBehaviour& bullet, const BulletData& bulletData,
                           const SceneObject& creater, const SceneObject& attackTarget) {
    const auto target = TargetOf(bulletData, bullet.object(), creater, attackTarget);
    bullet.hasTargetPos = target.has_value();
    // A zero point alone does not mean there is no target, since the map's origin could be one;
    // hasTargetPos tells them apart.
    bullet.targetPos = Vec3(0);
    if (!target) return;
    // The miss spreads over x and z only, so the target keeps its height. A range of 2 moves the
    // point by at most 2.
    const Vec2 miss = Random::InsideUnitCircle() * bulletData.targetRandomRange;
    bullet.targetPos = *target + Vec3(miss.x, 0, miss.y);
    const Vec3 way = Math::OnGround(bullet.targetPos - bullet.object().position());
    if (Math::Length(way) > bulletData.moveDistanceMax) {
        bullet.targetPos = creater.position() + Math::Normalized(way) * bulletData.moveDistanceMax;
    }
}

}  // namespace tarnwick::EnemyBulletCreater
