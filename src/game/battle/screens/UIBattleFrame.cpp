/*
 * Fills the battle screen from BattleModel when it is built, then keeps it in step in two ways.
 * Messages redraw what has changed, such as the coins, the progress strip or the buttons, while
 * OnFrameUpdate moves what runs with time: the boss's bar, the energy gauges and the countdowns.
 * InitView comes before InitControl, so the widgets already show the model's state when the
 * listeners and the frame update are added. The hero's death and revival also freeze and release
 * the filling of the level bar.
 */
#include "game/battle/screens/UIBattleFrame.h"

#include "engine/core/Time.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/BattlePauseWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/core/PlatformTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameConfig.h"
#include "game/modes/ExpeditionModel.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiEvent.h"
#include "widgets/UiRoot.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

constexpr float NOTCH_HEIGHT = 90;
// Shorter than any frame.
constexpr float UPDATE_INTERVAL = 0.01f;

}  // namespace

void UIBattleFrame::OnConstructed() {
    InitView();
    InitControl();
}

void UIBattleFrame::InitView() {
    const BattleModel& battle = *BattleModel::inst();
    imgBang->SetHeight(PlatformTool::hasBangs ? NOTCH_HEIGHT : 0);

    // The tutorial is left without the strip and the level bar even when it is a section battle,
    // and without the pause button in any case.
    const bool hasStrip = battle.IsSectionBattle() && !battle.IsTutorial();
    btnPause->SetVisible(!battle.IsTutorial());
    lstBattleProgress->SetVisible(hasStrip);
    frmBattleLevel->SetVisible(hasStrip);
    frmCoin->SetVisible(hasStrip || battle.battleType == BattleType::EXPEDITION2_BATTLE);
    frmBossHp->txtHp->SetVisible(false);
    txtDPS->SetVisible(!battle.gmHideDPS);
    // The names over the loot keep out from under the strip and the clocks.
    WorldPanel::KeepApartUnder(grpTopRows);

    if (battle.battleType == BattleType::EXPEDITION_BATTLE) {
        frmExpeditionBattleTime->SetHasBattleTime(ExpeditionModel::inst()->hasExpeditionBattleTime,
                                                  GameConfig::inst()->expeditionTimeLimit);
    }
    // The renderer has to be in place before RefreshBattleProgress sets the item count, since the
    // list draws its items through it.
    lstBattleProgress->SetItemRenderer(this, &UIBattleFrame::RenderBattleProgressListItem);
    RefreshBattleProgress();
    RefreshActivityDifficulty();
    RefreshBattleCoin();
    InitBattleLvAndEx();
    InitSuperSkillBtns();
}

