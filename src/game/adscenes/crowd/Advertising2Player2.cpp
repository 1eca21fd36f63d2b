/*
 * Steers the leader, changes the crowd's size at gates, keeps the soldiers in formation and deals
 * with injury and death. OnWake comes first, since it finds the leader's parts, builds the health
 * bar and fills the bullet pools. A gate changes the two counts, UpdatePlayerCount looks for a
 * formation with that many places, and Show or Hide switches soldiers of the reserve that
 * CreateCrowd made in advance. In each frame FollowFormation moves the living towards their places
 * before TryShoot lets them fire.
 */
#include "game/adscenes/crowd/Advertising2Player2.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/crowd/Advertising2Enemy2.h"
#include "game/adscenes/crowd/Advertising2Shots.h"
#include "game/adscenes/runner/Advertising2EventDispatcher.h"
#include "widgets/ProgressBar.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr int INJURY = 25;
// Seconds for which one injury guards the squad from the next.
constexpr float INJURY_GUARD = 1;
// A soldier that drops out lies grey for this long before HideLater switches it off.
constexpr float FALL_SECONDS = 2;
constexpr float CHEST_DELAY = 1;
// How quickly the trailing bar follows, a second.
constexpr float TRAIL_RATE = 10;
// Compared with a squared length, so a direction shorter than about 0.003 counts as standing
// still.
constexpr float MOVING = 0.00001f;

void SetRig(FollowPlayer& follower, const std::string& rig) {
    if (!rig.empty()) follower.animator->SetController(AnimatorController::Load(rig));
}

// Grey while it falls, in colour while it lives.
void SetGrey(SceneObject& soldier, bool grey) {
    for (const Ref<Renderer>& renderer : soldier.FindAllInChildren<Renderer>())
        renderer->material.saturation = grey ? 0 : 1;
}

// Each soldier needs this config on its root, because Show and Fall read their rigs through the
// reference.
const Advertising2Player2Config& ConfigOf(const FollowPlayer& follower) {
    return *follower.object().Get<Advertising2Player2Config>();
}

}  // namespace

REGISTER_COMPONENT(Advertising2Player2);

// Followers stand alone in the scene, with their figure and animator below them.
SceneObject& FollowPlayer::object() const {
    // The root is reached from the animator, so a soldier must stay unparented: under another
    // object this would return that object's root, and the wrong thing would move.
    return const_cast<SceneObject&>(animator->object().root());
}

void Advertising2Player2::OnWake() {
    _moveing = false;
    _lastInjuredTime = -1;
    _nextShootTime = 0;
    _isDead = false;
    _player1Count = 1;
    _player2Count = 0;
    // This has to precede the weapon pointers, which take the address of the first entry. They
    // hold only while the list keeps its storage, so nothing may be added to it later.
    if (lstWeaponConfig.empty()) Fail("the crowd's leader has no weapon");
    _currWeaponConfig = _currWeaponConfig2 = &lstWeaponConfig[0];
    _lstFollowPlayer.clear();
    _lstFollowPlayer2.clear();
    _animator = object().FindInChildren<Animator>();
    _bulletCreatePos = object().FindDescendant("BulletCreatePos");
    _headBarPos = object().FindDescendant("HeadBarPos");

    _headBar = detail::CreateComponent(headBarTemplate)->Expect<ProgressBar>();
    // The bar hangs under UiRoot, not under the leader, so OnDestroy has to dispose of it.
    UiRoot::inst()->AddChild(_headBar);
    _headBar->SetSortingOrder(UiRoot::UNDER_SCREENS_ORDER);
    _headBarMiddle = _headBar->GetChild("Middle")->Expect<ProgressBar>();
    _headBarText = _headBar->GetChild("Value Text");
    _headBar->SetMax(hp);
    _headBarMiddle->SetMax(hp);
    _headBarMiddle->SetValue(hp);
    ShowHp();
    FillPools();
}

void Advertising2Player2::OnDestroy() {
    if (_headBar) _headBar->Dispose();
}

