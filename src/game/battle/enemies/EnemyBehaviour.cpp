/*
 * Set-up, per-frame upkeep and movement of an enemy. OnWake gathers the parts that stay with the
 * pooled object, and Init then starts a life: row and hit points come first, because the head bar,
 * the tags and the tree are built from them. Each update runs the cool-downs down, raises the
 * phase and lets the middle bar trail the top one, which SetHp moves at once. TryTranslate tests
 * the way before it moves, through CheckCanTranslate and IsWayClear, while FollowPath moves along
 * its points without asking.
 */
#include "game/battle/enemies/EnemyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/trees/BehaviourTree.h"
#include "engine/trees/TreeAsset.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/screens/UIEnemyHeadBar.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

// Keeps enemies that come together from attacking in step.
constexpr float FIRST_ATTACK_SPREAD = 0.5f;
constexpr float HIT_LAYER_WEIGHT = 0.2f;
// The share of its gap that the trailing bar closes in a frame, and the gap at which it snaps shut.
constexpr double TRAILING_BAR_PACE = 0.2;
constexpr double TRAILING_BAR_SNAP = 0.001;
// How quickly it turns into the direction of its path.
constexpr float TURN_PACE = 10;

// A tree that the manager already holds is used as it is; otherwise it is loaded by name when the
// enemy starts its life.
const TreeAsset* TreeOf(const EnemyData& row) {
    const TreeAsset* loaded =
        GameManager::inst()->dicEnemyExternalBehavior.Get(row.behaviorTreeName);
    return loaded ? loaded : TreeAsset::Load("BehaviorTrees/Enemy/" + row.behaviorTreeName);
}

}  // namespace

REGISTER_COMPONENT(EnemyBehaviour);

void EnemyBehaviour::OnWake() {
    _boxCollider = object().Get<BoxCollider>();
    _animator = model().Get<Animator>();
    _headBarTransform = object().Child("HeadBar");
    _hpBar = _headBarTransform->Get<WorldPanel>()->uiAs<UIEnemyHeadBar>();
    _buffContainer = BuffContainer(object());
}

void EnemyBehaviour::Init(int enemyId, int enemyColorIndex, float enemyHp, float enemyHpRatio,
                          const std::string& prefabPath, bool isSummonEnemy) {
    const EnemyData& row = GameManager::inst()->dicEnemyData.At(enemyId);
    _enemyData = &row;
    id = enemyId;
    colorIndex = enemyColorIndex;
    _prefabPath = prefabPath;
    _isSummonEnemy = isSummonEnemy;
    _inBattle = true;
    // An enemy comes back from its pool marked dead. This has to be cleared before the head bar
    // and the collider are switched on below, since ShowHeadBar and SetTouchable both refuse the
    // dead.
    isDead = isStop = _isKnockback = false;
    _hpMax = enemyHp;
    // With 200 full hit points and a ratio of 0.5 it starts at 100, and the bars show half.
    _hp = _hpMax * enemyHpRatio;
    _reduceHpCount = 0;
    _lastPlayHitTime = 0;
    _lastStates = {};

    phase = 1;
    currSelectAttackId = NO_ATTACK;
    dicLeftAttackCd.clear();
    leftTraceCd = leftPatrolCd = 0;
    leftNormalAttackCd = row.attackCdInit;
    if (GameManager::inst()->GetNewPlayers() != 0) {
        // An initial cool-down of 2 seconds ends up between 1.5 and 2.5.
        leftNormalAttackCd += Random::Range(-FIRST_ATTACK_SPREAD, FIRST_ATTACK_SPREAD);
    }

    object().SetLocalScale(row.enemyScale);
    InitHeadBar();
    InitTags();
    ResetEnemyColor();
    SetTouchable(true);
    SetDefaultConstraints();

    // The death of a last boss may have left this on in an earlier life.
    _animator->unscaled = false;
    _animator->SetLayerWeight(HIT_LAYER, HIT_LAYER_WEIGHT);
    ChangeAniamtorState("Idle");
    _animator->Update(0);

    _behaviorTree = object().Add<BehaviourTree>(TreeOf(row));
    StartRoutine(CheckTimeoutRemoveBuff());
    StartRoutine(CheckDamageOverTimeBuff());
    SetListening(true);
    onInit.Send();
}

void EnemyBehaviour::InitHeadBar() {
    _headBarTransform->SetLocalPosition({0, _enemyData->headBarPosY, 0});
    ShowHeadBar(true);
    OnGMChangeHeadBarVisible();
    if (!IsBoss()) _hpBar->ctrlEnemyType->SetSelectedIndex(static_cast<int>(GetEnemyType()));
    // Both layers start at the same value, so there is no gap for the middle one to close at the
    // start of a life.
    for (UIHpBar* layer : {&*_hpBar->barMiddle, &*_hpBar->barTop}) {
        layer->SetMax(_hpMax);
        layer->SetValue(_hp);
    }
}

