#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/hero/SkillTypes.h"
#include "game/battle/runtime/ElementType.h"

namespace tarnwick {

struct BattleHeroInfo;

// The measures of one ring. Angles are degrees, and speeds are per second.
struct SurroundCircleConfig {
    void InitConfig(SurroundObjectType type, int index);
    // Works out the speeds of the sweeps from the present speed of the turn.
    void InitParams();
    // The main hero's skills speed up the balls of every hero.
    float GetRotateSpeed() const;

    SurroundObjectType surroundObjType{};
    int circleIndex = 0;
    float rotateSpeed = 200;
    Vec3 rotateDir = Math::UP;
    // Inner and outer.
    float radius1 = 0;
    float radius2 = 0;
    // How far the ring turns during one sweep.
    int rotateAnglePerRadiusChange = 125;
    int rotateAnglePerScaleChange = 125;
    float inoutSpeed = 0;
    float scaleSpeed = 0;
    // Of a laser's length: shortest and longest.
    float scale1 = 0.5f;
    float scale2 = 1;
};

// STAY1 rests at the inner bound, STAY2 at the outer.
enum class SkillBallRadiusMoveDir { IN_TO_OUT, OUT_TO_IN, STAY1, STAY2 };

// One ring of balls or lasers. Each of its children is a group: two of one element, back to back.
class SurroundObjectCircle : public Behaviour {
public:
    void Init(const SurroundCircleConfig& config, Shared<BattleHeroInfo> hero);
    // Back to the inner bound and the first angle.
    void ResetParams(bool recompute);

    // An element without a template, or one that it does not hold, changes nothing.
    void AddGroup(int skillEffectId, ElementType element);
    void RemoveGroup(ElementType element);

    // One frame each. Unless `dynamic`, they stay at the inner bound.
    void RotateCircle();
    void UpdateBallRadius(bool dynamic);
    void UpdateLaserLength(bool dynamic);

    SurroundCircleConfig circleConfig;

private:
    // A value that goes out and in between two bounds, and rests at each.
    struct Sweep {
        void Advance(float inner, float outer, float step);

        float value = 0;
        SkillBallRadiusMoveDir moveDir{};
        // In frames.
        int stayTime = 0;
    };

    void ResetGroupPosition();
    void SetAllPosZ(float radius);
    void SetAllScaleZ(float scale);

    Shared<BattleHeroInfo> _createrHeroBattleInfo;
    Sweep _radius;
    Sweep _scale;
};

}  // namespace tarnwick
