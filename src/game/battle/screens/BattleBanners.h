#pragma once

#include "widgets/Container.h"
#include "widgets/Controller.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

enum class EnemyShowAlarm { NORMAL_ENEMY, BOSS, FINAL_BOSS, LAST_MAP_COUNT, LAST_WAVE_COUNT };

// The band that announces a map's enemies. Its pages are those of EnemyShowAlarm.
class UIEnemyShowAlarmFrame : public Container {
public:
    UI_COMPONENT(UIEnemyShowAlarmFrame, "Battle/EnemyShowAlarmFrame");

    Child<Controller> ctrlAlarm{this, "ctrlAlarm"};
    Child<TextField> txtAlarm{this, "txtAlarm"};
    Child<Transition> tShow{this, "tShow"};
};

// Praise for a boss, or for many kills with one super skill.
class UIBattleKillText : public Container {
public:
    UI_COMPONENT(UIBattleKillText, "Battle/BattleKillText");

    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtSubTitle{this, "txtSubTitle"};
    Child<Transition> tlShow{this, "tlShow"};
    Child<Transition> tlShowBoss{this, "tlShowBoss"};
};

// Names the skill that was just gained.
class UIGetNewSkillFrame : public Container {
public:
    UI_COMPONENT(UIGetNewSkillFrame, "Battle/GetNewSkillFrame");

    Child<TextField> txtSkillName{this, "txtSkillName"};
    Child<TextField> txtSkillDesc{this, "txtSkillDesc"};
};

}  // namespace tarnwick