// Both lie on the ground, and keep their height whatever the enemy's size.
void EnemyBehaviour::InitTags() {
    const EnemyData& row = *_enemyData;
    selectTag->SetActive(false);
    // The enemy's own scale also acts on its children, so the height is divided by it: at scale 2
    // the tag gets 0.5, which comes out as 1. The elite tag below does the same on its z axis. The
    // row's enemyScale must not be 0.
    selectTag->SetLocalScale({row.selectTagScale, 1 / row.enemyScale, row.selectTagScale});
    eliteEnemyTag->SetActive(row.enemyType == EnemyType::ELITE);
    eliteEnemyTag->SetLocalScale({row.eliteTagScale, row.eliteTagScale, 1 / row.enemyScale});
}

// Init adds and RemoveSelf removes through the same list, so the two cannot drift apart when a
// message is added.
void EnemyBehaviour::SetListening(bool listening) {
    const auto set = [&](MsgType type, void (EnemyBehaviour::*listener)()) {
        if (listening) return Message::AddListener(type, this, listener);
        Message::RemoveListener(type, this, listener);
    };
    set(MsgType::KILL_ALL_BOSS, &EnemyBehaviour::OnKillAllBoss);
    set(MsgType::GM_CHANGE_HEAD_BAR_VISIBLE, &EnemyBehaviour::OnGMChangeHeadBarVisible);
}

void EnemyBehaviour::OnGMChangeHeadBarVisible() {
    _hpBar->SetVisible(!BattleModel::inst()->gmHideHpBar);
}

void EnemyBehaviour::RemoveBehaviorTree() {
    // The field is emptied before the tree is destroyed, so a second call does nothing. A normal
    // death relies on this: PlayDieEffect calls it first and RemoveSelf again later.
    if (const auto tree = std::exchange(_behaviorTree, nullptr)) tree->DestroyComponent();
}

void EnemyBehaviour::SetHp(double hp) {
    _hp = hp;
    _hpBar->barTop->SetValue(hp);
}

void EnemyBehaviour::SetTouchable(bool touchable) {
    _boxCollider->SetEnabled(touchable && !isDead);
}

void EnemyBehaviour::ShowHeadBar(bool shown) {
    _headBarTransform->SetActive(shown && !isDead && !IsBoss());
}

void EnemyBehaviour::SetDefaultConstraints() {
    // A tree also ends when the scene does, and the body may have gone first.
    if (const auto body = object().Find<RigidBody>()) {
        body->constraints = RigidBody::FREEZE_ROTATION_X | RigidBody::FREEZE_ROTATION_Z;
    }
}

void EnemyBehaviour::OnUpdate() {
    if (!_inBattle) return;
    const float elapsed = Time::Delta();
    leftNormalAttackCd -= elapsed;
    for (auto& [attackId, left] : dicLeftAttackCd) left -= elapsed;
    leftTraceCd -= elapsed;
    leftPatrolCd -= elapsed;
    UpdatePhase();
    UpdateTrailingBar();
}

void EnemyBehaviour::UpdatePhase() {
    const EnemyData& row = *_enemyData;
    const float ratio = GetHpRatio();
    // The lowest threshold is tested first. With phases 2, 3 and 4 at 0.7, 0.4 and 0.2, a ratio of
    // 0.3 fails the test for 4 and passes the one for 3. A heavy hit can skip phases, and the
    // maximum below keeps a phase from being taken back.
    const int reached = ratio <= row.phase4HpRatio   ? LAST_PHASE
                        : ratio <= row.phase3HpRatio ? 3
                        : ratio <= row.phase2HpRatio ? 2
                                                     : 1;
    phase = std::max(phase, reached);
}

void EnemyBehaviour::UpdateTrailingBar() {
    // With 100 hit points left and the bar at 200, the next frames show 180, then 164. The pace
    // counts frames, not seconds. If the hit points are above the bar, the gap is negative and the
    // bar jumps to them at once.
    const double gap = _hpBar->barMiddle->value() - _hp;
    if (gap == 0) return;
    _hpBar->barMiddle->SetValue(gap > TRAILING_BAR_SNAP ? _hp + gap * (1 - TRAILING_BAR_PACE)
                                                        : _hp);
}

void EnemyBehaviour::OnLateUpdate() {
    // Done after the updates, so that the turn the body took in this frame does not carry these
    // parts round with it.
    for (const auto& part : lstNoRotatePart)
        part->SetEulerAngles({0, BattleDefine::FACING_HERO, 0});
}

