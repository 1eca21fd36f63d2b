/*
 * Turns rows of shot data into bullets, as routines that run over time. Shoot walks the chain of
 * rows; for each it either goes through the enemies from near to far or fires a single slot, and
 * every slot becomes a CreateBullet routine that places, lists and starts its bullets. The rows of
 * one shot share a Chain, so a list of enemies found for one row serves the next until a wait
 * makes it stale. Init has to give the hero's record before a shot starts, since rows and bullets
 * are looked up through it.
 */
#include "game/battle/hero/HeroShootControllerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletBehaviourBase.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

constexpr float OVER_ANIMATION_TIME = 0.5f;
constexpr int ONE_SLOT_FOR_EACH_ENEMY = -1;

struct Placement {
    Vec3 position;
    Quat rotation;
};

// What the hero's skills have changed about that row.
int Strengthened(const BattleHeroInfo& hero, const HeroShootData& row,
                 SkillStrengthenShootType type, int otherwise) {
    // A change found here takes the place of `otherwise` and is not added to it. Its fraction is
    // cut off, so 2.9 counts as 2.
    const auto* changes = hero.dicStrengthenShootInfo.Find(row.shootId);
    const float* value = changes ? changes->Find(type) : nullptr;
    return value ? Math::TruncateToInt(*value) : otherwise;
}

// A limit of 0 or less means no limit. Entries in the list whose bullet is gone are not counted.
bool HasAllItMay(const HeroBehaviour& hero, int bulletId) {
    const int most = GameManager::inst()->dicHeroBulletData.At(bulletId).countMax;
    return most > 0 && std::ranges::count_if(hero.lstCreatedBullet, [&](const auto& bullet) {
                           return bullet && bullet->bulletData->id == bulletId;
                       }) >= most;
}

// Logs what the row lacks to place a bullet.
bool CanPlace(const HeroShootData& row, bool hasFirePos, bool hasTarget) {
    using enum HeroBulletCreateRangeType;
    const HeroBulletCreateRangeType type = row.bulletCreateRangeType;
    if (type == FIRE_POS && !hasFirePos) {
        Log::Error("没有开火点");
        return false;
    }
    // Only these kinds of placement read the target's position; the others can do without one.
    if ((type == TARGET_POS || type == SELF_TO_TARGET_EXTENSION) && !hasTarget) {
        Log::Error("数据错误：寻找目标方式 {0}， 子弹创建范围类型 {1}",
                   static_cast<int>(row.findTargetType), static_cast<int>(type));
        return false;
    }
    return true;
}

// Of the bullet at `index` in its slot, but for its height.
Placement DrawPlacement(const HeroShootData& row, int index, const SceneObject& self,
                        const Ref<SceneObject>& firePos, const Ref<SceneObject>& target) {
    const float step = Random::Range(row.bulletCreateIntervalParam, row.bulletCreateIntervalParam2);
    // An angle or a sideways offset, by the kind of placement.
    const float spread = row.bulletCreateInitIntervalParam + step * index;
    const float yaw = Random::Range(row.bulletRotateYOffset, row.bulletRotateYOffset2);
    // The extra turn goes to either side with a toss for each bullet.
    const Quat turn = Math::Euler(0, Random::Range(0, 2) == 0 ? yaw : -yaw, 0);
    const Quat fanned = self.rotation() * Math::Euler(0, spread, 0) * turn;
    const float range = row.bulletCreateRange;

    switch (row.bulletCreateRangeType) {
        using enum HeroBulletCreateRangeType;
        case FIRE_POS: return {firePos->position(), fanned};
        case SELF_POS: return {self.position(), fanned};
        // The spread is not used here: the bullets of a slot all appear on the target and differ
        // only in their turn.
        case TARGET_POS: return {target->position(), turn};
        case SELF_FORWARD_BACK_LINE:
            return {self.position() + self.forward() * range + self.right() * spread,
                    self.rotation() * turn};
        case MAP_FORWARD_BACK_LINE: {
            const BattleModel& battle = *BattleModel::inst();
            // The spread is a sideways position on the map and the range a distance from the
            // current map's Z, so the shooter's place does not matter.
            return {{spread, 0, battle.lstMapPosZ[battle.currMapIndex] + range}, turn};
        }
        // The spread is the angle on the circle and the range its radius.
        case SELF_CIRCLE: return {self.position() + Math::YawDirection(spread) * range, turn};
        case SELF_TO_TARGET_EXTENSION: {
            // Flattened to the ground so that a difference in height does not tilt the way. With
            // the target 4 units ahead, no turn and a range of 2, the bullet appears 6 units
            // ahead, facing away from the shooter.
            const Vec3 onward =
                Math::Normalized(turn * Math::OnGround(target->position() - self.position()));
            return {target->position() + onward * range, Math::LookRotation(onward)};
        }
        case SELF_POS_Z_MAP_CENTER_X: return {{0, 0, self.position().z}, turn};
    }
    Fail("shot {0} has no known placement", row.shootId);
}

}  // namespace