void Advertising2Player2::OnUpdate() {
    if (_isDead) return;
    FollowFormation();
    TryShoot();
}

void Advertising2Player2::OnLateUpdate() {
    // This runs after death too, so the trailing bar still drains. With frames of 0.02 seconds it
    // closes a fifth of the gap each time: from 100 towards 75, the first step is to 95.
    _headBarMiddle->SetValue(Math::Lerp(static_cast<float>(_headBarMiddle->value()),
                                        static_cast<float>(_headBar->value()),
                                        TRAIL_RATE * Time::Delta()));
    const Vec2 above = Stage::FromWorld(_headBarPos->position());
    _headBar->SetPosition(above - _headBar->size() / 2.f);
}

void Advertising2Player2::ShowHp() {
    _headBar->SetValue(hp);
    _headBarText->SetText(std::to_string(hp));
}

void Advertising2Player2::StartMove() {
    if (_isDead) return;
    _moveing = true;
    _animator->SetBool("Running", true);
    for (FollowPlayer& follower : _lstFollowPlayer) follower.animator->SetBool("Running", true);
    for (FollowPlayer& follower : _lstFollowPlayer2) follower.animator->SetBool("Running", true);
}

void Advertising2Player2::Move(Vec3 direction) {
    if (_isDead || !_moveing) return;
    // Kept even when it is too short to walk, because TryShoot reads it to decide whether the
    // squad turns.
    _moveDirection = direction;
    if (Math::SqrLength(direction) < MOVING) return;
    Vec3 step = direction * moveSpeed * Time::Delta();
    // The fences along the lanes hold the squad on the road.
    const float x = object().position().x;
    // The step is cut, not the position, so that the followers can take the same one. At x 10.5 a
    // step of 0.4 would reach 10.9; the limit of 10.8 leaves 0.3.
    step.x = Math::Clamp(x + step.x, -Advertising2PlayerBullet2::LANE_HALF_WIDTH,
                         Advertising2PlayerBullet2::LANE_HALF_WIDTH) -
             x;
    object().Translate(step);
    for (List<FollowPlayer>* kind : {&_lstFollowPlayer, &_lstFollowPlayer2}) {
        for (FollowPlayer& follower : *kind) {
            if (!follower.isDead) follower.object().Translate(step);
        }
    }
}

void Advertising2Player2::StopMove() {
    if (_isDead) return;
    _moveing = false;
    _animator->SetBool("Running", false);
    for (FollowPlayer& follower : _lstFollowPlayer) follower.animator->SetBool("Running", false);
    for (FollowPlayer& follower : _lstFollowPlayer2) follower.animator->SetBool("Running", false);
}

void Advertising2Player2::AddHp(int amount) {
    hp += amount;
    // Both bars need the same range, or the trailing one would settle at a different length. With
    // a range of 100, going from 100 to 105 widens both to 105.
    if (hp > _headBar->max()) {
        _headBar->SetMax(hp);
        _headBarMiddle->SetMax(hp);
    }
    ShowHp();
}

void Advertising2Player2::RandomKillPlayer() {
    // The first kind's count includes the leader, so it can lose a soldier only while it is above
    // 1. Otherwise the second kind pays, and its count may drop below zero.
    if (_player1Count > 1 && Random::Range(0, 2) == 0)
        --_player1Count;
    else
        --_player2Count;
    UpdatePlayerCount();
}

// The whole squad shares one guard: after an injury at 5.0, contacts before 6.0 do nothing,
// whoever is touched. Death is not checked here, so callers test _isDead first.
void Advertising2Player2::HitEnemy() {
    if (_lastInjuredTime >= 0 && Time::Now() - _lastInjuredTime < INJURY_GUARD) return;
    hp -= INJURY;
    ShowHp();
    _lastInjuredTime = Time::Now();
    if (hp < 1) SetDie();
}

