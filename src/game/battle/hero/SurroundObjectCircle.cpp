/*
 * Builds and moves a ring of balls or lasers around a hero. Each AddGroup adds a group of up to
 * two orbiters on opposite sides, taken from a pool to which RemoveGroup returns them. The config
 * derives the sweep speeds from the rotation speed, and Init must copy it in before groups are
 * added. RotateCircle then turns the ring, while UpdateBallRadius moves balls in and out and
 * UpdateLaserLength stretches lasers.
 */
#include "game/battle/hero/SurroundObjectCircle.h"

#include "engine/core/Time.h"
#include "game/battle/hero/SkillBall.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

constexpr int STAY_FRAMES = 8;
constexpr int HALF_TURN = 180;

struct Orbiters {
    ElementType element;
    const char* groupName;
    const char* ball;
    const char* laser;

    std::string PathOf(SurroundObjectType type) const {
        return Format("{0}/{1}", HERO_SURROUND_OBJ_DIR_PATH,
                      type == SurroundObjectType::BALL ? ball : laser);
    }
};

constexpr Orbiters ORBITERS[] = {
    {ElementType::ICE, "ice", SKILL_ICE_BALL_PATH, SKILL_ICE_LASER_PATH},
    {ElementType::FIRE, "fire", SKILL_FIRE_BALL_PATH, SKILL_FIRE_LASER_PATH},
    {ElementType::POISON, "poision", SKILL_POISON_BALL_PATH, SKILL_POISON_LASER_PATH},
    {ElementType::THUNDER, "thunder", SKILL_THUNDER_BALL_PATH, SKILL_THUNDER_LASER_PATH},
};

// Null for an element without a row; AddGroup and RemoveGroup then do nothing.
const Orbiters* FindOrbiters(ElementType element) {
    const Orbiters* found = std::ranges::find(ORBITERS, element, &Orbiters::element);
    return found == std::end(ORBITERS) ? nullptr : found;
}

// Calls `visit(orbiter, side)`, where the side is 1 for the first of a group and -1 for the other.
template <class F>
void ForOrbiters(const SceneObject& ring, F visit) {
    for (int index = 0; index < ring.childCount(); ++index) {
        const SceneObject& group = *ring.ChildAt(index);
        for (int place = 0; place < group.childCount(); ++place)
            visit(*group.ChildAt(place), place == 0 ? 1.f : -1.f);
    }
}

}  // namespace

void SurroundCircleConfig::InitConfig(SurroundObjectType type, int index) {
    surroundObjType = type;
    circleIndex = index;
    InitParams();
}

void SurroundCircleConfig::InitParams() {
    if (surroundObjType == SurroundObjectType::LASER) {
        radius1 = 0.5f;
        radius2 = 1;
        rotateDir = -Math::UP;
        // The divisor is the time in which the ring turns by `rotateAnglePerScaleChange`, so one
        // stretch spans that angle whatever the rotation speed.
        scaleSpeed = (scale2 - scale1) / (rotateAnglePerScaleChange / GetRotateSpeed());
        return;
    }
    radius1 = circleIndex == 0 ? 2.5f : 3;
    radius2 = circleIndex == 0 ? 5.3f : 8.5f;
    // This speed is stored, while RotateCircle reads the ball speed ratio afresh each time. After
    // the ratio changes, ResetParams(true) is needed to bring the sweep back in step with the
    // turning.
    inoutSpeed = (radius2 - radius1) / (rotateAnglePerRadiusChange / GetRotateSpeed());
}

float SurroundCircleConfig::GetRotateSpeed() const {
    if (surroundObjType == SurroundObjectType::LASER) return rotateSpeed;
    // A ratio of 0.5 turns balls at 1.5 times the base speed; lasers ignore it.
    return rotateSpeed * (1 + BattleModel::inst()->mainHeroInfo->surroundBallSpeedRatio);
}

// Moves the value by one step and turns it round at the bounds after a pause. The pause counts
// calls, not time: from 8, the ninth call goes below 0 and reverses the direction, and the tenth
// moves the value again.
void SurroundObjectCircle::Sweep::Advance(float inner, float outer, float step) {
    using enum SkillBallRadiusMoveDir;
    switch (moveDir) {
        case IN_TO_OUT:
            value += step;
            if (value > outer) *this = {outer, STAY2, STAY_FRAMES};
            break;
        case OUT_TO_IN:
            value -= step;
            if (value < inner) *this = {inner, STAY1, STAY_FRAMES};
            break;
        case STAY1:
        case STAY2:
            if (--stayTime < 0) moveDir = moveDir == STAY1 ? IN_TO_OUT : OUT_TO_IN;
            break;
    }
}