// What a shot carries from row to row.
struct HeroShootControllerBase::Chain {
    HeroShot shot;
    List<Ref<SceneObject>> enemies;
    // Set by every wait, after which the enemies have moved and the pose has played.
    bool needFindEnemys = true;
};

std::string HeroBulletPath(int bulletId) {
    return Format(BattleDefine::HERO_BULLET_PREFAB_PATH,
                  GameManager::inst()->dicHeroBulletData.At(bulletId).resourceName);
}

void HeroShootControllerBase::StartShoot(int shootId, HeroShot shot) {
    StartRoutine(Shoot(shootId, std::move(shot)));
}

Routine HeroShootControllerBase::Shoot(int shootId, HeroShot given) {
    // The chain lives in this routine, which waits for ShootNearToFar to finish, so the pointer
    // handed over stays valid.
    Chain chain{std::move(given)};
    const HeroShot& shot = chain.shot;
    do {
        const HeroShootData* row = &GameManager::inst()->dicHeroShootData.At(shootId);
        // Kept because CreateBullet may move the object to its bullets. It is put back after the
        // row's closing wait.
        const Vec3 start = object().position();
        if (row->findTargetType == HeroFindTargetType::NEAR_TO_FAR) {
            co_await ShootNearToFar(row, &chain);
        } else {
            // Any other way of finding targets fires with an empty one, even if the shot was given
            // a target.
            const bool aimed = row->findTargetType == HeroFindTargetType::SPECIFIED;
            shot.onPlayShootAnimation();
            StartRoutine(
                CreateBullet(row, shot.firePosTransform, aimed ? shot.specifiedTarget : nullptr));
        }
        if (row->shootCompleteWaitTime > 0) {
            chain.needFindEnemys = true;
            co_await Seconds(row->shootCompleteWaitTime);
        }
        if (row->moveToBulletPos == 1) object().SetPosition(start);
        // A skill may swap the next row for another. Only an id of 0 ends the loop, so a chain of
        // rows has to lead to one.
        shootId = Strengthened(*battleHeroInfo, *row,
                               SkillStrengthenShootType::REPLACE_NEXT_SHOOT_ID, row->nextShootId);
    } while (shootId != 0);

    if (shot.onPlayShootOverAnimation) {
        shot.onPlayShootOverAnimation();
        // Completion is reported after the closing pose has had its time, or at once when there is
        // none.
        co_await Seconds(OVER_ANIMATION_TIME);
    }
    shot.onUseSuperSkillComplete(battleHeroInfo);
}

