// The crowd's fire: pools of bullets made in advance, and bursts of fans from every shooter.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "game/adscenes/crowd/Advertising2Enemy2.h"
#include "game/adscenes/crowd/Advertising2Player2.h"
#include "game/adscenes/crowd/Advertising2Shots.h"

namespace tarnwick {
namespace {

// For each weapon, so three weapons put 3000 inactive bullets into the scene when the leader
// wakes.
constexpr int POOL_SIZE = 1000;
constexpr float VOLLEY_GAP = 0.1f;
// Degrees between the shots of a fan.
constexpr float FAN_STEP = 5;
constexpr float MOVING = 0.00001f;

}  // namespace

// Makes one pool for each weapon, at the weapon's own index. Both pool numbers go back to 0 to
// match OnWake, which gives both kinds the first weapon.
void Advertising2Player2::FillPools() {
    _lstWeaponBulletPool.clear();
    for (int weapon = 0; weapon < lstWeaponConfig.Count(); ++weapon) {
        _lstWeaponBulletPool.Add({});
        for (int i = 0; i < POOL_SIZE; ++i)
            _lstWeaponBulletPool[weapon].push_back(
                CreateBullet(lstWeaponConfig[weapon].bullet, weapon));
    }
    _queBullet1Pool = _queBullet2Pool = 0;
}

// The bullet comes back inactive and in no pool: FillPools queues it, while TakeBullet hands it
// straight out, and it joins the pool when it is first recycled.
Ref<SceneObject> Advertising2Player2::CreateBullet(const std::string& bullet, int pool) {
    const Ref<SceneObject> made = Template::Load(bullet)->Instantiate();
    const Ref<Advertising2PlayerBullet2> shot = made->FindOrAdd<Advertising2PlayerBullet2>();
    shot->moveSpeed = playerBulletMoveSpeed;
    shot->knockbackSpeed = knockbackSpeed;
    const Ref<Advertising2Player2> self = this;
    // The pool number is captured with the bullet, so a shot still in flight when the second kind
    // changes weapon returns to the pool it was made for.
    shot->onRecycleBullet = [self, pool, made] {
        if (!made) return;
        made->SetActive(false);
        if (self) self->_lstWeaponBulletPool[pool].push_back(made);
    };
    made->SetActive(false);
    return made;
}

// Takes the bullet that has waited longest and drops entries whose object is gone. A dry pool
// makes a new bullet, so a shot is not skipped and the pool grows later.
Ref<SceneObject> Advertising2Player2::TakeBullet(int pool, const std::string& bullet) {
    BulletPool& queue = _lstWeaponBulletPool[pool];
    while (!queue.empty()) {
        const Ref<SceneObject> bulletObject = queue.front();
        queue.pop_front();
        if (bulletObject) return bulletObject;
    }
    return CreateBullet(bullet, pool);
}

// The random part keeps shooters from firing in step. At time 10, an interval of 0.5 and a range
// of 0.05 give a moment between 10.45 and 10.55.
float Advertising2Player2::NextShootTime(const Advertising2WeaponConfig& weapon) const {
    return Time::Now() + weapon.shootInterval +
           Random::Range(-shootIntervalRandomRange, shootIntervalRandomRange);
}

// Returns the given position itself when there is no enemy. Squared distances are enough to
// compare, and a best of -1 means that none has been measured yet.
Vec3 Advertising2Player2::GetNearestEnemyPos(Vec3 position) const {
    Vec3 nearest = position;
    float best = -1;
    for (const Ref<Advertising2Enemy2>& enemy : lstEnemy) {
        if (!enemy) continue;
        const float distance = Math::SqrLength(enemy->object().position() - position);
        if (best < 0 || distance < best) best = distance, nearest = enemy->object().position();
    }
    return nearest;
}

void Advertising2Player2::RemoveEnemy(const Advertising2Enemy2& enemy) {
    // Backwards, so that erasing an entry does not shift the ones still to be checked.
    for (int i = lstEnemy.Count() - 1; i >= 0; --i) {
        if (lstEnemy[i].Get() == &enemy) lstEnemy.erase(lstEnemy.begin() + i);
    }
}

// The target is brought to the shooter's own height, so the shooter turns but does not tilt.
void Advertising2Player2::FaceNearest(SceneObject& shooter) const {
    const Vec3 target = GetNearestEnemyPos(shooter.position());
    shooter.LookAt(Math::WithY(target, shooter.position().y));
}

// Destroyed enemies are cleared first, so that a list of nothing but dead entries counts as empty.
// Each shooter turns before it fires, because the shot takes its direction from that rotation.
void Advertising2Player2::TryShoot() {
    for (int i = lstEnemy.Count() - 1; i >= 0; --i) {
        if (!lstEnemy[i]) lstEnemy.erase(lstEnemy.begin() + i);
    }
    const float now = Time::Now();
    if (!lstEnemy.empty()) {
        if (now >= _nextShootTime) {
            FaceNearest(object());
            OnShoot();
            _nextShootTime = NextShootTime(*_currWeaponConfig);
        }
        for (FollowPlayer& follower : _lstFollowPlayer) {
            if (follower.isDead || now <= follower.nextShootTime) continue;
            FaceNearest(follower.object());
            OnFollowPlayerShoot(follower);
            follower.nextShootTime = NextShootTime(*_currWeaponConfig);
        }
        for (int i = 0; i < _lstFollowPlayer2.Count(); ++i) {
            FollowPlayer& follower = _lstFollowPlayer2[i];
            if (follower.isDead || now <= follower.nextShootTime) continue;
            FaceNearest(follower.object());
            // Only the first soldier of the second kind makes a sound, or the whole row would play
            // the same clip at once.
            StartRoutine(OnFollowPlayer2Shoot(i, i == 0));
            follower.nextShootTime = NextShootTime(*_currWeaponConfig2);
        }
        return;
    }
    // With nobody to shoot at, the squad faces the way it walks, and keeps its last facing when it
    // stands.
    if (!_moveing || Math::SqrLength(_moveDirection) < MOVING) return;
    object().SetRotation(Math::LookRotation(_moveDirection));
    for (List<FollowPlayer>* kind : {&_lstFollowPlayer, &_lstFollowPlayer2}) {
        for (FollowPlayer& follower : *kind) follower.object().SetRotation(object().rotation());
    }
}

void Advertising2Player2::OnShoot() {
    StartRoutine(Player1Shoot(_bulletCreatePos->position(), object().rotation(), true));
}

void Advertising2Player2::OnFollowPlayerShoot(const FollowPlayer& follower) {
    StartRoutine(
        Player1Shoot(follower.bulletCreatePos->position(), follower.object().rotation(), false));
}

Routine Advertising2Player2::Player1Shoot(Vec3 position, Quat rotation, bool sound) {
    for (int volley = 0; volley <= _currWeaponConfig->dartleCount; ++volley) {
        Volley(position, rotation, *_currWeaponConfig, _queBullet1Pool, sound, volley);
        co_await Seconds(VOLLEY_GAP);
    }
}

Routine Advertising2Player2::OnFollowPlayer2Shoot(int follower, bool sound) {
    for (int volley = 0; volley <= _currWeaponConfig2->dartleCount; ++volley) {
        // Read again for each volley, so this burst, unlike the first kind's, follows the soldier.
        // The weapon is read again too, and a gate passed in mid-burst changes the remaining
        // volleys.
        const SceneObject& muzzle = *_lstFollowPlayer2[follower].bulletCreatePos;
        Volley(muzzle.position(), muzzle.rotation(), *_currWeaponConfig2, _queBullet2Pool, sound,
               volley);
        co_await Seconds(VOLLEY_GAP);
    }
}

void Advertising2Player2::Volley(Vec3 position, Quat rotation,
                                 const Advertising2WeaponConfig& weapon, int pool, bool sound,
                                 int volley) {
    // The fan is even about the given rotation: a slantingCount of 2 makes five bullets at -10,
    // -5, 0, 5 and 10 degrees, and 0 makes a single straight one.
    for (int j = 0; j <= 2 * weapon.slantingCount; ++j) {
        const Ref<SceneObject> bullet = TakeBullet(pool, weapon.bullet);
        bullet->SetActive(true);
        bullet->SetPosition(position);
        bullet->SetRotation(rotation);
        bullet->Rotate({0, FAN_STEP * j - FAN_STEP * weapon.slantingCount, 0});
    }
    // One sound for a burst, with its first volley.
    if (volley != 0 || !sound || weapon.shootAudio.empty()) return;
    // On the leader's own source, not the game's effect player: that one follows the game's saved
    // mute, and a scene that is recorded on its own would then fall silent on a machine where the
    // game's sounds were once switched off.
    if (const Ref<AudioSource> voice = object().Find<AudioSource>())
        voice->PlayOneShot(AudioClip::Load(weapon.shootAudio));
}

}  // namespace tarnwick
