#pragma once

#include "game/battle/hero/HeroShootControllerBase.h"

namespace tarnwick {

struct SuperSkillData;

// The row of that hero's super skill.
const SuperSkillData& SuperSkillOf(const BattleHeroInfo& hero);

// On a hero's object: fires the shots that its skills order, and its super skill.
class HeroSkillShootController : public HeroShootControllerBase {
public:
    // The child of the hero from which its super skill is fired.
    static constexpr const char* FIRE_POS_PATH = "bb_gun01/FirePos";

    // The caller has marked the hero as using the skill, and ends that in `onComplete`.
    void SuperSkillShoot(Callback<Shared<BattleHeroInfo>> onComplete);

private:
    void TriggerSuperSkillEffects();
    void PlaySuperSkillAnimation();
    void PlaySuperSkillOverAnimation();
    void PlayAtOnce(std::string_view state);
    Routine WaitHideSkillRange(Ref<SceneObject> marker);
};

}  // namespace tarnwick
