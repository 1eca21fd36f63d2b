/*
 * Drives the angel, devil and forge windows that the team meets on the expedition map. The angel
 * and the devil draw their skill in InitModel, and InitView and the click handlers build on that
 * draw, so it has to come first. What the player takes goes into the shared ExpeditionModel:
 * skills into lstSelectedSkill, prices into lstReduceHpRatio, time into hasExpeditionBattleTime.
 * Answers end in MoveOn, except the forge's swap, which hands over to the skill selection window.
 */
#include "game/modes/screens/ExpeditionEventWindows.h"

#include "engine/tween/Tween.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/screens/CharacterParts.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionSkillDraw.h"
#include "game/modes/screens/ExpeditionSkillWindows.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr float ANGEL_SCALE = 100;
constexpr float DEVIL_SCALE = 80;
constexpr float BAR_GROWTH = 5;
constexpr float BAR_STEP_SECONDS = 0.5f;
constexpr float TIME_CARD_CLOSE_DELAY = 2;
// Shares of the leader's current maximum, not of its base value. At 1000 hit points an ordinary
// skill costs 200, and one that grants a revive costs 300.
constexpr float DEVIL_PRICE = 0.2f;
constexpr float DEVIL_REVIVE_PRICE = 0.3f;

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }
float TimeLimit() { return static_cast<float>(GameConfig::inst()->expeditionTimeLimit); }

// Advances the team before closing the window. Each call is one step on the map, so the angel and
// the devil guard it with _selected.
void MoveOn(WindowExtend& window) {
    expedition().GoToNextGrid();
    window.Close();
}

// One reviving effect among the skill's effects is enough to raise the devil's price.
bool GrantsRevive(const SkillData& skill) {
    return SkillModel::inst()->GetSkillEffectData(skill.effectId).Any([](const auto& effect) {
        return effect.skillEffectType == SkillEffectType::ADD_EXTRA_REVIVE_COUNT;
    });
}

}  // namespace

// The tweens of the time card call back into this window, so they are killed before the base class
// disposes of it.
void ExpeditionAngelWindow::Dispose() {
    Tweens::Kill(OwnerRef(this));
    WindowOf::Dispose();
}

void ExpeditionAngelWindow::InitModel() {
    _drawnSkill = ExpeditionSkillDraw::DrawEventSkill(expedition().lstPriorityAngelSkill,
                                                      expedition().lstAngelSkill);
}

void ExpeditionAngelWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    skin()->tlScaleIn->Play();
    ShowCharacter(*skin()->angelHolder, BattleDefine::ANGEL_PREFAB_PATH, ANGEL_SCALE);
    // With nothing left in its pools, the angel has only its time to give.
    skin()->frmSkill1->SetVisible(_drawnSkill != nullptr);
    if (_drawnSkill) {
        skin()->frmSkill1->ShowSkill(*_drawnSkill,
                                     expedition().GetSkillAcquireCount(_drawnSkill->skillId));
    }
    // The time card is drawn like a skill, so the skill table needs a row for its id. Its count is
    // passed as 0 and not looked up.
    skin()->frmSkill2->ShowSkill(Must(SkillModel::inst()->GetSkillData(TIME_CARD_SKILL_ID)), 0);
    skin()->frmBattleTime->SetUsedBattleTime(expedition().usedExpeditionBattleTime, TimeLimit());
    ShowBattleTime(expedition().hasExpeditionBattleTime);
}

void ExpeditionAngelWindow::InitControl() {
    // The number follows the order of the list: 1 is the drawn skill, 2 the time card. Each
    // handler captures its own copy, and OnCardClick chooses by it.
    int card = 1;
    for (UIPassiveSkillGrid* grid : {&*skin()->frmSkill1, &*skin()->frmSkill2}) {
        grid->onClick.Add(this, [this, card] { OnCardClick(card); });
        grid->UseToolTip(skin()->frmToolTip);
        ++card;
    }
}

void ExpeditionAngelWindow::ShowBattleTime(float hasBattleTime) {
    skin()->frmBattleTime->SetHasBattleTime(hasBattleTime, TimeLimit());
}

void ExpeditionAngelWindow::OnCardClick(int card) {
    // The first click on either card locks both, so a second click during the animations can't
    // take another gift or move the team twice.
    if (std::exchange(_selected, true)) return;
    UiSettings::inst()->PlayButtonSound();
    ExpeditionModel& model = expedition();
    // InitView hides this card when nothing was drawn, which is what allows _drawnSkill to be used
    // here without a check.
    if (card == 1) {
        model.lstSelectedSkill.Add(
            SelectSkillInfo::Create(_drawnSkill->skillId, SkillSource::BATTLE_ANGEL));
        skin()->frmSkill1->tlPressDown->Play({this, [this] { MoveOn(*this); }});
        return;
    }
    model.lstSelectedSkill.Add(
        SelectSkillInfo::Create(TIME_CARD_SKILL_ID, SkillSource::BATTLE_ANGEL));
    // The model gets the full time at once, and only the bar catches up: from 60 seconds held, it
    // runs from 60 to 80.
    const float before = model.hasExpeditionBattleTime;
    model.hasExpeditionBattleTime += TIME_CARD_SECONDS;
    // The bar swells fivefold about the end of the time now held, and shrinks back: for that
    // moment it runs past the window and off the screen's edges, at any place the window gives
    // it, and it is meant to.
    UIExpeditionBattleTimeFrame& bar = *skin()->frmBattleTime;
    // The pivot is the held time as a share of the limit. With 100 seconds of a limit of 400 it
    // lies at 0.25 of the bar's width.
    bar.SetPivot({model.hasExpeditionBattleTime / TimeLimit(), 0.5f});
    const Ref<UIExpeditionBattleTimeFrame> barRef = skin()->frmBattleTime;
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 1.f, BAR_GROWTH, BAR_STEP_SECONDS,
                              [barRef](float scale) { barRef->SetScale(Vec2(scale)); }))
        .Append(Tweens::Value(this, before, model.hasExpeditionBattleTime, BAR_STEP_SECONDS,
                              [this](float has) { ShowBattleTime(has); }))
        .Append(Tweens::Value(this, BAR_GROWTH, 1.f, BAR_STEP_SECONDS,
                              [barRef](float scale) { barRef->SetScale(Vec2(scale)); }))
        .SetUnscaled();
    // The three tween steps take 3 x 0.5 = 1.5 seconds, so this delay of 2 leaves the bar half a
    // second at its normal size.
    TimeManager::Add(TIME_CARD_CLOSE_DELAY, {this, [this] { MoveOn(*this); }}, false);
}