// Everyone still standing falls with the leader; soldiers in reserve are skipped because they
// already count as dead. Once _isDead is set, updates, movement and triggers return early.
void Advertising2Player2::SetDie() {
    _isDead = true;
    if (const Ref<Advertising2Player2Config> config = object().Find<Advertising2Player2Config>()) {
        if (!config->dieAvatar.empty())
            _animator->SetController(AnimatorController::Load(config->dieAvatar));
    }
    _animator->SetTrigger("Die");
    for (List<FollowPlayer>* kind : {&_lstFollowPlayer, &_lstFollowPlayer2}) {
        for (FollowPlayer& follower : *kind) {
            if (!follower.isDead) Fall(follower);
        }
    }
}

void Advertising2Player2::Fall(FollowPlayer& follower) {
    follower.isDead = true;
    SetRig(follower, ConfigOf(follower).dieAvatar);
    follower.animator->SetTrigger("Die");
    SetGrey(follower.object(), true);
}

void Advertising2Player2::ShowOpenChest() {
    // The chest is an argument because arguments are copied into the coroutine's frame, while a
    // capture would live in the temporary lambda, gone before the wait ends. It is tested again in
    // case it was destroyed meanwhile.
    StartRoutine([](Ref<SceneObject> chest) -> Routine {
        co_await Seconds(CHEST_DELAY);
        if (chest) chest->FindInChildren<Animator>()->SetEnabled(true);
    }(chest));
}

void Advertising2Player2::UseSuperSkill() {
    const Template& blast = *Template::Load(superSkillBullet);
    blast.Instantiate(object().position(), blast.prototype().rotation());
}

void Advertising2Player2::OnTriggerEnter(Collider& other) {
    if (_isDead) return;
    if (other.tag() == "Enemy") return HitEnemy();
    if (other.tag() != "Obstacle") return;
    if (const Ref<Advertising2Door2> gate = other.Find<Advertising2Door2>()) EnterNumberGate(*gate);
    if (const Ref<Advertising2Door2_2> gate = other.Find<Advertising2Door2_2>())
        EnterWeaponGate(*gate);
    if (const Ref<Advertising2EnemyMoveTrigger> trigger =
            other.Find<Advertising2EnemyMoveTrigger>()) {
        Advertising2EventDispatcher::inst()->DispatchEvent("EnemyStartMove", trigger->mapId);
        trigger->object().Destroy();
    }
}

void Advertising2Player2::EnterNumberGate(const Advertising2Door2& gate) {
    // Map numbers must rise: once a gate of map 3 is taken, another of map 3 or lower does
    // nothing, so two gates side by side cannot both count.
    if (gate.mapId <= currMapId || !gate.object().IsActiveInHierarchy()) return;
    currMapId = gate.mapId;
    const int v = gate.varyCount;
    // Adding and subtracting share the number between the kinds and drop an odd one: 7 gives each
    // 3. Multiplying and dividing apply to each kind in full, so 5 and 3 divided by 2 become 2 and
    // 1.
    const int half = v / 2;
    switch (gate.opt) {
        case Operator::Add: _player1Count += half, _player2Count += half; break;
        case Operator::Sub: _player1Count -= half, _player2Count -= half; break;
        case Operator::Mul: _player1Count *= v, _player2Count *= v; break;
        case Operator::Div:
            // A gate that divides by nothing leaves the crowd as it is.
            if (v > 0) _player1Count /= v, _player2Count /= v;
            break;
    }
    // The leader stays; the second kind may owe soldiers.
    _player1Count = std::max(_player1Count, 1);
    UpdatePlayerCount();
    Advertising2EventDispatcher::inst()->DispatchEvent("EnterMap", currMapId);
    gate.object().Destroy();
}

