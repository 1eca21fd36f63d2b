#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "game/battle/enemies/EnemyDamageType.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleObjectMoveWay.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

class BoxCollider;
class SceneObject;
struct BulletBrief;
struct SkillEffectData;
enum class BuffType;
enum class EnemyAtkRange;

// The rules of combat: every attribute, damage and heal of a battle, and what skills do. It keeps
// no state. Attributes and damage are reckoned anew at every call, without allocating; whole
// numbers are cut, not rounded.
class BattleTool {
public:
    using Enemies = List<Ref<SceneObject>>;
    // As a count of enemies.
    static constexpr int ALL_ENEMIES = -1;
    static constexpr float SKILL_BULLET_HEIGHT = 0.5f;

    // --- Attributes (BattleToolAttributes.cpp) ---

    // The base value with buffs and bonds. Only a hero's are capped.
    static float GetBattleAttribute(const BattleHeroInfo& hero, AttributeType type);
    static float GetPetBattleAttribute(const BattlePetInfo& pet, AttributeType type);
    // The shares. Those that end in 2 combine as 1 - (1 - a)(1 - b). No body means no buffs.
    static float GetHeroBuffAttribute(const BattleHeroInfo& hero, AttributeType type);
    static float GetHeroBuffAttribute2(const BattleHeroInfo& hero, AttributeType type);
    static float GetHeroFetterAttribute(const BattleHeroInfo& hero, AttributeType type);
    static float GetHeroFetterAttribute2(const BattleHeroInfo& hero, AttributeType type);
    static float GetPetBuffAttribute(const BattlePetInfo& pet, AttributeType type);
    static float GetPetBuffAttribute2(const BattlePetInfo& pet, AttributeType type);
    // Gives every hero present the bonds of the team. Called whenever the heroes change.
    static void InitActiveHeroFetters();

    static float GetHeroFinalAtk(const BattleHeroInfo& hero);
    static float GetHeroFinalSuperSkill(const BattleHeroInfo& hero);
    static float GetHeroFinalDef(const BattleHeroInfo& hero);
    static float GetHeroFinalHp(const BattleHeroInfo& hero);
    // Seconds between normal attacks.
    static float GetHeroAtkInterval(const BattleHeroInfo& hero);
    static float GetPetFinalAtk(const BattlePetInfo& pet);

    // --- Damage and healing (BattleToolDamage.cpp) ---

    static int GetHeroBulletDamage(const BattleHeroInfo& hero, EnemyAtkRange atkRange,
                                   BattleObjectMoveWay moveWay, const BulletBrief& bullet,
                                   bool isCrit, float extraDamageRatio);
    static int GetPetBulletDamage(const BattlePetInfo& pet, EnemyAtkRange atkRange,
                                  BattleObjectMoveWay moveWay, const BulletBrief& bullet,
                                  bool isCrit, float extraDamageRatio);
    static int GetSkillDamage(const BattleHeroInfo& hero, float skillDamageRate);
    static int GetPetSkillDamage(const BattlePetInfo& pet, float skillDamageRate);
    static int GetSuperSkillDamage(const BattleHeroInfo& hero, float damageRatio,
                                   float wallBounceCorrection, int wallBouncedCount);
    // What a hit takes from the hero: 0 when dodged, else at least MONSTER_DAMAGE_MIN.
    static int GetMonsterDamage(const BattleHeroInfo& hero, float damage, EnemyDamageType kinds,
                                bool& isDodge);
    // The expedition's time has run out.
    static bool IsEnemyFrenzied();
    // Rolls whether the hit kills outright. The enemy's share of hit points plays no part.
    static bool CheckTriggerHeadShot(const BattleObjectInfoBase& attacker, float hpRatio);
    // Lowers the bosses' shared bar, and sends the energy that this yields.
    static void ReduceBossHp(float reduceHp);
    static float GetBossDropEnergy(float oldHpRatio, float nowHpRatio);
    static float GetBattleLevelUpRestoreHp(const BattleHeroInfo& hero);
    static void OnPlayerBattleLevelUpgrade();

    // --- Maps and results (BattleTool.cpp) ---

    static int GetBattleEndExp();
    // What was collected, the coins, diamonds and experience included, in the order shown.
    static DropList GetResultDropInfo();
    // The share of the battle's coins and energy that a wave carries; waves count from 1.
    static float GetEnemyOutputCoefficient(int createEnemyTimes, int totalCreateEnemyTimes);
    // On the ground plane, and not normalised.
    static Vec3 GetWallBounceDirection(Vec3 direction, Vec3 hitPoint, const BoxCollider& box);
    // The seconds to survive; 0 where the map has no limit.
    static float GetCurrMapLimitTime();
    static bool IsControlBuff(BuffType type);
    static bool CanOpenMapDoor();

