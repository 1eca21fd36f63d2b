/*
 * Builds the events of battles, skill choices and expeditions, each from a name and a list of
 * fields. A field is a key with a value, or a function such as CurrentMap that adds several keys
 * in its place, so events that share a group keep the same keys. Callers pass little; most values
 * come from SDKMgr's counters and the shared reads. The counters must therefore already describe
 * the moment being reported when a method is called. Keys are reused between events with different
 * contents, so a key has meaning only together with its event name.
 */
#include <cmath>
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/EventReads.h"
#include "game/ads/EventSending.h"
#include "game/ads/SDKMgr.h"
#include "game/core/GameManager.h"
#include "game/equipment/EquipModel.h"
#include "game/online/ThirdSDK.h"

namespace tarnwick {

using namespace analytics;

namespace {

// The instance is dereferenced unchecked, so SDKMgr must exist before an event that reads its
// counters. The const reference keeps these methods from changing what they report.
const SDKMgr& Counters() { return *SDKMgr::Instance(); }

// Here "stage" is the Progress counter and the map number goes out as "usage".
// CollectGameStageFirstPassEvent puts the map number under "stage" instead, so the two must not be
// compared by key.
void CurrentMap(EventParams& params) {
    Add(params,
        {{"stage", Counters().Progress}, {"usage", MapNumber}, {"grade", Counters().RealMapIndex}});
}

// Sends totals, unlike GAME_STAGE, whose "skillAttack" is SkillAttackTimes. Two keys are borrowed:
// "guess" carries HeroSkillValue and "boxId" the total damage of skill attacks.
void SuperSkillUse(EventParams& params) {
    Add(params, {{"skillAttack", Counters().TotalSkillAttackTimes},
                 {"guess", HeroSkillValue},
                 {"boxId", Counters().TotalSkillAttackDamages}});
}

void LifetimeTotals(EventParams& params) {
    const GameManager& game = *GameManager::inst();
    // The first video count is widened before the addition, so the sum is made in 64 bits:
    // 2,000,000,000 and 2,000,000,000 give 4,000,000,000, which a 32-bit int could not hold.
    Add(params, {{"powerCount", game.totalUsePower()},
                 {"time", game.totalBattleTime()},
                 {"recharge", TotalPaid},
                 {"videos", int64_t{game.totalFreeVideos()} + game.totalVideos()}});
}

// The casts make both averages go out as float, whatever number type the model returns.
void WornEquipment(EventParams& params) {
    const EquipModel& equips = *EquipModel::inst();
    Add(params, {{"equipnum", equips.GetEquipSlotCount()},
                 {"equipquality", static_cast<float>(equips.GetEquippedEquipAverageQuality())},
                 {"equiplevel", static_cast<float>(equips.GetEquippedEquipAverageLevel())}});
}

// Gives the three kinds of choice the same keys, so only the event name tells them apart. "time"
// is how often the section was entered, not a clock reading.
void SendSkillChoice(const std::string& name, int skillId) {
    Send(name, {{"skillId", skillId}, {"level", Section}, {"time", SectionEnterCount}});
}

void ExpeditionEntrant(EventParams& params) {
    Add(params, {{"lv", PlayerLevel}, Chapters, {"num", UnlockedHeroes}});
}

// Rounded to three decimals, then scaled as a float and cut: recorded values were made this way.
int PerMille(float ratio) {
    // The product is taken in double and rounded to a whole number, a tie going to the even one in
    // the default rounding mode. 0.2496 gives 249.6, then 250, then 0.25, and ends as 250, where a
    // plain cut would give 249.
    const auto rounded = static_cast<float>(std::nearbyint(double{ratio} * 1000) / 1000);
    // The cut can lose one: 0.251 has no exact float, its product lands just under 251, and 250 is
    // sent. Rounding here instead would break the match with recorded values.
    return static_cast<int>(rounded * 1000);
}

}  // namespace

// "time" is the number of battles entered and "num" the entries into this section. BATTLE_START
// sends the section entries as "time".
void AnalysticsUtil::CollectGameStartEvent(bool bContinue) {
    Queue("GAME_START", {Standing,
                         {"time", BattlesEntered},
                         {"level", Section},
                         {"num", SectionEnterCount},
                         {"openType", bContinue},
                         {"heroId", HeroId},
                         {"heroLv", HeroLevel},
                         {"powerCount", SectionEnergyCost}});
}

void AnalysticsUtil::CollectBattleStartEvent(bool bContinue) {
    Queue(
        "BATTLE_START",
        {{"time", SectionEnterCount}, {"level", Section}, {"openType", bContinue}, HeroAttributes});
}

void AnalysticsUtil::CollectGameStageEnterEvent() {
    Queue("GAME_ENTER", {{"level", Section}, {"num", SectionEnterCount}, CurrentMap});
}

void AnalysticsUtil::CollectGameStageEvent() {
    const SDKMgr& map = Counters();
    // These are the counters of one map, while GAME_END sends totals. Both kinds of monster attack
    // are added together, so 3 and 2 are reported as 5 and cannot be told apart later.
    Queue("GAME_STAGE", {{"level", Section},
                         {"num", SectionEnterCount},
                         CurrentMap,
                         {"hp", map.ReduceHp},
                         {"killed", map.killedTimes},
                         {"duration", MapDuration},
                         {"monsterAttack", map.MonsterAttackTimes + map.MonsterRangeAttackTimes},
                         {"obstacleAttack", map.ObstacleAttackTimes},
                         {"skillAttack", map.SkillAttackTimes},
                         {"roll", map.RollCountCurStage}});
}

void AnalysticsUtil::CollectGameStageFirstPassEvent() {
    // The section's entry count goes out as "enter" here, though GAME_ENTER and GAME_STAGE call it
    // "num".
    Queue("GAME_STAGE_FIRSTPASS", {{"level", Section},
                                   {"enter", SectionEnterCount},
                                   {"stage", MapNumber},
                                   {"charlevel", PlayerLevel},
                                   LifetimeTotals,
                                   WornEquipment,
                                   {"heroNum", UnlockedHeroes},
                                   {"heroLv", HeroLevel},
                                   {"heroRank", HeroRankUps},
                                   {"talentLevel", TalentLevel},
                                   HeroAttributes,
                                   Pets});
}

// Only the duration and the continue flag come from the caller. The cause and the kill total are
// taken from SDKMgr, so both must be final before this call and not yet reset for the next battle.
void AnalysticsUtil::CollectGameEndEvent(bool bContinue, float duration) {
    Queue("GAME_END", {Standing,
                       {"level", Section},
                       CurrentMap,
                       {"num", SectionEnterCount},
                       {"openType", bContinue},
                       {"killed", Counters().TotalKilledTimes},
                       {"duration", duration},
                       {"cause", Counters().Cause},
                       SuperSkillUse,
                       {"use", SectionWins},
                       {"id", SkillList},
                       Team});
}

void AnalysticsUtil::CollectFacebookPassSectionEvent(int section) {
    // This event goes straight to ThirdSDK instead of through Send or Queue, so it checks
    // readiness itself. Sections below 1 are ignored; section 3 is sent as "fb_pass_cpt3", with
    // the number in the name and no parameters.
    if (section < 1 || !IsReady()) return;
    const std::string name = Format("fb_pass_cpt{0}", section);
    Guard(name, [&] { ThirdSDK::SendFacebookAnalyticsEvent(name, {}); });
}

void AnalysticsUtil::CollectBattleEndEvent(bool bContinue) {
    // "isRevive" carries the same counter that GAME_END sends as "killed", so it is a number and
    // not a flag. "stage" and "usage" match CurrentMap, but without its "grade".
    Queue("BATTLE_END", {{"time", SectionEnterCount},
                         {"level", Section},
                         {"openType", bContinue},
                         {"cause", Counters().Cause},
                         {"stage", Counters().Progress},
                         {"usage", MapNumber},
                         {"isRevive", Counters().TotalKilledTimes},
                         {"isBoss", IsBossMap},
                         {"bossPass", BossesPassed}});
}

void AnalysticsUtil::CollectPlayerChapterUpdate() { Send("CHAR_CHAPTER", {Defaults}); }

void AnalysticsUtil::CollectSweepMapEvent(int sectionId, int sweepCountToday) {
    // The level comes from the caller rather than from Section, which the battle events use.
    Send("SWEEP_MAP", {Defaults, {"level", sectionId}, {"num", sweepCountToday}});
}

void AnalysticsUtil::CollectSkillListEvent(int skill1Id, int skill2Id, int skill3Id) {
    Send("SKILL_SHOW", {{"level", Section},
                        {"skill1Id", skill1Id},
                        {"skill2Id", skill2Id},
                        {"skill3Id", skill3Id}});
}

void AnalysticsUtil::CollectAngelSkillListEvent(int skill1Id, int skill2Id) {
    Send("SKILL_SHOW_ANGLE", {{"level", Section}, {"skill1Id", skill1Id}, {"skill2Id", skill2Id}});
}

void AnalysticsUtil::CollectDevilSkillListEvent(int skillId) {
    Send("SKILL_SHOW_DEVIL", {{"level", Section}, {"skillId", skillId}});
}

void AnalysticsUtil::CollectSelectSkillEvent(int skillId) {
    SendSkillChoice("SELECT_SKILL", skillId);
}

void AnalysticsUtil::CollectSelectAngleSkillEvent(int skillId) {
    SendSkillChoice("SELECT_SKILL_ANGLE", skillId);
}

void AnalysticsUtil::CollectSelectDevilSkillEvent(int skillId) {
    SendSkillChoice("SELECT_SKILL_DEVIL", skillId);
}

void AnalysticsUtil::CollectUIShowBossWheelEvent(bool bAdAvailable) {
    Send("UI_SHOW_BOSS_WHEEL", {{"usage", bAdAvailable}});
}

void AnalysticsUtil::CollectUIShowReviveEvent(bool bAdAvailable) {
    Send("UI_SHOW_REVIVE", {{"usage", bAdAvailable}});
}

void AnalysticsUtil::CollectUIShowMysteryManAddHpEvent(bool bAdAvailable) {
    Send("UI_SHOW_BATTLE_MYSTERY_MAN", {{"usage", bAdAvailable}});
}

void AnalysticsUtil::CollectAcceptBattleMysteryManEvent(float hpRatio, EventCode useType) {
    // The ratio is sent in thousandths, so half of the health arrives as 500.
    Send("ACCEPT_MYSTERY_MAN", {Defaults, {"hp", PerMille(hpRatio)}, {"type", useType.value}});
}

void AnalysticsUtil::CollectUIShowBattleLuckyStarEvent(bool buyToken, bool bAdAvailable) {
    Send("UI_SHOW_BATTLE_LUCKY_STAR", {{"openType", buyToken}, {"usage", bAdAvailable}});
}

void AnalysticsUtil::CollectAcceptBattleLuckyStarEvent(bool buyToken) {
    Send("ACCEPT_LUCKY_STAR", {Defaults, {"openType", buyToken}});
}

void AnalysticsUtil::CollectEnterExpeditionEvent() {
    Send("ENTER_EXPEDITION_PAGE", {ExpeditionEntrant});
}

void AnalysticsUtil::CollectGoToExpeditionFloorEvent(int floorIndex) {
    // Floors are indexed from 0 but reported from 1, so index 0 is sent as 1. The other events
    // with "exp_stage" shift it in the same way and must stay in step.
    Send("EXPEDITION_FLOOR_START", {{"exp_stage", floorIndex + 1}, ExpeditionEntrant});
}

void AnalysticsUtil::CollectExpeditionFloorPassEvent(int floorIndex) {
    Send("EXPEDITION_FLOOR_CLEAR", {{"exp_stage", floorIndex + 1}, ExpeditionEntrant});
}

void AnalysticsUtil::CollectGoToExpeditionGridEvent() {
    Send("PLAY_EXPEDITION", {Defaults, ExpeditionGrid});
}

void AnalysticsUtil::CollectExpeditionUseHornEvent() {
    Send("EXPEDITION_USE_HORN", {Defaults, ExpeditionGrid});
}

void AnalysticsUtil::CollectExpeditionGameEnd(float duration) {
    // As in GAME_END, the cause is whatever SDKMgr holds now, so it has to be set before this
    // call.
    Send("EXPEDITION_GAME_END",
         {Defaults, ExpeditionGrid, {"cause", Counters().Cause}, {"duration", duration}});
}

void AnalysticsUtil::CollectExpedition2GameStart(int floorIndex, int enterCount) {
    Send("EXP2_GAME_START", {Defaults, {"exp_stage", floorIndex + 1}, {"enter", enterCount}});
}

void AnalysticsUtil::CollectExpedition2GameEnd(int floorIndex, int enterCount, float duration) {
    // Floor and entry count come from the caller, as in EXP2_GAME_START, so the same pair must be
    // passed to both for a start and its end to be matched.
    Send("EXP2_GAME_END", {Defaults,
                           {"exp_stage", floorIndex + 1},
                           {"enter", enterCount},
                           {"duration", duration},
                           {"cause", Counters().Cause},
                           SuperSkillUse,
                           Team});
}

}  // namespace tarnwick