void Advertising2Player2::EnterWeaponGate(const Advertising2Door2_2& gate) {
    if (gate.mapId <= currMapId || !gate.object().IsActiveInHierarchy()) return;
    currMapId = gate.mapId;
    // The config and the pool index change together, since pool i holds the bullets of weapon i.
    // An id that no config has leaves the second kind's weapon as it was.
    if (gate.changePlayer2WeaponId != _currWeaponConfig2->weaponId) {
        for (int i = 0; i < lstWeaponConfig.Count(); ++i) {
            if (lstWeaponConfig[i].weaponId != gate.changePlayer2WeaponId) continue;
            _currWeaponConfig2 = &lstWeaponConfig[i];
            _queBullet2Pool = i;
            break;
        }
        for (FollowPlayer& follower : _lstFollowPlayer2)
            ArmWith(follower.object(), *_currWeaponConfig2);
    }
    if (!gate.superSkillTemplate.empty()) superSkillBullet = gate.superSkillTemplate;
    // The crowd is made after the weapon is chosen, because CreateCrowd arms the second kind with
    // _currWeaponConfig2.
    if (gate.mapId == 1)
        CreateCrowd(gate.player2Template.empty() ? player2Template : gate.player2Template);
    Advertising2EventDispatcher::inst()->DispatchEvent("EnterMap", currMapId);
    gate.object().Destroy();
}

void Advertising2Player2::CreateCrowd(const std::string& kind2Template) {
    int largest = 1;
    if (formationsParent) {
        formationsParent->ForEachChild([&](const SceneObject& formation) {
            largest = std::max(largest, formation.childCount());
        });
    }
    const Ref<Advertising2Player2> self = this;
    // The leader fills one place, so the first kind needs one soldier fewer than the largest
    // formation has places, and the second as many as it has. For 5 places, numbers 1 to 4 are of
    // the first kind and 5 to 9 of the second.
    for (int number = 1; number < 2 * largest; ++number) {
        const bool first = number < largest;
        const Ref<SceneObject> soldier =
            Template::Load(first ? player1Template : kind2Template)
                ->Instantiate(object().position(), object().rotation());
        soldier->SetLocalScale(object().localScale());
        // Reserves start as dead, so walking and shooting pass over them until Show brings them
        // in.
        FollowPlayer follower{.isDead = true,
                              .animator = soldier->FindInChildren<Animator>(),
                              .bulletCreatePos = soldier->FindDescendant("BulletCreatePos")};
        ArmWith(*soldier, first ? *_currWeaponConfig : *_currWeaponConfig2);
        const Ref<Advertising2FollowPlayer2> link = soldier->Add<Advertising2FollowPlayer2>();
        link->onHitEnemy = [self] {
            if (self && !self->_isDead) self->HitEnemy();
        };
        (first ? _lstFollowPlayer : _lstFollowPlayer2).Add(follower);
        link->followPlayer = (first ? _lstFollowPlayer : _lstFollowPlayer2).Count() - 1;
        soldier->SetActive(false);
    }
    _player2Count += 2;
    UpdatePlayerCount();
}

// The old models go before the new one comes, so a change of weapon does not pile them up. A
// weapon without a model leaves the hand empty, and a soldier without a hand is left alone.
void Advertising2Player2::ArmWith(SceneObject& soldier,
                                  const Advertising2WeaponConfig& weapon) const {
    const Ref<Advertising2Player2Config> config = soldier.Find<Advertising2Player2Config>();
    if (!config || !config->weaponParent) return;
    SceneObject& hand = *config->weaponParent;
    hand.SetLocalPosition(weapon.weaponParentLocalPosition);
    hand.SetLocalEulerAngles(weapon.weaponParentLocalEularAngles);
    for (const Ref<SceneObject>& old : hand.Children()) old->Destroy();
    if (!weapon.weaponModel.empty()) Template::Load(weapon.weaponModel)->Instantiate(&hand);
}

// A formation is picked by its number of places alone, which must equal the total: counts 3 and 2
// need one with 5 children. Without a match the callers leave the soldiers as they are.
const Ref<SceneObject> Advertising2Player2::FormationInUse() const {
    if (!formationsParent) return nullptr;
    const int count = _player1Count + _player2Count;
    for (const Ref<SceneObject>& formation : formationsParent->Children()) {
        if (formation->childCount() == count) return formation;
    }
    return nullptr;
}

