// Staging a super skill: the portrait, the shot, and the count of its kills.
#include "engine/draw/Camera.h"
#include "engine/tween/Tween.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/HeroSuperSkillTachieWindow.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/GameManager.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float FLASH_TIME = 0.15f;
constexpr int LEAST_KILLS_FOR_BANNER = 2;

BattleModel& battle() { return *BattleModel::inst(); }

List<Ref<SceneObject>> AllBelow(std::initializer_list<Ref<SceneObject>> roots) {
    List<Ref<SceneObject>> objects;
    for (const auto& root : roots) {
        if (root) root->ForSubtree([&](SceneObject& each) { objects.Add(each); });
    }
    return objects;
}

void SetLayer(const List<Ref<SceneObject>>& objects, int layer) {
    for (const auto& object : objects) {
        // The list is kept across the wait for the portrait window, so an entry may be empty by
        // the second call.
        if (object) object->layer = layer;
    }
}

}  // namespace

void BattleManager::FlashBackground() {
    const Ref<Camera> camera = _mainCamera->FindInChildren<Camera>();
    // A second flash would take the first one's grey for the colour to return to.
    if (_flash) return;
    const auto paint = [camera](Color color) { camera->backgroundColor = color; };
    // The colour changes at once, and the old one is kept as the end value of the tween.
    const Color usual = std::exchange(camera->backgroundColor, Color());
    // Unscaled time lets the flash run to its end while the battle is frozen.
    _flash =
        Tweens::Value(this, Color(), usual, FLASH_TIME, paint).SetEase(Ease::LINEAR).SetUnscaled();
}

Routine BattleManager::StartUseSuperSkill(Shared<BattleHeroInfo> user) {
    const bool isMainHero = user == battle().mainHeroInfo;
    user->usingSuperSkill = true;
    // Super skills of several heroes may overlap, and the invincibility sits on the main hero
    // whoever fires. With two running, the first to end takes the count from 2 to 1 and the buff
    // stays; the second takes it to 0 and the buff goes.
    ++battle().usingSuperSkillHeroCount;
    mainHero()->CreateBuff(user, BuffDefine::SUPER_SKILL_INVINCIBLE_BUFF_ID);
    if (isMainHero) {
        battle().restoredHpCurrSuperSkill = 0;
        mainHero()->UpdateColliderEnableState();
    }

    // The frozen battle stays in sight, dimmed, behind the portrait.
    const auto scenery = AllBelow({maps, obstacles, _forwardFog, _backFog});
    SetLayer(scenery, SUPER_SKILL_LAYER);
    _frmBattle->SetVisible(false);
    FlashBackground();
    WindowManager::Open<HeroSuperSkillTachieWindow>(user);
    co_await WindowClosed("HeroSuperSkillTachieWindow");
    // The objects go back to layer 0, not to a remembered layer, so scenery has to live on layer 0
    // outside this routine.
    SetLayer(scenery, 0);
    _frmBattle->SetVisible(true);

    // The skill counts as in use until the controller calls the handler; without that call the
    // count would not fall and the buff would stay.
    GetHero(*user)->Get<HeroSkillShootController>()->SuperSkillShoot(
        {this, &BattleManager::UseSuperSkillCompleteHandle});
    // Pets answer the main hero's super skill only, not an assistant's.
    if (!isMainHero) co_return;
    for (const auto& pet : lstPet)
        pet->Get<PetBehaviour>()->TryTriggerSkills(SkillTriggerType::USE_SUPER_SKILL);
}

void BattleManager::UseSuperSkillCompleteHandle(Shared<BattleHeroInfo> user) {
    user->usingSuperSkill = false;
    if (--battle().usingSuperSkillHeroCount < 1) {
        mainHero()->RemoveBuff(BuffDefine::SUPER_SKILL_INVINCIBLE_BUFF_ID, true);
    }
    if (user == battle().mainHeroInfo) mainHero()->UpdateColliderEnableState();
    StartRoutine(WaitShowSkillKilledCount(user));
}

Routine BattleManager::WaitShowSkillKilledCount(Shared<BattleHeroInfo> user) {
    co_await Seconds(SuperSkillOf(*user).skillDelayCheck);
    // The count is read after the wait, so kills landing during the delay are included. One kill
    // shows no banner, two do.
    const int kills = GameManager::inst()->skillKilledCount;
    if (kills < LEAST_KILLS_FOR_BANNER) co_return;
    _frmBattle->ShowBattleKillText(false, kills);
}

}  // namespace tarnwick