void EnemyBehaviour::ChangeAniamtorState(const std::string& stateName, float animatorSpeed,
                                         int layer) {
    std::string& last = _lastStates.at(layer);
    // A trigger that has not been used up yet could still fire after the new one, so the old one
    // is withdrawn first. Each layer remembers its own, and a layer other than the two in the
    // array throws.
    if (!last.empty()) _animator->ResetTrigger(last);
    _animator->SetTrigger(stateName);
    last = stateName;
    if (layer == BASE_LAYER) _animator->speed = animatorSpeed;
}

bool EnemyBehaviour::IsWayClear(Vec3 direction, float distance) const {
    if (Math::Normalized(direction) == Vec3(0)) return true;
    const Vec3 origin = object().position() + Math::UP * Walls::RAY_HEIGHT;
    // All hits are looked at and not just the nearest, because a near obstacle may let this kind
    // of enemy through while one behind it does not. A collider without an obstacle component
    // blocks nothing. A zero direction counts as clear.
    return !Physics::RaycastAll(origin, direction, distance, {"Obstacle", "Trap"})
                .Any([&](const RayHit& hit) {
                    const std::string_view tag = hit.tag();
                    if (tag != "Obstacle" && tag != "Trap") return false;
                    const auto obstacle = hit.collider->Find<ObstacleBehaviourBase>();
                    return obstacle && obstacle->CanBlockEnemy(GetEnemyData());
                });
}

bool EnemyBehaviour::CheckCanTranslate(Vec3 translation) const {
    // The ray starts at the enemy's position, so the reach of its box is added: a centre at 0.2
    // and a depth of 1 give 0.7, and a step of 0.1 then tests 0.8.
    const float front = _boxCollider->center().z + _boxCollider->size().z / 2;
    return IsWayClear(translation, Math::Length(translation) + front);
}

bool EnemyBehaviour::TryTranslate(Vec3 translation) {
    // A step is taken whole or not at all, and the bullets move only if their creator did.
    if (!CheckCanTranslate(translation)) return false;
    object().Translate(translation);
    for (const auto& bullet : lstCreatedBullet) {
        if (bullet && bullet->followCreater) bullet->Follow(translation);
    }
    return true;
}

void EnemyBehaviour::Face(Vec3 point) {
    // The point is brought to the enemy's own height, so that it turns without tilting.
    object().LookAt(Math::WithY(point, object().position().y));
}

void EnemyBehaviour::FollowPath(List<Vec3>& path, float seconds) {
    if (path.empty()) return;
    SceneObject& self = object();
    float step = GetEnemyData().moveSpeed * seconds;
    Vec3 aim = path.front();
    // At speed 3 and 0.1 seconds the step is 0.3. If the first point is 0.2 away and another
    // follows, the enemy is put on the first and goes the remaining 0.1 towards the next. One call
    // passes at most one point.
    if (const float distance = Math::Distance(self.position(), aim); step >= distance) {
        path.RemoveAt(0);
        if (!path.empty()) {
            self.SetPosition(aim);
            aim = path.front();
            step -= distance;
        }
    }
    const Vec3 direction = Math::Normalized(aim - self.position());
    // Standing exactly on the aim leaves no direction to turn to or move in.
    if (direction == Vec3(0)) return;
    // In a frame of 0.02 seconds it turns a fifth of the way that is left.
    self.SetRotation(
        Math::Slerp(self.rotation(), Math::LookRotation(direction), seconds * TURN_PACE));
    self.Translate(direction * step);
}

// Runs on entering and again while the contact lasts, so it is CanGetCollideDamage on the hero
// that decides whether a contact hurts.
void EnemyBehaviour::CollidePlayer(Collider& other) {
    // As a view, which looks at the length first: this hears every bullet that passes through it.
    if (std::string_view(other.tag()) != "Player") return;
    const Ref<HeroBehaviour> hero = other.Find<HeroBehaviour>();
    if (!hero || !hero->CanGetCollideDamage()) return;
    bool isDodge = false;
    const int damage = BattleTool::GetMonsterDamage(
        *hero->battleHeroInfo, BattleModel::inst()->GetEnemyDamageValue(GetEnemyType()),
        EnemyDamageType::COLLIDE, isDodge);
    hero->SubtractBlood(damage, object().tag, object().id(), EnemyDamageType::COLLIDE, isDodge);
}

void EnemyBehaviour::OnCreatedBulletDestroyed(EnemyBulletBehaviour& bullet) {
    lstCreatedBullet.Remove(&bullet);
}

}  // namespace tarnwick
