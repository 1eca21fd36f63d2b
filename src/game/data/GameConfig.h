#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "engine/data/JsonFields.h"
#include "game/data/SkillGroupProbability.h"

namespace tarnwick {

// A row of "Data/GameConfig". The value is a number or a JSON array, written as a text.
struct GameConfigData {
    std::string configName;
    std::string configValue1;

    JSON_FIELDS(configName, configValue1)
};

// One step of the ladder of daily quest points.
struct QuestPointRewardData {
    int questPoint = 0;
    int dropId = 0;

    JSON_FIELDS(questPoint, dropId)
};

// The game's global tuning numbers. They have no defaults: all come from the table.
class GameConfig : public Global<GameConfig> {
public:
    // Throws at a key that is missing or whose value has the wrong form.
    void Init(const Map<std::string, GameConfigData>& dicData);

    // 0 without extra bullets; a count past the end of the list takes its last entry.
    float GetParallelBulletCorrectionFactor(int parallelCount) const;
    float GetDartleCorrectionFactor(int dartleCount) const;

    // The build number of the tables.
    int svnVersion = 0;
    // Sections at or past this index of their group are "coming soon".
    int openedSectionCount = 0;
    // How many of a battle's level-ups offer priority skills.
    int prioritySkillCount = 0;

    float heroMoveSpeed = 0;
    float heroMoveEffectInterval = 0;
    float heroShootScope = 0;
    float enemyKnockbackSpeed = 0;
    int battleExperiencePerMap = 0;
    float activityExpRatio = 0;
    // Seconds, by the battle's wave index; the last serves from then on.
    List<float> lstTimeLimitSurviveLimitTime;
    int expeditionTimeLimit = 0;
    int expeditionInitTime = 0;
    float enemyFrenziedDamageAddRatio = 0;
    float enemyFrenziedAttackCdReduceRatio = 0;

    // Counted in enemy waves since the last heart.
    float dropHeartClearEnemyTimeIntervalMin = 0;
    float triggerDrop1HeartHpRatio = 0;
    float triggerDrop2HeartHpRatio = 0;
    int superSkillGuideTriggerTimes = 0;
    float superSkillGuideTriggerRange = 0;
    int superSkillGuideTriggerBulletCount = 0;
    float restoreHpRatioMaxOnceSuperSkill = 0;

    // A correction factor is the share of its damage that a bullet loses.
    float bulletBackCorrectionFactor = 0;
    List<float> lstParallelBulletCorrectionFactor;
    List<float> lstDartleCorrectionFactor;
    float bulletThroughCorrectionFactor = 0;
    float catapulzCorrectionFactor = 0;
    float catapulzDistanceMax = 0;
    int catapulzCountInit = 0;
    float wallBounceCorrectionFactor = 0;
    float traceBulletStartTraceTime = 0;
    float traceBulletRotateSpeedMax = 0;
    float traceBulletSlantingCorrectionFactor = 0;
    float traceBulletSideCorrectionFactor = 0;
    float traceBulletBackCorrectionFactor = 0;
    int missileInitCreateCount = 0;
    float missileInitCreateInterval = 0;
    float missileTargetRange = 0;
    float normalEnemyHeadShotHpRatio = 0;
    float shieldResistProbability = 0;

    float twoPriorityUpgradeSkillProbability = 0;
    List<SkillGroupProbability> lstExpeditionPriorityUpgradeSkillGroupProbability;
    // Seconds before the same offer may open by itself again.
    int purchaseWindowAutoOpenCd = 0;
    // Sets of awakening steps: ask them with `Contains`.
    Map<int, bool> dicAllHeroAttributeStar;
    Map<int, bool> dicAllPetAttributePetStar;
    Map<int, bool> dicAddHeroAttributePetStar;
    List<QuestPointRewardData> lstDailyQuestPointRewardData;
    List<std::string> lstExpedition2ShowRewardItem;
    float scrollInertiaVelocityRatio = 0;
    float scrollInertiaDecelerationRate = 0;
};

}  // namespace tarnwick
