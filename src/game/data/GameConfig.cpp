/*
 * Fills the tuning fields from the text values of the configuration table and picks bullet
 * correction factors from two of the loaded lists. Init looks up each key, and the type of the
 * receiving field chooses the Parse overload that converts the text. The two getters share
 * FactorFor, which clamps the bullet count to the list, so they give 0 until Init has run.
 */
#include "game/data/GameConfig.h"

#include "engine/data/JsonCodec.h"

namespace tarnwick {
namespace {

void Parse(const std::string& text, int& value) { value = ParseInt(text); }
void Parse(const std::string& text, float& value) { value = ParseFloat(text); }

template <class T>
void Parse(const std::string& text, List<T>& list) {
    ReadJson(Json::Parse(text), list);
}

// Turns a JSON array into a set held as map keys: [3,5] becomes 3 and 5, each mapped to true.
// Clearing first lets a second Init drop the old members.
void Parse(const std::string& text, Map<int, bool>& set) {
    set.clear();
    for (int member : FromJson<List<int>>(Json::Parse(text))) {
        // A repeated member, as in [3,5,3], stops the load instead of being merged.
        if (set.Contains(member)) Fail("{0} is listed twice", member);
        set.Set(member, true);
    }
}

float FactorFor(const List<float>& factors, int count) {
    // Without this check a count of 0 would index entry -1, and so would a positive count on an
    // empty list.
    if (count <= 0 || factors.empty()) return 0;
    // Entry 0 belongs to a count of 1. With three factors, a count of 2 takes index 1, and a count
    // of 5 is cut to 3 and takes index 2.
    return factors[std::min(count, factors.Count()) - 1];
}

}  // namespace

void GameConfig::Init(const Map<std::string, GameConfigData>& dicData) {
    // Every field goes through this lambda, which puts the key into the message of a fault raised
    // while its value is found or converted.
    const auto read = [&](const char* key, auto& field) {
        try {
            Parse(dicData.At(key).configValue1, field);
        } catch (const Fault& fault) {
            Fail("the tunable {0}: {1}", key, fault.what());
        }
    };
    // The fields are assigned in this order as they are read, so a fault leaves the earlier ones
    // new and the later ones as they were.
    read("svn.version", svnVersion);
    read("opened.section.count", openedSectionCount);
    read("battle.priority.skill.count", prioritySkillCount);
    read("hero.move.speed", heroMoveSpeed);
    read("hero.move.effect.interval", heroMoveEffectInterval);
    read("HeroShootScope", heroShootScope);
    read("enemy.knockback.speed", enemyKnockbackSpeed);
    read("battle.exp.permap", battleExperiencePerMap);
    read("activity.exp.ratio", activityExpRatio);
    read("TimeLimitSurviveLimitTime", lstTimeLimitSurviveLimitTime);
    read("ExpeditionTimeLimit", expeditionTimeLimit);
    read("ExpeditionInitTime", expeditionInitTime);
    read("EnemyFrenziedDamageAddRatio", enemyFrenziedDamageAddRatio);
    read("EnemyFrenziedAttackCdReduceRatio", enemyFrenziedAttackCdReduceRatio);
    read("DropHeartClearEnemyTimeIntervalMin", dropHeartClearEnemyTimeIntervalMin);
    read("TriggerDrop1HeartHpRatio", triggerDrop1HeartHpRatio);
    read("TriggerDrop2HeartHpRatio", triggerDrop2HeartHpRatio);
    read("SuperSkillGuideTriggerTimes", superSkillGuideTriggerTimes);
    read("SuperSkillGuideTriggerRange", superSkillGuideTriggerRange);
    read("SuperSkillGuideTriggerBulletCount", superSkillGuideTriggerBulletCount);
    read("RestoreHpRatioMaxOnceSuperSkill", restoreHpRatioMaxOnceSuperSkill);
    read("bullet.backplayer.modify", bulletBackCorrectionFactor);
    read("bullet.parallel.modify", lstParallelBulletCorrectionFactor);
    read("bullet.dartle.modify", lstDartleCorrectionFactor);
    read("bullet.penetrate.modify", bulletThroughCorrectionFactor);
    read("bullet.catapult.modify", catapulzCorrectionFactor);
    read("bullet.catapult.distance", catapulzDistanceMax);
    read("bullet.catapult.count.init", catapulzCountInit);
    read("bullet.wall.bounce.modify", wallBounceCorrectionFactor);
    read("bullet.trace.start.trace.time", traceBulletStartTraceTime);
    read("bullet.trace.rotate.speed.max", traceBulletRotateSpeedMax);
    read("bullet.trace.slanting.modify", traceBulletSlantingCorrectionFactor);
    read("bullet.trace.side.modify", traceBulletSideCorrectionFactor);
    read("bullet.trace.back.modify", traceBulletBackCorrectionFactor);
    read("MissileInitCreateCount", missileInitCreateCount);
    read("MissileInitCreateInterval", missileInitCreateInterval);
    read("MissileTargetRange", missileTargetRange);
    read("skill.headshot.validhpratio", normalEnemyHeadShotHpRatio);
    read("shield.resist.probability", shieldResistProbability);
    read("TwoPriorityUpgradeSkillProbability", twoPriorityUpgradeSkillProbability);
    read("ExpeditionPriorityUpgradeSkillGroupProbability",
         lstExpeditionPriorityUpgradeSkillGroupProbability);
    read("PurchaseWindowAutoOpenCd", purchaseWindowAutoOpenCd);
    // The values of these three keys are JSON arrays of whole numbers, read by the Map overload of
    // Parse.
    read("AllHeroAttributeStar", dicAllHeroAttributeStar);
    read("AllPetAttributePetStar", dicAllPetAttributePetStar);
    read("AddHeroAttributePetStar", dicAddHeroAttributePetStar);
    read("DailyQuestPointRewardData", lstDailyQuestPointRewardData);
    read("Expedition2ShowRewardItem", lstExpedition2ShowRewardItem);
    read("ScrollInertiaVelocityRatio", scrollInertiaVelocityRatio);
    read("ScrollInertiaDecelerationRate", scrollInertiaDecelerationRate);
}

float GameConfig::GetParallelBulletCorrectionFactor(int parallelCount) const {
    return FactorFor(lstParallelBulletCorrectionFactor, parallelCount);
}

float GameConfig::GetDartleCorrectionFactor(int dartleCount) const {
    return FactorFor(lstDartleCorrectionFactor, dartleCount);
}

}  // namespace tarnwick
