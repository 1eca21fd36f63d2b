#pragma once

#include <string>

#include "game/battle/hero/SkillPools.h"
#include "game/battle/runtime/BattleObjectInfoBase.h"
#include "game/battle/runtime/ElementType.h"

namespace tarnwick {

// What skills have made of a hero's bullets and body. A new one is a hero without any.
struct HeroUpgrades {
    // Extra bullets of a normal attack, and extra volleys of it.
    int parallelBulletCount = 0;
    int slantingBulletCount = 0;
    int backwardBulletCount = 0;
    bool twoSideBullet = false;
    int dartleCount = 0;

    bool bulletCanBackToPlayer = false;
    bool bulletThroughTarget = false;
    bool bulletCanTrace = false;
    int wallBounceCount = 0;
    // Jumps from enemy to enemy.
    int catapulzCountMax = 0;

    // What the hero walks through.
    bool canThroughWall = false;
    bool canThroughWater = false;
    float bodyScale = 1;
    // Added to the speed of the orbiting balls.
    float surroundBallSpeedRatio = 0;

    // By shot id, and by bullet id.
    Map<int, Map<SkillStrengthenShootType, float>> dicStrengthenShootInfo;
    Map<int, Map<SkillStrengthenBulletType, float>> dicStrengthenBulletInfo;

    // The elements unlocked, the seconds between volleys, and the missiles in each.
    Map<ElementType, bool> dicMissileElement;
    float missileCreateInterval = 0;
    int missileCreateCount = 0;
};

// One hero in a battle: the player's own, or an assistant.
struct BattleHeroInfo : BattleObjectInfoBase, HeroUpgrades, SkillPools {
    BattleObjectType battleObjectType() const override { return BattleObjectType::HERO; }

    HeroUpgrades& upgrades() { return *this; }
    SkillPools& skillPools() { return *this; }

    std::string heroId;
    // A position in `GameManager::lstSuperSkillData`, and the energy which that skill needs.
    int superSkillId = 0;
    float energyMax = 0;

    // The hero's body keeps these two.
    int hpMax = 0;
    int currHp = 0;
    // From 0 to 1. These are what is carried across maps, resumes and expedition floors.
    float currHpRatio = 1;
    float currEnergyRatio = 0;
    // The shares of maximum hit points sold to devils, one for each deal.
    List<float> lstReduceHpRatio;

    // The bonds that count in this battle.
    List<int> lstActiveHeroFetterId;
    // What the player picked in this battle; a resumed battle takes them again.
    List<Shared<SelectSkillInfo>> lstSelectedBattleSkill;

    bool isHeroDead = false;
    bool usingSuperSkill = false;
};

}  // namespace tarnwick