void UIBattleFrame::InitControl() {
    TimeManager::Add(UPDATE_INTERVAL, {this, &UIBattleFrame::OnFrameUpdate}, true);

    onTouchBegin.Add(this, &UIBattleFrame::OnFrameTouchBegin);
    onTouchMove.Add(this, &UIBattleFrame::OnFrameTouchMove);
    onTouchEnd.Add(this, &UIBattleFrame::OnFrameTouchEnd);
    // The frame listens for touches over its whole area. Without this stop, a press on the pause
    // button would bubble up to OnFrameTouchBegin and count as the start of a walk or a roll.
    btnPause->onTouchBegin.Add(this, [](UiEvent& event) { event.StopPropagation(); });
    btnPause->onClick.Add(this, &UIBattleFrame::OnPauseBtnClick);
    btnSuperSkill->onClick.Add(this, &UIBattleFrame::OnSuperSkillBtnClick);
    lstAssistantHeroSuperSkillBtn->onClickItem.Add(
        this, &UIBattleFrame::OnAssistantHeroSuperSkillBtnListClickItem);

    EventCenter::AddListener(SelfEventType::UPDATECOINCOUNT, this,
                             &UIBattleFrame::RefreshBattleCoin);
    EventCenter::AddListener(SelfEventType::SHAKE2, this, [this] { tHit->Play(); });
    BattleModel::inst()->AddListener(BattleEvent::BATTLE_GUIDE_STEP_CHANGE, this,
                                     &UIBattleFrame::OnBattleGuideStepChange);

    const auto on = [this](MsgType type, auto handler) {
        Message::AddListener(type, this, handler);
    };
    on(MsgType::HAND_DIRECTION_CHANGE, &UIBattleFrame::RefreshHandDirection);
    on(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE,
       &UIBattleFrame::RefreshAssistantHeroSuperSkillBtnList);
    // Gained experience is shown by a routine and not a plain handler, because the filling must
    // wait over several frames. Each message starts a routine of its own.
    on(MsgType::ADD_BATTLE_EXPERIENCE,
       [this] { Routines::Start(this, WaitAddBattleExperience()); });
    on(MsgType::ENTER_MAP, &UIBattleFrame::RefreshBattleProgress);
    // Page 0 puts the boss's bar away, which also ends the draining in OnFrameUpdate.
    // InitBossHpFrame brings page 1 back.
    on(MsgType::PASS_MAP, [this] { ctrlShowBossHp->SetSelectedIndex(0); });
    on(MsgType::ADD_ENERGY, &UIBattleFrame::OnAddEnergy);
    on(MsgType::SHOW_GET_SKILL_DESC, &UIBattleFrame::OnShowGetSkillDesc);
    on(MsgType::HERO_DIE, &UIBattleFrame::OnHeroDie);
    on(MsgType::HERO_REVIVE, &UIBattleFrame::OnHeroRevive);
    on(MsgType::ENTER_SURPRISE_PLAY, &UIBattleFrame::RefreshSuperSkillBtnVisible);
    on(MsgType::LEAVE_SURPRISE_PLAY, &UIBattleFrame::RefreshSuperSkillBtnVisible);
    on(MsgType::GM_CHANGE_SUPER_SKILL_BTN_VISIBLE, &UIBattleFrame::RefreshSuperSkillBtnVisible);
    on(MsgType::GM_CHANGE_DPS_VISIBLE,
       [this] { txtDPS->SetVisible(!BattleModel::inst()->gmHideDPS); });
}

// This runs on while game time stands still, but all that it moves goes by game time.
void UIBattleFrame::OnFrameUpdate() {
    const BattleModel& battle = *BattleModel::inst();
    UpdatePlayerIdleRunBlendValue();
    if (ctrlShowBossHp->selectedIndex() == 1) {
        frmBossHp->Drain(battle.bossHp, battle.bossHpMax, Time::Delta());
    }
    UpdateSuperSkillEnergy();
    if (battle.battleType == BattleType::EXPEDITION_BATTLE) UpdateExpeditionBattleTime();
    UpdateCountDown();
    // The report is built anew as text on each update, so it is skipped while the line is hidden.
    if (txtDPS->visible()) UpdateDPS();
    // The line of a skill just won waits unseen under a window that holds the battle, such as the
    // next pick that comes up as a wheel closes; its clock is the battle's, which stands still
    // with it. Under a window the battle runs beneath, it plays on and is seen.
    frmNewSkillDesc->SetVisible(!UiRoot::inst()->hasModalWindow());
}

// Static, so that a caller needs no frame at hand. With no manager, no frame, or the rows not
// shown on the stage, nothing is covered and the answer is 0.
float UIBattleFrame::TopRowsBottom() {
    const Ref<BattleManager> manager = BattleManager::inst();
    if (!manager || !manager->frmBattle()) return 0;
    const Container& rows = *manager->frmBattle()->grpTopRows;
    return rows.IsShownOnStage() ? rows.RectOnStage().bottom() : 0;
}

void UIBattleFrame::OnPauseBtnClick() {
    // A window that is already holding the screen keeps the pause window from opening on top of
    // it.
    if (!UiRoot::inst()->hasModalWindow()) WindowManager::Open<BattlePauseWindow>();
}

void UIBattleFrame::OnHeroDie() {
    // A time scale of 0 holds the bar where it is without ending the sequence.
    // WaitAddBattleExperience, if it is waiting for that filling to end, so goes on waiting, and
    // no skill picks are offered until OnHeroRevive lets the bar run on.
    _sequenceAddBattleExperience.SetTimeScale(0);
    RefreshSuperSkillBtnVisible();
}

void UIBattleFrame::OnHeroRevive() {
    _sequenceAddBattleExperience.SetTimeScale(1);
    // On an expedition another hero may have taken the fallen one's place.
    btnSuperSkill->ctrlSuperSkill->SetSelectedIndex(
        BattleModel::inst()->mainHeroInfo->superSkillId);
    RefreshSuperSkillBtnVisible();
}

}  // namespace tarnwick
