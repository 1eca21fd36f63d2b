/*
 * Runs a hero's body from one pooled life to the next. Init clears what the last life left, then
 * sets up weapon, bar, hit points, skills and the routines that run beside the frame loop. Each
 * frame OnUpdate aims and shoots, then moves, then brings the animator, ground mark and bar up to
 * date. Messages and animation events come in from outside, the latter driving shots and
 * footsteps. RemoveSelf stops the messages first, then sheds bullets, target, buffs and effects
 * before the object goes back to its pool.
 */
#include "game/battle/hero/HeroBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/hero/AfterImages.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/HeroAnimation.h"
#include "game/battle/hero/HeroBulletBehaviourBase.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/HeroWeaponHolder.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/screens/UIHeroHeadBar.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

constexpr float HEAD_BAR_SCALE = 0.01f;
constexpr float NEW_SKILL_EFFECT_SCALE = 1.3f;
constexpr float DUST_HEIGHT = 0.45f;

const HeroData& DataOf(const BattleHeroInfo& hero) {
    return Must(HeroModel::inst()->GetHeroData(hero.heroId));
}

void PlayDeathCry() {
    // The voice follows the main hero's gender, whichever body's clip sent the event.
    const bool male = DataOf(*BattleModel::inst()->mainHeroInfo).gender == HeroGender::Male;
    SoundTool::inst()->PlaySoundEffect(male ? BattleDefine::HERO_DIE_MALE_AUDIO_PATH
                                            : BattleDefine::HERO_DIE_FEMALE_AUDIO_PATH);
}

}  // namespace

REGISTER_COMPONENT(HeroBehaviour);

void HeroBehaviour::OnWake() {
    _headBar = object().Child("HeadBar");
    _animator = object().Get<Animator>();
    _capsuleCollider = object().Get<CapsuleCollider>();
    _ghost = object().FindInChildren<AboutVFXGhostTrail>();
}

void HeroBehaviour::Init(Shared<BattleHeroInfo> info, const std::string& prefabPath) {
    battleHeroInfo = std::move(info);
    _prefabPath = prefabPath;
    lstCreatedBullet.clear();
    buffContainer = BuffContainer(object());
    _lastCreateMissileElementIndex = -1;
    _hitEnemyCurWave = 0;
    _collideDeltaTime = _lastMovingTime = _lastMoveEffectTime = _lastCreateMissileTime = 0;

    // The hero's own scale goes on the first child, since the root's scale belongs to
    // ChangeBodyScale and is set back to 1 when the life ends.
    object().ChildAt(0)->SetLocalScale(DataOf(*battleHeroInfo).scale);
    InitWeapon();
    InitHeadBar();
    InitHp();
    _capsuleCollider->SetEnabled(IsMainHero());
    CreateBuff(battleHeroInfo, BuffDefine::INVINCIBLE_BUFF_ID);
    ShowGhostTrail(false);
    object().Get<HeroSkillShootController>()->Init(battleHeroInfo);
    SetListening(true);
    RegainSkills();

    // Read after the skills are regained, so that whatever they have changed in this attribute
    // counts. A maximum of 100 with a reduction of 0.2 becomes 80.
    const float saved = BattleTool::GetBattleAttribute(
        *battleHeroInfo, AttributeType::SUPER_SKILL_ENERGY_USE_REDUCTION_RATIO);
    battleHeroInfo->energyMax = SuperSkillOf(*battleHeroInfo).energyMax * (1 - saved);

    StartRoutine(CheckIntervalTriggerSkill());
    StartRoutine(CheckTimeoutRemoveBuff());
    StartRoutine(TryCreateMissile());
}

void HeroBehaviour::InitWeapon() {
    const EquipData& weapon = EquipModel::inst()->lstEquippedEquipInfo[0]->data();
    // The body is reused, so without clearing, the paths of an earlier weapon would stay among
    // those that a shot picks from.
    _arrBulletPath.clear();
    for (const std::string& name : weapon.arrWeaponBulletName) {
        _arrBulletPath.Add(Format(BattleDefine::HERO_BULLET_PREFAB_PATH, name));
    }
    _arrStrengtheningBulletPath = {
        Format(BattleDefine::HERO_BULLET_PREFAB_PATH, weapon.strengtheningBulletName)};

    _lstFireAudio.clear();
    // A new weapon may have fewer sounds than the last one, and an old index could then point past
    // the end of the list.
    _lastFireAudioIndex = 0;
    for (const std::string& name : weapon.lstWeaponFireAudioName) {
        _lstFireAudio.Add(BattleAssets::inst()->GetPreloadedAudio(
            Format(BattleDefine::HERO_SHOOT_AUDIO_PATH, name)));
    }
    object().Get<HeroWeaponHolder>()->weaponChangeCallback.AddOnce(this,
                                                                   &HeroBehaviour::OnWeaponChange);
}

void HeroBehaviour::InitHeadBar() {
    // Its width is taken only once, as the bar grows with the hit points.
    if (!_hpBar) {
        _hpBar = _headBar->Get<WorldPanel>()->uiAs<UIHeroHeadBar>();
        _hpBarInitWidth = _hpBar->width();
    }
    _hpBar->SetVisible(IsMainHero() && !BattleModel::inst()->gmHideHpBar);
}

void HeroBehaviour::RegainSkills() {
    // The loop runs over a joined copy, so it is not disturbed if gaining a skill alters the
    // record's own lists.
    List<Shared<SelectSkillInfo>> skills = battleHeroInfo->lstInitBattleSkill;
    skills.AddRange(battleHeroInfo->lstSelectedBattleSkill);
    for (const auto& skill : skills) {
        // Ids below 1 name no skill and are passed over.
        if (skill->skillId >= 1) BattleTool::GetSkill(battleHeroInfo, skill, false, false, true);
    }
}

