/*
 * Starts a hero's super skill: it raises the counters, sets off the effects held for that moment,
 * then hands StartShoot a HeroShot whose callbacks lead back here for the animations. The caller's
 * own completion callback travels in the same shot, so this code does not wait for the volley
 * itself. The skill's row is looked up again through SuperSkillOf when an animation needs it, and
 * no copy is kept between calls.
 */
#include "game/battle/hero/HeroSkillShootController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/HeroAnimation.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

// Small instead of zero or inactive: the object stays in the scene while the skill hides it.
constexpr float HIDDEN_SCALE = 0.01f;
constexpr float RANGE_MARKER_TIME = 0.1f;

Ref<SceneObject> RangeMarkerOf(const SuperSkillData& skill, const SceneObject& hero) {
    if (skill.skillType == 1) return hero.FindChild("Plane/Plane");
    if (skill.skillType == 2) return hero.FindChild("Plane/Cube");
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(HeroSkillShootController);

const SuperSkillData& SuperSkillOf(const BattleHeroInfo& hero) {
    return GameManager::inst()->lstSuperSkillData[hero.superSkillId];
}

void HeroSkillShootController::SuperSkillShoot(Callback<Shared<BattleHeroInfo>> onComplete) {
    const SuperSkillData& skill = SuperSkillOf(*battleHeroInfo);
    // The kill count restarts with each use, while the two attack counters keep rising.
    ++SDKMgr::Instance()->SkillAttackTimes;
    ++SDKMgr::Instance()->TotalSkillAttackTimes;
    GameManager::inst()->skillKilledCount = 0;
    EventCenter::Broadcast(SelfEventType::SHAKE);
    if (skill.hideSelf == 1) object().SetLocalScale(HIDDEN_SCALE);
    TriggerSuperSkillEffects();

    HeroShot shot{
        .firePosTransform = object().FindChild(FIRE_POS_PATH),
        .onPlayShootAnimation = {this, &HeroSkillShootController::PlaySuperSkillAnimation},
        .onUseSuperSkillComplete = std::move(onComplete)};
    // Without this flag the callback stays empty, and the row asks for no closing animation.
    if (skill.hasSkillOverAnimation == 1) {
        shot.onPlayShootOverAnimation = {this,
                                         &HeroSkillShootController::PlaySuperSkillOverAnimation};
    }
    StartShoot(skill.shootId, std::move(shot));
    StartRoutine(WaitHideSkillRange(RangeMarkerOf(skill, object())));
}

void HeroSkillShootController::TriggerSuperSkillEffects() {
    const auto fire = [this](SkillEffectInfo& held, const SkillEffectData& effect) {
        // TryTrigger is asked first, so it also runs for an effect of another range, which then
        // does nothing here.
        if (TryTrigger(held) && effect.skillRangeType == SkillTargetType::HERO) {
            BattleTool::HandleSkillEffectToHero(battleHeroInfo, effect);
        }
    };
    ForHeldEffects(*battleHeroInfo, SkillTriggerType::USE_SUPER_SKILL, fire);
}

void HeroSkillShootController::PlaySuperSkillAnimation() {
    // A hero that may move while shooting keeps the animation it is in.
    if (SuperSkillOf(*battleHeroInfo).canMoveAndShoot != 1) PlayAtOnce(HeroAnimation::SUPER_SKILL);
}

void HeroSkillShootController::PlaySuperSkillOverAnimation() {
    object().Get<HeroBehaviour>()->ChangeBodyScale();
    PlayAtOnce(HeroAnimation::SUPER_SKILL_OVER);
}

void HeroSkillShootController::PlayAtOnce(std::string_view state) {
    Animator& animator = *object().Get<Animator>();
    animator.SetBool(HeroAnimation::IS_SHOOT, false);
    animator.Play(state);
    // An update of zero seconds makes the new state take hold now, without moving it forward in
    // time.
    animator.Update(0);
}

Routine HeroSkillShootController::WaitHideSkillRange(Ref<SceneObject> marker) {
    co_await Seconds(RANGE_MARKER_TIME);
    // Skill types other than 1 and 2 have no marker, and their null comes through to this test.
    if (marker) marker->SetActive(false);
}

}  // namespace tarnwick
