/*
 * Holds the squad's state and the calls that drive it. Movement comes in through StartMove, Move
 * and StopMove, and Move does nothing until StartMove has run; contacts come in through
 * OnTriggerEnter. Two counts say how large the crowd should be, while the two follower lists hold
 * the soldiers, shown or in reserve. Weapons, pools and followers are reached by index or pointer,
 * so their lists must keep their order while the leader lives.
 */
#pragma once

#include <deque>
#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "game/adscenes/crowd/Advertising2CrowdParts.h"

namespace tarnwick {

class Advertising2Enemy2;
class ProgressBar;
class Widget;

// The crowd runner's leader: it walks where the drag points, its crowd keeps formation round it
// and grows and shrinks through the gates, everyone shoots the nearest chasing enemy in bursts and
// fans, and the squad shares one stock of hit points.
class Advertising2Player2 : public Behaviour {
public:
    using BulletPool = std::deque<Ref<SceneObject>>;

    void StartMove();
    void Move(Vec3 direction);
    void StopMove();
    void AddHp(int amount);
    void RandomKillPlayer();
    void HitEnemy();
    // Call this after any change to the counts; until then the soldiers shown still match the old
    // ones.
    void UpdatePlayerCount();
    void ShowOpenChest();
    void SetDie();
    void UseSuperSkill();
    Vec3 GetNearestEnemyPos(Vec3 position) const;
    void RemoveEnemy(const Advertising2Enemy2& enemy);

    void OnTriggerEnter(Collider& other) override;

    bool isDead() const { return _isDead; }
    int player1Count() const { return _player1Count; }
    int player2Count() const { return _player2Count; }
    const List<FollowPlayer>& followers1() const { return _lstFollowPlayer; }
    const List<FollowPlayer>& followers2() const { return _lstFollowPlayer2; }
    const Advertising2WeaponConfig& weapon2() const { return *_currWeaponConfig2; }
    // Counts the bullets that wait in the pool, not those in flight. The index is that of the
    // weapon in lstWeaponConfig and must be in range.
    int poolSize(int weapon) const { return static_cast<int>(_lstWeaponBulletPool[weapon].size()); }

    float moveSpeed = 8;
    float moveSpeedInFormation = 10;
    int hp = 100;
    List<Advertising2WeaponConfig> lstWeaponConfig;
    float shootIntervalRandomRange = 0.05f;
    float playerBulletMoveSpeed = 30;
    Ref<SceneObject> formationsParent;
    std::string player1Template;
    std::string player2Template;
    float knockbackSpeed = 12;
    std::string headBarTemplate = "ui://AdScenes/CrowdHeadBar";
    std::string superSkillBullet;
    Ref<SceneObject> chest;
    int currMapId = 0;
    // Not among the JSON fields, so scene data does not fill it. While it holds a live enemy the
    // squad shoots; otherwise it turns to where it walks.
    List<Ref<Advertising2Enemy2>> lstEnemy;
    JSON_FIELDS(moveSpeed, moveSpeedInFormation, hp, lstWeaponConfig, shootIntervalRandomRange,
                playerBulletMoveSpeed, formationsParent, player1Template, player2Template,
                knockbackSpeed, headBarTemplate, superSkillBullet, chest, currMapId)

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // The gates and triggers.
    void EnterNumberGate(const Advertising2Door2& gate);
    void EnterWeaponGate(const Advertising2Door2_2& gate);
    void CreateCrowd(const std::string& kind2Template);
    void ArmWith(SceneObject& soldier, const Advertising2WeaponConfig& weapon) const;
    const Ref<SceneObject> FormationInUse() const;
    void FollowFormation();
    void Show(FollowPlayer& follower);
    void Hide(FollowPlayer& follower);
    Routine HideLater(int kind, int index);
    void Fall(FollowPlayer& follower);
    void ShowHp();

    // Shooting.
    void FillPools();
    Ref<SceneObject> CreateBullet(const std::string& bullet, int pool);
    Ref<SceneObject> TakeBullet(int pool, const std::string& bullet);
    void TryShoot();
    void FaceNearest(SceneObject& shooter) const;
    void OnShoot();
    void OnFollowPlayerShoot(const FollowPlayer& follower);
    Routine Player1Shoot(Vec3 position, Quat rotation, bool sound);
    Routine OnFollowPlayer2Shoot(int follower, bool sound);
    void Volley(Vec3 position, Quat rotation, const Advertising2WeaponConfig& weapon, int pool,
                bool sound, int volley);
    float NextShootTime(const Advertising2WeaponConfig& weapon) const;

    bool _moveing = false;
    // Outlasts StopMove, so it means something only while _moveing is true.
    Vec3 _moveDirection{0};
    // Below zero until the first injury, which therefore meets no guard.
    float _lastInjuredTime = -1;
    float _nextShootTime = 0;
    bool _isDead = false;
    // Includes the leader, so a count of 3 means two followers of the first kind.
    int _player1Count = 1;
    // May be negative; the formation is chosen by the sum of both counts.
    int _player2Count = 0;
    List<FollowPlayer> _lstFollowPlayer;
    List<FollowPlayer> _lstFollowPlayer2;
    Ref<SceneObject> _bulletCreatePos;
    Ref<SceneObject> _headBarPos;
    Ref<ProgressBar> _headBar;
    Ref<ProgressBar> _headBarMiddle;
    Ref<Widget> _headBarText;
    List<BulletPool> _lstWeaponBulletPool;
    // These index _lstWeaponBulletPool and must match the weapon pointers below, or a kind would
    // fire bullets from another weapon's pool.
    int _queBullet1Pool = 0;
    int _queBullet2Pool = 0;
    // Both point into lstWeaponConfig and own nothing.
    const Advertising2WeaponConfig* _currWeaponConfig = nullptr;
    const Advertising2WeaponConfig* _currWeaponConfig2 = nullptr;
    Ref<Animator> _animator;
};

}  // namespace tarnwick
