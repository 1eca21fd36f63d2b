#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/BattleMapInfo.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/core/GameModel.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

// All that BattleModel knows of one battle. Every entry starts from a new one, so the values here
// are those of a fresh battle. Times are seconds of game time unless they are called real.
struct BattleState {
    // The priority skill group of a battle that favours no build.
    static constexpr int NO_PRIORITY_SKILL_GROUP = 100;

    // --- The kind of battle, and how it ended ---

    BattleType battleType = BattleType::SECTION_BATTLE;
    SectionMode sectionMode = SectionMode::NONE;
    // The player's first battle ever outside the tutorial.
    bool enterBattleFirstTime = false;
    // This battle is a resumed one.
    bool enterNotCompleteBattle = false;
    bool battleFinish = false;
    bool isWin = false;

    // --- Heroes and pets ---

    Shared<BattleHeroInfo> mainHeroInfo;
    List<Shared<BattleHeroInfo>> lstAssistantHeroInfo;
    // The assistants of a section that has them have been chosen.
    bool selectedAssistantHero = false;
    // In the order of the battle slots, without the empty ones.
    List<Shared<BattlePetInfo>> lstBattlePetInfo;
    int leftReviveTimes = 0;
    // Those of them that cost nothing.
    int leftFreeReviveTimes = 0;
    int usingSuperSkillHeroCount = 0;
    // The share of maximum hit points that the running super skill has healed.
    float restoredHpCurrSuperSkill = 0;

    // --- The weapon worn ---

    float weaponMoveEndWaitTime = 0;
    float weaponAtkInterval = 0;
    float weaponCorrectionFactor = 0;
    float weaponKnockbackValue = 0;
    float bulletSpeed = 0;
    float enemyKnockbackSpeed = 0;

    // --- The joystick ---

    bool isPlayerMoving = false;
    // A unit vector on the ground, or zero.
    Vec3 playerMoveDirection{0};
    float playerIdleRunBlend = 0;
    // Touches begun on each side of the screen.
    Map<HandDirection, int> dicHandDirectionTouchCount{{HandDirection::LEFT, 0},
                                                       {HandDirection::RIGHT, 0}};

    // --- Battle levels and skills ---

    // The ladder of levels.
    int battleLevelDataId = 0;
    int battleLvMax = 0;
    int currBattleLv = 1;
    // Within the current level.
    int currBattleExperience = 0;
    // Skill picks owed to the player.
    int waitSelectSkillTimes = 0;
    // By battle level - 1: 1 when that level's offer may hold priority skills.
    List<int> lstPriorityBattleLv;
    int mainHeroPriorityUpgradeSkillGroup = NO_PRIORITY_SKILL_GROUP;
    // By effect id, for the effects that fire only so often in a battle.
    Map<int, int> dicSkillEffectTriggeredTimes;

    // --- The strip of maps; its five lists run in step ---

    // The map set.
    std::string battleMapDataSectionId;
    // The section's strip of map slots, chosen at entry; its corrections come from the same row
    // for the whole battle, however often the section is entered meanwhile.
    int mapBriefId = 0;
    List<SectionMapBriefData> lstMapBriefData;
    List<const BattleMapData*> lstBattleMapData;
    List<BattleMapInfo> lstBattleMapInfo;
    // The z of each map's centre.
    List<float> lstMapPosZ;
    List<FindPathGrid> lstBattleMapFindPathNode;

    int currMapIndex = 0;
    // Its enemies are beaten.
    bool currMapPassed = false;
    // Its character has been dealt with.
    bool currMapNpcDialogComplete = false;
    // The latest wave of this map, and of the whole battle; -1 before the first.
    int currEnemyWaveIndex = -1;
    int totalEnemyWaveIndex = -1;
    float lastCreateEnemysTime = 0;

    // --- The surprise rooms ---

    // NONE while the hero is on the strip.
    SurprisePlayType currMapSurpriseType = SurprisePlayType::NONE;
    // The chest room borrows its look from another map set.
    std::string surpriseChestMapBattleMapDataSectionId;
    int currSurpriseMapIndex = 0;
    bool currSurpriseMapPassed = false;
    float currSurpriseMapStartTime = 0;
    float currSurpriseMapDropedCoin = 0;
    // The chest room has only maps and positions. A map set without an enemy room has no entries.
    Map<SurprisePlayType, List<SectionMapBriefData>> dicSurpriseMapBriefData;
    Map<SurprisePlayType, List<const BattleMapData*>> dicSurpriseBattleMapData;
    Map<SurprisePlayType, List<BattleMapInfo>> dicSurpriseBattleMapInfo;
    Map<SurprisePlayType, List<float>> dicSurpriseMapPosZ;
    Map<SurprisePlayType, List<FindPathGrid>> dicSurpriseBattleMapFindPathNode;

    // --- Enemies ---

    bool enemyCanEvolve = false;
    Map<EnemyType, float> dicEnemyDamage{
        {EnemyType::NORMAL, 0}, {EnemyType::ELITE, 0}, {EnemyType::BOSS, 0}, {EnemyType::TRAP, 0}};
    // These ease a section that was lost several times in a row.
    float monsterDamageDynamicCorrectionFactor = 1;
    float bossHpDynamicCorrectionFactor = 1;
    // The bosses of a map share one bar.
    float bossHp = 0;
    float bossHpMax = 0;
    // 1 while a boss waits for the hero to come near, 2 while the camera shows it. Nobody attacks
    // unless it is 0.
    int bossShowStage = 0;

    // --- What the enemies carry ---

    // In the whole battle.
    int canDropCoin = 0;
    int canDropEnergy = 0;
    // By `totalEnemyWaveIndex`: the wave's share of those two, and its items.
    List<float> lstEnemyOutputCoefficient;
    List<DropList> lstWaveDropInfo;
    int leftDropHeartCount = 0;
    // -1 before the first heart.
    int lastDropHeartEnemyWave = -1;

    // --- What the player has collected ---

    float getedCoin = 0;
    // The part of them that enemies dropped.
    float getedEnemyDropCoin = 0;
    int getedDiamond = 0;
    DropList lstDropedInfo;

    // --- Clocks. A backstage time is the real time spent in the background since that start ---

    float currMapStartTime = 0;
    float currMapStartRealTime = 0;
    float currMapBackstageTime = 0;
    float gameStartRealTime = 0;
    float gameBackstageTime = 0;
    // Played before the battle was interrupted.
    float gamePreBattleDuration = 0;
    // Of the expedition's allowance, with and without this battle.
    float usedExpeditionBattleTime = 0;
    float usedExpeditionBattleTimeBeforeEnter = 0;

    // --- The developers' damage meter; the lists are by pet ---

    float dpsStartTime = 0;
    float dpsEndTime = 0;
    float totalDamage = 0;
    float currMapDamage = 0;
    List<float> lstPetTotalDamage;
    List<float> lstPetCurrMapDamage;
};

}  // namespace tarnwick