void ExpeditionDevilWindow::InitModel() {
    const ExpeditionModel& model = expedition();
    _skill = ExpeditionSkillDraw::DrawEventSkill(model.lstPriorityDevilSkill, model.lstDevilSkill);
    // The null test comes first, so GrantsRevive sees only a real skill. Without one the ratio is
    // the ordinary price, but InitView shows no offer.
    reduceHpRatio = _skill && GrantsRevive(*_skill) ? DEVIL_REVIVE_PRICE : DEVIL_PRICE;
    // A team that was confirmed empty has no leader to pay.
    if (model.lstHeroOrder.empty()) return;
    float hp = AttributeTool::GetBaseHp(*HeroModel::inst()->GetHeroInfo(model.lstHeroOrder.front()),
                                        false);
    // Earlier deals compound, each on what the last one left. From 1000, deals of 0.2 and 0.3
    // leave 1000 x 0.8 x 0.7 = 560, and a new price of 0.2 then takes 112.
    for (const float sold : model.lstReduceHpRatio) hp *= 1 - sold;
    maxHp = static_cast<int>(hp);
    lossMaxHp = static_cast<int>(hp * reduceHpRatio);
}

void ExpeditionDevilWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    skin()->tlScaleIn->Play();
    ShowCharacter(*skin()->devilHolder, BattleDefine::DEVIL_PREFAB_PATH, DEVIL_SCALE);
    // Page 1 shows the offer and page 0 the devil with nothing to sell.
    skin()->ctrlOffer->SetSelectedIndex(_skill != nullptr);
    if (!_skill) return;
    skin()->frmSkill->ShowSkill(*_skill, expedition().GetSkillAcquireCount(_skill->skillId));
    skin()->txtCurMaxHp->SetVar("maxhp", maxHp).SetVar("maxhp2", maxHp - lossMaxHp);
    skin()->txtLossMaxHp->SetText(GameText::BATTLE_DEVIL_LOSS_MAX_HP(lossMaxHp));
    skin()->txtLossHpRate->SetText(Format("-{0}%", static_cast<int>(reduceHpRatio * 100)));
    skin()->frmLossSkill->ShowName(GameText::BATTLE_DEVIL_LOSS_MAX_HP_SKILL());
    skin()->frmLossSkill->frmSkillIcon->imgIcon->SetUrl(
        Format(SkillDefine::SKILL_ICON_PATH, "devil_heart"));
}

void ExpeditionDevilWindow::InitControl() {
    skin()->frmSkill->UseToolTip(skin()->frmToolTip);
    skin()->btnOK->onClick.Add(this, &ExpeditionDevilWindow::OnOK);
    skin()->btnCancel->onClick.Add(this, &ExpeditionDevilWindow::Leave);
}

void ExpeditionDevilWindow::OnOK() {
    // The skill is tested before the flag is set. With no offer, OK then does nothing and leaves
    // _selected false, so Leave still works.
    if (!_skill || std::exchange(_selected, true)) return;
    ExpeditionModel& model = expedition();
    // Stored as a ratio and not as hit points, because InitModel multiplies these shares into the
    // maximum at the next devil.
    model.lstReduceHpRatio.Add(reduceHpRatio);
    model.lstSelectedSkill.Add(SelectSkillInfo::Create(_skill->skillId, SkillSource::BATTLE_DEVIL));
    MoveOn(*this);
}

// Refusing costs nothing, but the team still moves onto the grid.
void ExpeditionDevilWindow::Leave() {
    if (std::exchange(_selected, true)) return;
    MoveOn(*this);
}

void ExpeditionForgingWindow::InitControl() {
    // The forge gets only the skills taken as level-up picks. Those from the angel and the devil
    // carry other sources and can't be swapped.
    _forge.Init(*this, *skin(), expedition().lstSelectedSkill.Where([](const auto& take) {
        return take->skillSource == SkillSource::BATTLE_UPGRADE_SELECT_SKILL;
    }),
                {this, &ExpeditionForgingWindow::StartRepick});
    skin()->btnClose->onClick.Add(this, &ExpeditionForgingWindow::OnCloseBtnClick);
}

void ExpeditionForgingWindow::OnCloseBtnClick() { MoveOn(*this); }

// Charges the diamonds, then passes on the chosen skill while this window still holds it in
// _forge. There is no MoveOn here, so the swap itself doesn't advance the team.
void ExpeditionForgingWindow::StartRepick(int owedDiamonds) {
    GameManager::inst()->ChangeDiamond(-owedDiamonds);
    WindowManager::Open<ExpeditionSelectSkillWindow>(OpenSelectSkillSource::BATTLE_FORGING,
                                                     _forge.chosen());
    Close();
}

}  // namespace tarnwick
