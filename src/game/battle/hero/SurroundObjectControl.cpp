/*
 * Keeps the rings of balls and lasers that circle one hero, and steps them once a frame. Gaining
 * or losing a ball changes both the list of held balls and the groups on the rings, so the second
 * ring can be filled from the list when doubling starts. The late update shows or hides the rings,
 * moves their common parent to the hero and then turns and sweeps each ring. Init comes first,
 * since a ring takes its hero from here when it is made.
 */
#include "game/battle/hero/SurroundObjectControl.h"

#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/core/GameManager.h"

namespace tarnwick {

using enum SurroundObjectType;

void SurroundObjectControl::Init(Shared<BattleHeroInfo> hero, Ref<SceneObject> followed) {
    _createrHeroBattleInfo = std::move(hero);
    _createrTransform = std::move(followed);
    lstSurroundBallInfo.clear();
}

std::string SurroundObjectControl::GetBallCircleName(int index) {
    return Format("circle{0}", index);
}

SurroundObjectCircle& SurroundObjectControl::Ring(SurroundObjectType type, int index) {
    const std::string name = type == BALL ? GetBallCircleName(index) : GetLaserCircleName();
    // The child's name is the key, so a later call gets the same ring back with its groups, and
    // the config is set up just once.
    if (const auto made = object().FindChild(name)) return *made->Get<SurroundObjectCircle>();
    SurroundCircleConfig config;
    config.InitConfig(type, index);
    _rings.Add(SceneObject::Create(name, object())->Add<SurroundObjectCircle>());
    _rings.back()->Init(config, _createrHeroBattleInfo);
    return *_rings.back();
}

void SurroundObjectControl::OnAddSkillBall(int skillEffectId, ElementType element) {
    lstSurroundBallInfo.Add({skillEffectId, element});
    Ring(BALL, 0).AddGroup(skillEffectId, element);
    if (doubleSurroundBall) Ring(BALL, 1).AddGroup(skillEffectId, element);
}

void SurroundObjectControl::OnRemoveSkillBall(ElementType element) {
    const int held = lstSurroundBallInfo.FindIndex(
        [&](const SurroundObjectInfo& ball) { return ball.elementType == element; });
    // An element that is not held leaves the rings alone. With fire, ice, fire in the list,
    // removing fire finds index 0 and leaves ice, fire.
    if (held < 0) return;
    lstSurroundBallInfo.RemoveAt(held);
    Ring(BALL, 0).RemoveGroup(element);
    if (doubleSurroundBall) Ring(BALL, 1).RemoveGroup(element);
}

void SurroundObjectControl::OnDoubleSkillBall() {
    // A second call would add the same groups to ring 1 again.
    if (doubleSurroundBall) return;
    for (const auto& ball : lstSurroundBallInfo)
        Ring(BALL, 1).AddGroup(ball.skillEffectId, ball.elementType);
    // Restarting comes after the groups are added, so that both rings set out together.
    Switch(doubleSurroundBall, true);
}

void SurroundObjectControl::OnCancelDoubleSkillBall() {
    if (!doubleSurroundBall) return;
    for (const auto& ball : lstSurroundBallInfo) Ring(BALL, 1).RemoveGroup(ball.elementType);
    Switch(doubleSurroundBall, false);
}

void SurroundObjectControl::OnAddSurroundLaser(int skillEffectId, ElementType element) {
    Ring(LASER).AddGroup(skillEffectId, element);
}

void SurroundObjectControl::OnRemoveSurroundLaser(ElementType element) {
    // Ring would make the laser ring if it were absent, so look before removing.
    if (object().FindChild(GetLaserCircleName())) Ring(LASER).RemoveGroup(element);
}

void SurroundObjectControl::Switch(bool& flag, bool on) {
    flag = on;
    for (const auto& ring : _rings) ring->ResetParams(true);
}

bool SurroundObjectControl::IsHiddenBySuperSkill() const {
    const BattleHeroInfo& hero = *_createrHeroBattleInfo;
    // The skill's data is looked up only while a super skill is in use.
    return hero.usingSuperSkill &&
           GameManager::inst()->lstSuperSkillData[hero.superSkillId].hideSelf == 1;
}

void SurroundObjectControl::OnLateUpdate() {
    if (!_createrTransform || _createrHeroBattleInfo->isHeroDead) return;
    const bool shown = !IsHiddenBySuperSkill();
    for (const auto& ring : _rings) ring->object().SetActive(shown);
    // Hidden rings are not stepped either.
    if (!shown) return;

    // Takes x and z from the hero but keeps its own height: a hero at (3, 0, 12) and a height of 1
    // give (3, 1, 12).
    object().SetPosition(Math::WithY(_createrTransform->position(), object().position().y));
    for (const auto& ring : _rings) {
        ring->RotateCircle();
        if (ring->circleConfig.surroundObjType == BALL) {
            ring->UpdateBallRadius(skillBallDynamicSurround);
        } else {
            ring->UpdateLaserLength(laserDynamicSurround);
        }
    }
}

}  // namespace tarnwick
