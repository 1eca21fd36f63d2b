#pragma once

#include <string>

#include "game/battle/hero/SurroundObjectCircle.h"

namespace tarnwick {

// One ball that a hero holds.
struct SurroundObjectInfo {
    int skillEffectId = 0;
    ElementType elementType{};
};

// Everything that orbits one hero: a ring of balls, a second while they are doubled, and a ring of
// lasers. A ring is made when it is first needed, and then stays.
class SurroundObjectControl : public Behaviour {
public:
    void Init(Shared<BattleHeroInfo> hero, Ref<SceneObject> followed);

    void OnAddSkillBall(int skillEffectId, ElementType element);
    void OnRemoveSkillBall(ElementType element);
    void OnDoubleSkillBall();
    void OnCancelDoubleSkillBall();
    void OnAddSurroundLaser(int skillEffectId, ElementType element);
    void OnRemoveSurroundLaser(ElementType element);

    void OnSkillBallDynamicSurround() { Switch(skillBallDynamicSurround, true); }
    void OnCancelBallDynamicSurround() { Switch(skillBallDynamicSurround, false); }
    void OnSkillLaserDynamicSurround() { Switch(laserDynamicSurround, true); }
    void OnCancelSkillLaserDynamicSurround() { Switch(laserDynamicSurround, false); }

    static std::string GetBallCircleName(int index);
    static std::string GetLaserCircleName() { return "laser"; }

    bool doubleSurroundBall = false;
    // The balls breathe in and out; the lasers stretch and shrink.
    bool skillBallDynamicSurround = true;
    bool laserDynamicSurround = true;
    // In the order gained.
    List<SurroundObjectInfo> lstSurroundBallInfo;

private:
    void OnLateUpdate() override;

    bool IsHiddenBySuperSkill() const;
    // Sets a flag, and starts every ring afresh.
    void Switch(bool& flag, bool on);
    SurroundObjectCircle& Ring(SurroundObjectType type, int index = 0);

    Shared<BattleHeroInfo> _createrHeroBattleInfo;
    Ref<SceneObject> _createrTransform;
    List<Ref<SurroundObjectCircle>> _rings;
};

}  // namespace tarnwick