Routine HeroShootControllerBase::ShootNearToFar(const HeroShootData* row, Chain* chain) {
    List<Ref<SceneObject>>& enemies = chain->enemies;
    // Clearing the flag here does two jobs: rows that follow without a wait reuse the list, and
    // below, a set flag means that this row itself has waited.
    if (std::exchange(chain->needFindEnemys, false)) {
        chain->shot.onPlayShootAnimation();
        enemies = BattleTool::GetAllEnemysNearToFar(object());
    }
    const bool onceEach = row->findTargetCount == ONE_SLOT_FOR_EACH_ENEMY;
    // With a count of 5 and two living enemies A and B, the slots go to A, B, A, B, A. With one
    // slot for each enemy they go to A and B, and the loop ends when the cursor passes the last.
    const int slots = onceEach ? enemies.Count() : row->findTargetCount;
    int cursor = 0;
    for (int slot = 0; slot < slots;) {
        Ref<SceneObject> target;
        if (enemies.empty()) {
            // A row that forces its count goes on firing its slots without a target.
            if (!row->forceFindTargetToCount) break;
        } else {
            if (cursor >= enemies.Count() && onceEach) break;
            if (cursor >= enemies.Count()) cursor = 0;
            target = enemies[cursor];
            if (!target || target->Get<EnemyBehaviour>()->isDead) {
                // The slot is not used up and the cursor stays, as the next enemy has moved into
                // this place. Each removal shortens the list, so the loop cannot get stuck.
                enemies.RemoveAt(cursor);
                continue;
            }
            ++cursor;
        }
        // The first slot fires without waiting. Later waits do not renew the list within this row,
        // but make the next row search again.
        if (slot++ > 0 && row->findTargetInterval > 0) {
            chain->needFindEnemys = true;
            co_await Seconds(row->findTargetInterval);
        }
        StartRoutine(CreateBullet(row, chain->shot.firePosTransform, target));
        // The search above has already played the pose for the first slot; only slots fired after
        // a wait need it again.
        if (chain->needFindEnemys) chain->shot.onPlayShootAnimation();
    }
}

Routine HeroShootControllerBase::CreateBullet(const HeroShootData* row, Ref<SceneObject> firePos,
                                              Ref<SceneObject> target) {
    // A bullet may outlive the hero that fired it.
    const Ref<HeroBehaviour> hero = BattleManager::inst()->GetHeroBehaviour(*battleHeroInfo);
    // Without its hero there is no list to enter the bullet in, so the slot fires nothing.
    if (!hero || HasAllItMay(*hero, row->bulletId)) co_return;
    const int count =
        row->bulletCount +
        Strengthened(*battleHeroInfo, *row, SkillStrengthenShootType::ADD_BULLET_COUNT, 0);
    const std::string path = HeroBulletPath(row->bulletId);
    const bool oneByOne = row->bulletCreateInterval > 0;

    for (int index = 0; index < count; ++index) {
        if (index > 0 && oneByOne) co_await Seconds(row->bulletCreateInterval);
        // Checked for every bullet, since the fire point or the target may have gone during the
        // wait.
        if (!CanPlace(*row, bool(firePos), bool(target))) co_return;
        // Has to come before the placement, which reads the object's rotation. Bullets made in one
        // frame need a single turn; with waits between them the target may have moved.
        if (row->faceTarget && target && (index == 0 || oneByOne)) {
            object().LookAt(target->position());
        }
        const Placement place = DrawPlacement(*row, index, object(), firePos, target);
        const Ref<SceneObject> body = BattleAssets::inst()->GetGameObjectFromPool(path);
        if (!body) co_return;
        // The row sets the height, whatever the placement gave.
        body->SetPosition(Math::WithY(place.position, row->bulletPosY));
        body->SetRotation(place.rotation);
        if (row->moveToBulletPos == 1) {
            // The shooter keeps its own height. Placements that start from the shooter then start
            // from here for the next bullet.
            object().SetPosition(Math::WithY(place.position, object().position().y));
        }

        // It is listed first, in case its set-up already ends it.
        const auto bullet = body->Get<HeroBulletBehaviourBase>();
        hero->lstCreatedBullet.Add(bullet);
        bullet->removeCallback.Add(hero, &HeroBehaviour::OnCreatedBulletRemoved);
        // Set before Init, which expects the bullet to have its target; 0 stands for none.
        bullet->targetId = target ? target->id() : 0;
        bullet->Init(row->bulletId, battleHeroInfo, path);
        PlayShootAudio(row->shootAudioPath);
    }
}

// Bullets made in the same frame sound once.
void HeroShootControllerBase::PlayShootAudio(const std::string& path) {
    // A sound not played before counts as played at -1, so its first play is not held back.
    if (path.empty() || _dicLastPlayShootAudioTime.Get(path, -1) >= Time::Now()) return;
    _dicLastPlayShootAudioTime.Set(path, Time::Now());
    BattleAssets::inst()->PlaySound(path);
}

}  // namespace tarnwick