void SurroundObjectCircle::Init(const SurroundCircleConfig& config, Shared<BattleHeroInfo> hero) {
    circleConfig = config;
    _createrHeroBattleInfo = std::move(hero);
    ResetParams(false);
}

void SurroundObjectCircle::ResetParams(bool recompute) {
    if (recompute) circleConfig.InitParams();
    // The whole sweep is replaced, so its direction and pause start afresh along with the value.
    _radius = {circleConfig.radius1};
    _scale = {circleConfig.scale1};
    object().SetLocalEulerAngles(Vec3(0));
}

void SurroundObjectCircle::AddGroup(int skillEffectId, ElementType element) {
    const Orbiters* orbiters = FindOrbiters(element);
    if (!orbiters) return;
    const SurroundObjectType type = circleConfig.surroundObjType;
    const Ref<SceneObject> group = SceneObject::Create(orbiters->groupName, object());
    // The second laser is turned round to point outwards from the far side; balls need no turn.
    // SetAllPosZ later puts the two at +radius and -radius.
    for (const int yaw : {0, type == SurroundObjectType::LASER ? -HALF_TURN : 0}) {
        const auto orbiter = BattleAssets::inst()->GetGameObjectFromPool(orbiters->PathOf(type));
        if (!orbiter) continue;
        orbiter->SetParent(group, SceneObject::Keep::LOCAL_PLACE);
        orbiter->SetLocalEulerAngles({0, yaw, 0});
        orbiter->Get<SkillBall>()->Init(_createrHeroBattleInfo, type, skillEffectId);
    }
    ResetGroupPosition();
}

void SurroundObjectCircle::RemoveGroup(ElementType element) {
    const Orbiters* orbiters = FindOrbiters(element);
    const Ref<SceneObject> group = orbiters ? object().FindChild(orbiters->groupName) : nullptr;
    if (!group) return;
    const std::string path = orbiters->PathOf(circleConfig.surroundObjType);
    // The orbiters go back before their group is destroyed, under the same path by which AddGroup
    // took them.
    for (const auto& orbiter : group->Children())
        BattleAssets::inst()->PushGameObjectToPool(path, orbiter);
    group->Destroy();
    ResetGroupPosition();
}

// The groups are a whole number of degrees apart, so seven do not quite close the circle.
void SurroundObjectCircle::ResetGroupPosition() {
    _radius.value = circleConfig.radius1;
    const int count = object().childCount();
    // Half a turn is enough, since each group reaches both sides: four groups stand at 0, 45, 90
    // and 135 degrees. With no groups the loop does not run, so nothing is divided by 0.
    for (int index = 0; index < count; ++index)
        object().ChildAt(index)->SetLocalEulerAngles({0, HALF_TURN / count * index, 0});
    SetAllPosZ(_radius.value);
}

void SurroundObjectCircle::RotateCircle() {
    object().Rotate(circleConfig.rotateDir * Time::Delta() * circleConfig.GetRotateSpeed());
}

void SurroundObjectCircle::UpdateBallRadius(bool dynamic) {
    if (object().childCount() == 0) return;
    const SurroundCircleConfig& config = circleConfig;
    if (dynamic) {
        _radius.Advance(config.radius1, config.radius2, config.inoutSpeed * Time::Delta());
    } else {
        // Without the sweep, every call holds the balls at the inner radius.
        _radius.value = config.radius1;
    }
    SetAllPosZ(_radius.value);
}

void SurroundObjectCircle::UpdateLaserLength(bool dynamic) {
    if (object().childCount() == 0) return;
    const SurroundCircleConfig& config = circleConfig;
    if (dynamic) {
        _scale.Advance(config.scale1, config.scale2, config.scaleSpeed * Time::Delta());
    } else {
        _scale.value = config.scale1;
    }
    SetAllScaleZ(_scale.value);
}

void SurroundObjectCircle::SetAllPosZ(float radius) {
    ForOrbiters(object(), [&](SceneObject& orbiter, float side) {
        orbiter.SetLocalPosition({0, 0, side * radius});
    });
}

void SurroundObjectCircle::SetAllScaleZ(float scale) {
    ForOrbiters(object(), [&](SceneObject& laser, float) {
        // Only the length changes; x and y stay as the laser has them.
        laser.SetLocalScale({laser.localScale().x, laser.localScale().y, scale});
    });
}

}  // namespace tarnwick
