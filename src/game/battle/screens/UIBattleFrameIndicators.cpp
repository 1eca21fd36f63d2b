/*
 * Keeps the battle's indicators in step with the model: the progress strip, the alarms, the
 * banners, the countdowns and the damage report. The free functions work out what to show from the
 * model, and the methods put it on the widgets. The countdowns and the report are worked out anew
 * on each update, so they hold no state of their own. The banners do: ShowInTurn raises a flag for
 * the one on show and stores a latecomer, and the end of each animation lowers the flag and calls
 * OnBannerGone to bring on what waits.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr int BOSS_WARNING_FLASHES = 4;
// The start of the kill banner's title's stamp, in both of the banner's transitions.
constexpr std::string_view KILL_TITLE_STAMP = "titleStamp";

BattleModel& battle() { return *BattleModel::inst(); }

// The order of the tests decides when several fit. A chief counts only on map 0, a known NPC goes
// before a boss, and a boss before the last place. A last map with an angel is therefore drawn as
// ANGEL, and LAST is left for a final map with none of these.
UIBattleProgressGrid::MapType MapTypeOf(int mapIndex) {
    using enum UIBattleProgressGrid::MapType;
    const BattleMapInfo& map = battle().lstBattleMapInfo[mapIndex];
    if (mapIndex == 0 && map.npcType == NpcType::CHIEF) return CHIEF;
    switch (map.npcType) {
        case NpcType::ANGEL: return ANGEL;
        case NpcType::DEVIL: return DEVIL;
        case NpcType::SURPRISE_CHEST_TRANSFER:
        case NpcType::SURPRISE_ENEMY_TRANSFER:
        case NpcType::BATTLE_FORGING: return SURPRISE;
        default: break;
    }
    if (map.isBossMap) return BOSS;
    return mapIndex == battle().lstBattleMapInfo.Count() - 1 ? LAST : PLAIN;
}

// What lies on a map and beyond it.
struct Remainder {
    int bossMaps = 0;
    int numberedMaps = 0;
    int waves = 0;
};

// The map itself is counted in: of five maps, index 3 adds up maps 3 and 4. The comparisons add 1
// or 0. Both lists are read with the same index, so they must run in parallel and the brief list
// must be at least as long.
Remainder RemainderFrom(int mapIndex) {
    Remainder left;
    for (int index = mapIndex; index < battle().lstBattleMapInfo.Count(); ++index) {
        left.bossMaps += battle().lstBattleMapInfo[index].isBossMap;
        left.numberedMaps += battle().lstMapBriefData[index].showMapNumber >= 1;
        left.waves += battle().lstMapBriefData[index].enemyWave;
    }
    return left;
}

// Maps without an enemy group, such as a room for rest, are passed over on the way back. With a
// boss on map 4 and no enemies on map 5, the answer for map 6 is true. Before the first fight it
// is false.
bool LastFightWasBoss(int mapIndex) {
    for (int index = mapIndex - 1; index >= 0; --index) {
        const BattleMapInfo& map = battle().lstBattleMapInfo[index];
        if (!map.lstEnemyGroupIndex.empty()) return map.isBossMap;
    }
    return false;
}

std::optional<EnemyShowAlarm> AlarmFor(int mapIndex, const Remainder& left) {
    using enum EnemyShowAlarm;
    const bool challenge = battle().sectionMode == SectionMode::CHALLENGE;
    // The remainder includes this map, so a count of 1 here means that no boss follows it. Outside
    // a section battle the alarm stays BOSS even then.
    if (battle().lstBattleMapInfo[mapIndex].isBossMap) {
        return battle().IsSectionBattle() && left.bossMaps == 1 ? FINAL_BOSS : BOSS;
    }
    // This map has no boss, so the one left lies ahead. The count is announced just once on the
    // way to it, on the first fight after the previous boss; a stretch with no boss fight before
    // it gets no count.
    if (left.bossMaps == 1 && LastFightWasBoss(mapIndex)) {
        return challenge ? LAST_WAVE_COUNT : LAST_MAP_COUNT;
    }
    if (challenge || battle().IsSurvival()) return NORMAL_ENEMY;
    return std::nullopt;
}

struct Praise {
    // Top and bottom.
    const char* colors;
    std::string title;
};

Praise PraiseFor(bool isBoss, int killCount) {
    if (isBoss) return {"#75FF9F,#FFD800", GameText::BATTLE_KILL_TEXT_TITLE_BOSS()};
    // Each count from 2 to 5 has its own title; every other count, such as 6 or 12, takes the
    // last.
    switch (killCount) {
        case 2: return {"#FFFF00,#FF6E02", GameText::BATTLE_KILL_TEXT_TITLE_KILL2()};
        case 3: return {"#FFFF00,#FF6E02", GameText::BATTLE_KILL_TEXT_TITLE_KILL3()};
        case 4: return {"#EFF100,#0EFE00", GameText::BATTLE_KILL_TEXT_TITLE_KILL4()};
        case 5: return {"#00FFF0,#00AEFF", GameText::BATTLE_KILL_TEXT_TITLE_KILL5()};
        default: return {"#0EF6F7,#E375FF", GameText::BATTLE_KILL_TEXT_TITLE_KILL6()};
    }
}

// For developers, and so not translated.
std::string DamageReport() {
    const BattleModel& model = battle();
    if (model.dpsStartTime == 0) return "累计伤害:0\n时间:0\nDPS:0";
    // An end time of 0 means that the clock is still running, so the span reaches up to now.
    const float time =
        (model.dpsEndTime != 0 ? model.dpsEndTime : Time::Now()) - model.dpsStartTime;
    // Nothing has elapsed yet, and the rate below would divide by 0.
    if (time == 0) return "时间:0\n累计伤害:0\nDPS:0";

    const auto damageLines = [time](float total, float onMap) {
        // The rate goes by the damage on the present map, not by the total: 900 on this map in 30
        // s gives 30, however much was dealt before.
        return Format("\n累计伤害:{0}\n当前屏伤害:{1}\nDPS:{2}", total, onMap, onMap / time);
    };
    std::string report =
        Format("时间:{0}", time) + damageLines(model.totalDamage, model.currMapDamage);
    for (int pet = 0; pet < model.lstBattlePetInfo.Count(); ++pet) {
        report += Format("\n宠物{0}", pet + 1) +
                  damageLines(model.lstPetTotalDamage[pet], model.lstPetCurrMapDamage[pet]);
    }
    return report;
}

}  // namespace

void UIBattleFrame::RefreshBattleCoin() {
    frmCoin->SetText(ToText(Math::RoundToInt(battle().getedCoin)));
}

void UIBattleFrame::RefreshActivityDifficulty() {
    if (!battle().IsSectionBattle()) return;
    const SectionGroup group = battle().sectionData().sectionGroup;
    if (!ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP.Contains(group)) return;
    imgDifficulty->SetVisible(true);
    ctrlDifficulty->SetSelectedIndex(
        ActivitySectionModel::inst()->GetActivitySectionInfo(group)->selectSectionIndex);
}

void UIBattleFrame::RefreshBattleProgress() {
    if (!battle().IsSectionBattle()) return;
    // During a surprise map the strip is left as it stands.
    if (battle().currMapSurpriseType != SurprisePlayType::NONE) return;
    lstBattleProgress->SetItemCount(battle().lstMapBriefData.Count());
    // The map just passed comes first and the current one second: on map 4 the list starts at item
    // 3. On map 0 there is none before it, so the index is held at 0.
    lstBattleProgress->ScrollToItem(std::max(0, battle().currMapIndex - 1), false,
                                    ScrollAlign::FIRST);
}

void UIBattleFrame::RenderBattleProgressListItem(int index, UIBattleProgressGrid& item) {
    using enum UIBattleProgressGrid::Passed;
    const int current = battle().currMapIndex;
    item.ctrlPassed->SetSelectedIndex(index < current ? BEHIND : index > current ? AHEAD : CURRENT);
    item.ctrlMapType->SetSelectedIndex(MapTypeOf(index));
    item.txtMap->SetText(ToText(battle().lstMapBriefData[index].showMapNumber));
}

void UIBattleFrame::InitBossHpFrame() {
    frmBossHp->Reset(battle().bossHp, battle().bossHpMax);
    ctrlShowBossHp->SetSelectedIndex(1);
}

void UIBattleFrame::ShowEnemyShowAlarm(int mapIndex, int enemyWaveIndex) {
    // Later waves of the same map pass in silence, so an alarm comes at most with wave index 0.
    if (enemyWaveIndex != 0) return;
    const Remainder left = RemainderFrom(mapIndex);
    const auto alarm = AlarmFor(mapIndex, left);
    if (!alarm) return;

    frmEnemyShowAlarm->ctrlAlarm->SetSelectedIndex(*alarm);
    // One text variable serves both counts: waves for LAST_WAVE_COUNT, numbered maps otherwise.
    // Maps with a number below 1 are left out of the latter, so a room without a number does not
    // lengthen the countdown to the boss.
    frmEnemyShowAlarm->txtAlarm->SetVar(
        "Count", alarm == EnemyShowAlarm::LAST_WAVE_COUNT ? left.waves : left.numberedMaps);
    if (battle().lstBattleMapInfo[mapIndex].isBossMap) {
        tBossShow->Play(BOSS_WARNING_FLASHES);
        BattleAssets::inst()->PlaySound(BattleDefine::BOSS_SHOW_ALARM_AUDIO_PATH);
    }
    frmEnemyShowAlarm->SetVisible(true);
    frmEnemyShowAlarm->tShow->Play({this, [this] { frmEnemyShowAlarm->SetVisible(false); }});
    BattleAssets::inst()->PlaySound(BattleDefine::ENEMY_SHOW_ALARM_AUDIO_PATH);
}

void UIBattleFrame::ShowBattleKillText(bool isBoss, int killCount) {
    const Praise praise = PraiseFor(isBoss, killCount);
    const std::string title = Format("[color={0}]{1}[/color]", praise.colors, praise.title);
    const std::string subtitle = isBoss ? GameText::BATTLE_KILL_TEXT_KILL_BOSS()
                                        : GameText::BATTLE_KILL_TEXT_KILL_MONSTER(killCount);
    // The texts are made beforehand and captured by value, because this may run long after the
    // call has returned. The transition of the other kind is stopped first, as a kill banner may
    // replace one that is still playing and both move the same title.
    ShowInTurn(true, [this, isBoss, title, subtitle] {
        frmKillText->txtTitle->SetText(title);
        FitKillTitleStamp();
        frmKillText->txtSubTitle->SetText(subtitle);
        (isBoss ? frmKillText->tlShow : frmKillText->tlShowBoss)->Stop();
        (isBoss ? frmKillText->tlShowBoss : frmKillText->tlShow)->Play({this, [this] {
                                                                            // The flag has to fall before OnBannerGone, which
                                                                            // brings on nothing while either banner counts as
                                                                            // shown.
                                                                            _killTextShown = false;
                                                                            OnBannerGone();
                                                                        }});
    });
}

// Only the other kind makes a banner wait. One of the same kind goes on at once over its
// predecessor: a praise for 3 kills takes over from the one for 2. If both come during a skill's
// line, the second replaces the first in the waiting place, and only the 3 is seen.
void UIBattleFrame::ShowInTurn(bool isKillText, std::function<void()> show) {
    const bool otherShown = isKillText ? _skillDescShown : _killTextShown;
    if (otherShown) {
        (isKillText ? _waitingKillText : _waitingSkillDesc) = std::move(show);
        return;
    }
    (isKillText ? _killTextShown : _skillDescShown) = true;
    show();
}

void UIBattleFrame::OnBannerGone() {
    // Whichever waited comes now; the other, if it waits too, comes after it.
    for (const bool isKillText : {true, false}) {
        std::function<void()>& waiting = isKillText ? _waitingKillText : _waitingSkillDesc;
        // The flags are read again on each round, so when the praise has just been brought on, the
        // skill's line stays stored until that one ends.
        if (!waiting || _killTextShown || _skillDescShown) continue;
        // The place is emptied before the banner is shown, so the same banner cannot be brought on
        // a second time.
        ShowInTurn(isKillText, std::exchange(waiting, nullptr));
    }
}

// The stamp brings the title in from far over its size. A word too long for that comes in from the
// widest that keeps it whole on the screen.
void UIBattleFrame::FitKillTitleStamp() {
    for (Transition* show : {&*frmKillText->tlShow, &*frmKillText->tlShowBoss}) {
        // The zoom is read once, before the first fitting, and used for both transitions. Each
        // later title is thus measured from the package's own size and not from what an earlier,
        // longer word was fitted to.
        if (!_killTitleStampZoom) _killTitleStampZoom = show->Value(KILL_TITLE_STAMP).x;
        FitStampOnScreen(*show, KILL_TITLE_STAMP, *frmKillText->txtTitle, *_killTitleStampZoom);
    }
}

void UIBattleFrame::UpdateCountDown() {
    // A surprise fight is asked about first, because it has its own clock, whatever mode the
    // section around it is in.
    if (battle().currMapSurpriseType == SurprisePlayType::SURPRISE_ENEMY) {
        UpdateSurpriseEnemyCountDown();
    } else if (battle().sectionMode == SectionMode::CHALLENGE) {
        UpdateEnemyWaveFrame();
    } else if (battle().IsSurvival()) {
        UpdateTimeLimitFrame();
    }
}

void UIBattleFrame::UpdateEnemyWaveFrame() {
    const SectionMapBriefData& map = battle().currMapBrief();
    // The index counts from 0: with 3 waves the clock shows during waves 0 and 1 and goes away on
    // the last. A map with a single wave never shows it.
    const bool waveToCome = map.enemyWave > 1 && battle().currEnemyWaveIndex < map.enemyWave - 1;
    frmCountDown->SetVisible(waveToCome);
    if (!waveToCome) return;

    const float waited = Time::Now() - battle().lastCreateEnemysTime;
    frmCountDown->ctrlText->SetSelectedIndex(UITimeLimitFrame::Text::NEXT_WAVE);
    // Rounding up keeps a started second on show: 5 s less 1.2 s reads 4. When the wave is up to a
    // second late, ceil(-0.3) is a negative zero, which adding 0 turns into a plain one.
    frmCountDown->txtWave->SetVar("CurrWave", battle().currEnemyWaveIndex + 1)
        .SetVar("TotalWave", map.enemyWave)
        .SetVar("CountDown", std::ceil(map.enemyWaveInterval - waited) + 0.f);  // no "-0"
}

void UIBattleFrame::UpdateTimeLimitFrame() {
    const float limit = BattleTool::GetCurrMapLimitTime();
    const bool fighting = !battle().currMapPassed && battle().currMapBrief().enemyWave > 0;
    // Off the fight the time left is 0, which makes ShowSecondsLeft hide the clock.
    const float left = fighting ? limit - (Time::Now() - battle().currMapStartTime) : 0;
    ShowSecondsLeft(UITimeLimitFrame::Text::SURVIVE, Math::CeilToInt(left));
    frmCountDown->txtWave->SetVar("LimitTime", limit);
}

void UIBattleFrame::UpdateSurpriseEnemyCountDown() {
    const float end = battle().currSurpriseMapStartTime + BattleDefine::SURPRISE_ENEMY_LIMIT_TIME;
    const float left = battle().currSurpriseMapPassed ? 0 : end - Time::Now();
    ShowSecondsLeft(UITimeLimitFrame::Text::SURPRISE_ENEMY, Math::CeilToInt(left));
}

void UIBattleFrame::ShowSecondsLeft(UITimeLimitFrame::Text text, int seconds) {
    // This clock is told before the early return, so it hears of 0 and less as well, while
    // frmCountDown is simply hidden. Callers round up, so 0.2 s still arrives here as 1.
    frmCountDown2->Show(seconds);
    frmCountDown->SetVisible(seconds > 0);
    if (seconds <= 0) return;
    frmCountDown->ctrlText->SetSelectedIndex(text);
    frmCountDown->txtWave->SetVar("CountDown", seconds);
}

void UIBattleFrame::UpdateExpeditionBattleTime() {
    // A chest room has no strip to look at.
    const bool fighting = battle().sectionMode != SectionMode::SURPRISE_CHEST &&
                          !battle().currMapPassed && battle().currMapBrief().enemyWave > 0;
    frmExpeditionBattleTime->SetVisible(fighting);
    if (fighting) {
        frmExpeditionBattleTime->SetUsedBattleTime(battle().usedExpeditionBattleTime,
                                                   GameConfig::inst()->expeditionTimeLimit);
    }
    // Once the fight is over this is false whatever the tool says, so the picture and its loop end
    // with it.
    const bool frenzied = fighting && BattleTool::IsEnemyFrenzied();
    imgEnemyFrenzied->SetVisible(frenzied);
    if (!frenzied) {
        tEnemyFrenzied->Stop();
    } else if (!tEnemyFrenzied->playing()) {
        tEnemyFrenzied->Loop();
    }
}

void UIBattleFrame::OnShowGetSkillDesc(int skillId) {
    const SkillData* skill = SkillModel::inst()->GetSkillData(skillId);
    // An id with no skill data is passed over without a banner.
    if (!skill) return;
    // The count and the description are taken now, not when the banner's turn comes, so a line
    // that had to wait still tells how things stood when the skill was won.
    const int held = battle().GetSkillAcquireCount(*battle().mainHeroInfo, skillId);
    const std::string name = skill->skillName_t();
    const std::string desc = SkillModel::inst()->GetSkillDesc(skillId, held);
    ShowInTurn(false, [this, name, desc] {
        frmNewSkillDesc->txtSkillName->SetText(name);
        frmNewSkillDesc->txtSkillDesc->SetText(desc);
        tlShowSkillDesc->Play({this, [this] {
                                   // As with the kill banner, the flag falls first so that a
                                   // waiting praise can follow.
                                   _skillDescShown = false;
                                   OnBannerGone();
                               }});
    });
}

void UIBattleFrame::UpdateDPS() { txtDPS->SetText(DamageReport()); }

}  // namespace tarnwick