void Advertising2Player2::FollowFormation() {
    const Ref<SceneObject> formation = FormationInUse();
    if (!formation) return;
    const Vec3 leader = object().position();
    const float step = moveSpeedInFormation * Time::Delta();
    const int slots = formation->childCount();
    // Place 0 is the leader's, and the second kind follows straight after the first. With counts 3
    // and 2, the first kind takes places 1 and 2, the second 3 and 4.
    for (int k = 0; k < _lstFollowPlayer.Count(); ++k) {
        if (_lstFollowPlayer[k].isDead || k + 1 >= slots) continue;
        SceneObject& soldier = _lstFollowPlayer[k].object();
        const Vec3 place = leader + formation->ChildAt(k + 1)->position();
        soldier.SetPosition(Math::MoveTowards(soldier.position(), place, step));
    }
    for (int i = 0; i < _lstFollowPlayer2.Count(); ++i) {
        const int slot = i + _player1Count;
        if (_lstFollowPlayer2[i].isDead || slot < 0 || slot >= slots) continue;
        SceneObject& soldier = _lstFollowPlayer2[i].object();
        const Vec3 place = leader + formation->ChildAt(slot)->localPosition();
        soldier.SetPosition(Math::MoveTowards(soldier.position(), place, step));
    }
}

void Advertising2Player2::UpdatePlayerCount() {
    const Ref<SceneObject> formation = FormationInUse();
    if (!formation) return;
    const int slots = formation->childCount();
    // A debt of the second kind is paid by the first: counts 5 and -2 use a formation of 3, so two
    // followers stand beside the leader and none of the second kind.
    for (int i = 0; i < _lstFollowPlayer.Count(); ++i) {
        if (i < std::min(_player1Count - 1, slots - 1))
            Show(_lstFollowPlayer[i]);
        else
            Hide(_lstFollowPlayer[i]);
    }
    for (int i = 0; i < _lstFollowPlayer2.Count(); ++i) {
        if (i < std::min(_player2Count, slots - _player1Count))
            Show(_lstFollowPlayer2[i]);
        else
            Hide(_lstFollowPlayer2[i]);
    }
}

void Advertising2Player2::Show(FollowPlayer& follower) {
    // Cleared before the early return, so that a HideLater still waiting finds the soldier alive
    // and leaves it active.
    follower.isDead = false;
    SceneObject& soldier = follower.object();
    if (soldier.activeSelf()) return;
    soldier.SetActive(true);
    SetGrey(soldier, false);
    SetRig(follower, ConfigOf(follower).shootAvatar);
    follower.animator->SetBool("Running", _animator->GetBool("Running"));
    soldier.SetPosition(object().position());
    soldier.SetRotation(object().rotation());
}

void Advertising2Player2::Hide(FollowPlayer& follower) {
    if (!follower.object().activeSelf()) return;
    // The follower's address tells its list, so the argument must refer to an entry of one of the
    // lists, not to a copy.
    const bool second = &follower >= _lstFollowPlayer2.data() &&
                        &follower < _lstFollowPlayer2.data() + _lstFollowPlayer2.Count();
    const List<FollowPlayer>& kind = second ? _lstFollowPlayer2 : _lstFollowPlayer;
    StartRoutine(HideLater(second ? 2 : 1, static_cast<int>(&follower - kind.data())));
}

Routine Advertising2Player2::HideLater(int kind, int index) {
    FollowPlayer& follower = (kind == 2 ? _lstFollowPlayer2 : _lstFollowPlayer)[index];
    Fall(follower);
    co_await Seconds(FALL_SECONDS);
    // Looked up afresh, since a reference kept over the wait would dangle if the list moved its
    // storage. Show may have revived the soldier meanwhile, and then it stays.
    FollowPlayer& later = (kind == 2 ? _lstFollowPlayer2 : _lstFollowPlayer)[index];
    if (later.isDead) later.object().SetActive(false);
}

}  // namespace tarnwick