// Adding and removing share one table, so a message added here is also removed at the end of the
// life. A listener left behind would act on a pooled body.
void HeroBehaviour::SetListening(bool listening) {
    const auto set = [&](MsgType type, void (HeroBehaviour::*handler)()) {
        if (listening) return Message::AddListener(type, this, handler);
        Message::RemoveListener(type, this, handler);
    };
    set(MsgType::GM_CHANGE_HEAD_BAR_VISIBLE, &HeroBehaviour::OnGMChangeHeadBarVisible);
    set(MsgType::SHOW_GET_SKILL_EFFECT, &HeroBehaviour::ShowGetSkillEffect);
    set(MsgType::HERO_MOVE_START, &HeroBehaviour::OnMoveStart);
    set(MsgType::HERO_ROLL_START, &HeroBehaviour::OnRollStart);
}

void HeroBehaviour::RemoveSelf() {
    SetListening(false);
    // A bullet that goes may fire a last shot, which joins the list.
    while (!lstCreatedBullet.empty()) {
        // The bullet leaves the list before it is told to go. The loop therefore moves on even
        // when the reference is empty, and the bullet's own report through OnCreatedBulletRemoved
        // finds nothing left to remove.
        const auto bullet = lstCreatedBullet.front();
        lstCreatedBullet.RemoveAt(0);
        if (bullet) bullet->RemoveSelf();
    }
    // Clearing the target also takes the mark off the enemy that the main hero was aiming at.
    SetTarget(nullptr);
    buffContainer.RemoveAllBuff();
    AutoPushEffectToPool::RemoveAllOn(object());
    object().SetLocalScale(1);
    BattleAssets::inst()->PushGameObjectToPool(_prefabPath, object());
}

void HeroBehaviour::OnUpdate() {
    // Frames may pass before the first Init, when there is no record to work from.
    if (!battleHeroInfo) return;
    // Counting stops once the interval is reached. Init sets it to 0, so a fresh hero cannot be
    // hurt by touch for its first half second of game time.
    if (_collideDeltaTime < COLLIDE_DAMAGE_INTERVAL) _collideDeltaTime += Time::Delta();
    StateCheck();
    Move();
    if (IsMainHero()) {
        _animator->SetFloat(HeroAnimation::BLEND, BattleModel::inst()->playerIdleRunBlend);
    }
    UpdateMoveTag();
    UpdateTrailingBar();
}

bool HeroBehaviour::IsMainHero() const {
    return battleHeroInfo == BattleModel::inst()->mainHeroInfo;
}

void HeroBehaviour::ChangeBodyScale() {
    const float scale = battleHeroInfo->bodyScale;
    object().SetLocalScale(scale);
    // The bar is a child and shrinks or grows with the body. At a body scale of 0.5 it gets 0.02,
    // which still looks like 0.01. At 2 it keeps 0.01 and grows with the body.
    _headBar->SetLocalScale(HEAD_BAR_SCALE / std::min(scale, 1.f));
}

void HeroBehaviour::UpdateColliderEnableState() {
    _capsuleCollider->SetEnabled(IsMainHero() && !IsRootedBySuperSkill());
}

void HeroBehaviour::OnCreatedBulletRemoved(Ref<HeroBulletBehaviourBase> bullet) {
    lstCreatedBullet.Remove(bullet);
}

void HeroBehaviour::OnWeaponChange() {
    const auto holder = object().Get<HeroWeaponHolder>();
    _bulletFireTransform1 = holder->bulletFireTransform1;
    _bulletFireTransform2 = holder->bulletFireTransform2;
}

void HeroBehaviour::OnGMChangeHeadBarVisible() {
    _hpBar->SetVisible(!BattleModel::inst()->gmHideHpBar);
}

void HeroBehaviour::ShowGetSkillEffect() {
    BattleAssets::inst()->PlaySound(BattleDefine::GET_NEW_SKILL_AUDIO_PATH);
    AutoPushEffectToPool::PlayOn(object(), BattleDefine::GET_SKILL_EFFECT_PATH, Vec3(0),
                                 NEW_SKILL_EFFECT_SCALE);
}

void HeroBehaviour::OnAnimationEvent(std::string_view name, int argument) {
    // The argument matters only to a shot, where it tells which gun fires. Names not listed here
    // do nothing.
    if (name == "OnShoot") OnShoot(argument);
    if (name == "OnRunAStep") OnRunAStep();
    if (name == "GunMusic") BattleAssets::inst()->PlaySound(BattleDefine::HERO_RUN_AUDIO_PATH);
    if (name == "DieMusic") PlayDeathCry();
}

void HeroBehaviour::OnRunAStep() const {
    BattleAssets::inst()->PlaySound(BattleDefine::HERO_RUN_AUDIO_PATH);
    const BattleModel& battle = *BattleModel::inst();
    // A surprise chest is played on a map of its own, so the ground's settings come from that
    // map's section.
    const std::string& mapSet = battle.currMapSurpriseType == SurprisePlayType::SURPRISE_CHEST
                                    ? battle.surpriseChestMapBattleMapDataSectionId
                                    : battle.battleMapDataSectionId;
    if (!GameManager::inst()->dicBattleMapSectionData.At(mapSet).showRunEffect) return;
    // The dust lies at a fixed height in the world, whatever the height of the hero's body.
    AutoPushEffectToPool::Play(BattleDefine::HERO_RUN_EFFECT_PATH,
                               Math::WithY(object().position(), DUST_HEIGHT));
}

}  // namespace tarnwick
