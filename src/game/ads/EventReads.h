#pragma once

#include <string>

#include "game/ads/EventParams.h"

// All that analytics events read from the game's models. A function without parameters is the value
// of one field, and one that takes the parameters is a group of fields. Any of them may throw.
namespace tarnwick::analytics {

// --- The player (EventReads.cpp) ---

int PlayerLevel();
int Energy();
int TalentLevel();
int UnlockedHeroes();
// The furthest section of the normal mode, and the maps passed in it.
int Chapter();
int Stage();
std::string EquipBrief();

int PurchaseCount();
float TotalPaid();
// The currency in which the store prices its goods.
std::string StoreCurrency();

// "charlevel", "chapter", "heroChapter".
void Standing(EventParams& params);
// Those three, then "stage" and "heroStage": what most events start with.
void Defaults(EventParams& params);
// "chapter", "heroChapter".
void Chapters(EventParams& params);
// "chapter", "stage", "enter", and the same for the hero mode.
void Progress(EventParams& params);
// "getcoin", "getgems".
void Balances(EventParams& params);

// "exp_stage", "number", "line", "type": where the expedition's team stands.
void ExpeditionGrid(EventParams& params);
// The same, but the first floor and zeros while the expedition has never been opened.
void ExpeditionGridIfOpened(EventParams& params);

// --- Battles (EventReadsBattle.cpp) ---

int BattlesEntered();
int EnterCount(int section);
bool InSectionBattle();

// Of the running battle.
int Section();
int SectionEnterCount();
int SectionWins();
int SectionEnergyCost();
int MapNumber();
float MapDuration();
bool IsBossMap();
int BossesPassed();

// Of its main hero.
int HeroId();
int HeroLevel();
int HeroRankUps();
int HeroSkillValue();
std::string SkillList();
// "hp", "attack", "skillAttack", "armor".
void HeroAttributes(EventParams& params);
// "talentLevel", "unit", "source", "petInfo1", "petInfo2": the team at the end of a battle.
void Team(EventParams& params);
// "petInfo1", "petInfo2", without the damage dealt.
void Pets(EventParams& params);

}  // namespace tarnwick::analytics