    // --- Gaining and losing skills (BattleToolSkills.cpp) ---

    // A skill beyond its limit is refused silently. `bInit` marks those taken with a new body.
    static void GetSkill(Shared<BattleHeroInfo> hero, Shared<SelectSkillInfo> selected,
                         bool showGetSkillEffect, bool showGetSkillDesc, bool bInit);
    static void PetGetSkill(Shared<BattlePetInfo> pet, Shared<SelectSkillInfo> selected,
                            bool bInit);
    // Takes back the newest take of that skill.
    static void RemoveSkill(Shared<BattleHeroInfo> hero, Shared<SelectSkillInfo> selected);
    // Withdraws from the hero's pools what these skills rule out.
    static void InitSkillsFilterRandomSkills(BattleHeroInfo& hero,
                                             const List<Shared<SelectSkillInfo>>& initSkills);
    static void RemoveSkillFromAllSkillPool(BattleHeroInfo& hero, int skillId);
    // Rolls one try. A once-in-N cycle is saved, and carries over from battle to battle.
    static bool CanRandomTriggerSkillEffect(const SkillEffectData& effect);

    // --- Effects on heroes and pets (BattleToolEffects.cpp) ---

    static void HandleSkillEffectToHero(Shared<BattleHeroInfo> hero, const SkillEffectData& effect);
    static void RemoveSkillEffectOnHero(Shared<BattleHeroInfo> hero, const SkillEffectData& effect);
    static void HandleSkillEffectToPet(Shared<BattlePetInfo> pet, const SkillEffectData& effect);
    static void HandleStrengthenBulletSkillEffect(BattleHeroInfo& hero,
                                                  const SkillEffectData& effect);
    static void RemoveStrengthenBulletSkillEffect(BattleHeroInfo& hero,
                                                  const SkillEffectData& effect);
    static void HandleStrengthenShootSkillEffect(BattleHeroInfo& hero,
                                                 const SkillEffectData& effect);
    static void HandleRestoreHeroHpSkillEffect(const BattleHeroInfo& hero,
                                               const SkillEffectData& effect);
    // On an expedition, at most once a day.
    static void HandleAddExtraReviveCountSkillEffect(const SkillEffectData& effect);

    // --- Finding enemies (BattleToolTargets.cpp). Distances are on the ground ---

    // ALL_ENEMIES keeps the order of creation; any other count draws that many at random.
    static Enemies GetEnemyInRange(Vec3 centre, float range, int enemyCount);
    static Enemies GetFullScreenEnemys(int enemyCount);
    static Enemies GetAllEnemysNearToFar(const SceneObject& from);
    // These two answer empty when there is none, and do not allocate. Of equals, the later wins.
    static Ref<SceneObject> GetNearestEnemy(Vec3 centre, const List<int>* skipIds = nullptr);
    static Ref<SceneObject> GetEnemyById(int objectId);
    // At height 0.
    static Vec3 GetRandomPointOnCircle(Vec3 centre, float radius);

    // --- Effects on enemies, and skill bullets (BattleToolEnemyEffects.cpp) ---

    static void HandleSkillEffectToEnemys(Shared<BattleHeroInfo> hero,
                                          const SkillEffectData& effect, const Enemies& enemies);
    static void HandleSkilleffectToSingleEnemy(Shared<BattleHeroInfo> hero,
                                               const SkillEffectData& effect,
                                               Ref<SceneObject> enemy);
    static void HandlePetSkillEffectToSingleEnemy(Shared<BattlePetInfo> pet,
                                                  const SkillEffectData& effect,
                                                  Ref<SceneObject> enemy);
    static void HandleDamageSkillToEnemy(Shared<BattleObjectInfoBase> attacker,
                                         const SkillEffectData& effect, Ref<SceneObject> enemy);
    static void HandleAddBuffSkillToEnemy(Shared<BattleObjectInfoBase> creater,
                                          const SkillEffectData& effect, Ref<SceneObject> enemy);
    static void HandleShootSkill(const BattleHeroInfo& hero, const SkillEffectData& effect,
                                 Ref<SceneObject> enemy);
    // These three fire a ring of bullets. Without an enemy, the last two fire only an effect that
    // aims at the shooter itself.
    static void HandleCreateBulletSkillToPosition(Shared<BattleHeroInfo> hero,
                                                  const SkillEffectData& effect, Vec3 position,
                                                  Quat rotation);
    static void HandleCreateBulletSkillToEnemy(Shared<BattleHeroInfo> hero,
                                               const SkillEffectData& effect,
                                               Ref<SceneObject> enemy);
    static void HandleCreateBulletPetSkillToEnemy(Shared<BattlePetInfo> pet,
                                                  const SkillEffectData& effect,
                                                  Ref<SceneObject> enemy);
};

}  // namespace tarnwick
