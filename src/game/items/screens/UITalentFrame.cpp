/*
 * Runs the talent page: it fills the cards, keeps the upgrade button in step with coins, player
 * level and total talent level, and carries out a purchase. A purchase goes through
 * ProcessTalentUpgrade, SpinRoulette, StepRoulette, SettleRoulette and CompletePurchase, driven by
 * a tween and timers rather than by one call. The `_purchasing` flag spans that path: it keeps
 * touch off and holds back the guide and the button's looping animation. Model, coin and level
 * events lead to the refresh methods, which read the current state afresh.
 */
#include "game/items/screens/UITalentFrame.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/TalentDefine.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "game/items/screens/TalentUpgradeCompleteWindow.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/GetItemWayWindow.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// The pages of `ctrlCanUpgrade`.
enum class UpgradeState { READY, PLAYER_LEVEL_LOW, ALL_AT_MAX };

constexpr float GUIDE_DELAY = 0.01f;
// The highlight steps at this interval, speeds up, runs fast a while and slows down.
constexpr float STEP_START = 0.3f;
constexpr float STEP_FAST = 0.1f;
constexpr float STEP_END = 0.5f;
// With these values the interval falls from 0.3 to 0.1 in 1.5 seconds, stays there for 1 second
// and rises to 0.5 in the last 0.5, which makes 3 seconds in all.
constexpr float SPEED_UP_TIME = 1.5f;
constexpr float FAST_TIME = 1;
constexpr float SLOW_DOWN_TIME = 0.5f;
// After the last step: the drawn card lights, and then it is chosen.
constexpr float SETTLE_DELAY = 0.5f;
constexpr float CHOSEN_DELAY = 0.7f;
constexpr int GUIDE_PURCHASES = 2;
constexpr const char* COIN_ID = "200";

TalentModel& talents() { return *TalentModel::inst(); }

// The row of the next purchase, or none once every talent is at its top.
const TalentUpgradeData* NextPurchase() {
    const TalentModel& model = talents();
    if (model.talentTotalLv >= model.GetMaxTotalLv()) return nullptr;
    // Rows are addressed by the total level that the purchase leads to: at a total of 4 this is
    // row 5. The check above keeps the index from passing the top.
    return &model.lstTalentUpgradeData[model.talentTotalLv + 1];
}

}  // namespace

void UITalentFrame::OnConstructed() {
    _guideUpgradeTimes = 0;
    talents().bClickUpgrade = false;

    for (int index = 0; index < TALENT_COUNT; ++index) OnTalentInfoUpdate(index);
    RefreshUpgradeBtn();
    TimeManager::Add(GUIDE_DELAY, {this, &UITalentFrame::RefreshGuide}, 1);

    // A click that no card stops reaches the page and puts the tooltip away. OnGridClick stops the
    // event when it opens one, or the tooltip would vanish at once.
    onClick.Add(this, [this] { frmToolTip->SetVisible(false); });
    for (int index = 0; index < TALENT_COUNT; ++index) {
        frmTalentGrids[index]->onClick.Add(
            this, [this, index](UiEvent& event) { OnGridClick(index, event); });
    }
    btnUpgrade->onClick.Add(this, [this] {
        talents().bClickUpgrade = true;
        ProcessTalentUpgrade();
    });
    talents().AddListener(TalentEvent::TALENT_INFO_UPDATE, this, [this](int talentIndex) {
        OnTalentInfoUpdate(talentIndex);
        RefreshUpgradeBtn();
    });
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &UITalentFrame::RefreshGuide);
    EventCenter::AddListener(SelfEventType::UPDATECOIN, this,
                             [this](int, bool) { RefreshUpgradeBtn(); });
    Message::AddListener(MsgType::PLAYER_LEVEL_CHANGE, this, &UITalentFrame::RefreshUpgradeBtn);

    _selectingSound = AudioClip::Load(TalentDefine::TALENT_SELECTING_SOUND);
    _selectedSound = AudioClip::Load(TalentDefine::TALENT_SELECTED_SOUND);
}

void UITalentFrame::Dispose() {
    Tweens::Kill(this);
    // A purchase cut short must not leave the whole screen deaf to touch.
    if (_purchasing) UiRoot::inst()->SetTouchable(true);
    Container::Dispose();
}

// A negative index stands for all cards, and the method then calls itself with each valid one. An
// index past the last card is ignored.
void UITalentFrame::OnTalentInfoUpdate(int talentIndex) {
    if (talentIndex < 0) {
        for (int index = 0; index < TALENT_COUNT; ++index) OnTalentInfoUpdate(index);
        return;
    }
    if (talentIndex >= TALENT_COUNT) return;
    frmTalentGrids[talentIndex]->ShowLevel(talents().lstTalentInfo[talentIndex].talentLv);
}

// Tests in order: every talent at its top, player level too low, then ready. A lack of coins still
// counts as ready and only switches `ctrlCoinEnough`, so a click can go on to the offer of more
// coins.
void UITalentFrame::RefreshUpgradeBtn() {
    const TalentUpgradeData* next = NextPurchase();
    Transition& callToAction = *btnUpgrade->tUpgrade;
    if (!next) {
        ctrlCanUpgrade->SetSelectedIndex(UpgradeState::ALL_AT_MAX);
        return callToAction.Stop();
    }
    if (GameManager::inst()->GetPlayerLv() < next->playerLvLimit) {
        frmPlayerLv->txtPlayerLevel->SetText(std::to_string(next->playerLvLimit));
        ctrlCanUpgrade->SetSelectedIndex(UpgradeState::PLAYER_LEVEL_LOW);
        return callToAction.Stop();
    }
    ctrlCanUpgrade->SetSelectedIndex(UpgradeState::READY);
    txtCanUpgradeCount->SetText(GameText::CAN_UPGRADE_COUNT(TalentTool::GetCanUpgradeTimes(false)));
    btnUpgrade->txtCoin->SetText(GameTool::CountText(next->needCoin));
    btnUpgrade->ctrlCoinEnough->SetSelectedIndex(GameManager::inst()->GetCoin() >= next->needCoin);
    // The loop is not started over itself, nor during a purchase, when a coin or level event may
    // lead here. CompletePurchase refreshes again once the flag is down.
    if (!callToAction.playing() && !_purchasing) callToAction.Loop();
}

void UITalentFrame::RefreshGuide() {
    if (!_purchasing && GuideTool::IsCurrGuide(GuideKey::TALENT_UPGRADE)) {
        frmGuide->PointAt(btnUpgrade, frmGuide->tFingerAndLight);
    } else {
        frmGuide->Hide();
    }
}

void UITalentFrame::OnGridClick(int talentIndex, UiEvent& event) {
    const int level = talents().lstTalentInfo[talentIndex].talentLv;
    if (level == 0) return GameTool::ShowGameTip(GameText::NOT_UNLOCK());
    event.StopPropagation();
    const UITalentGrid& grid = *frmTalentGrids[talentIndex];
    const TalentData& talent = talents().lstTalentData[talentIndex];
    const Rect rect = grid.RectIn(this);
    GameTool::ShowToolTip(
        frmToolTip, {rect.x + rect.width / 2, rect.y}, grid.txtTalentName->text(),
        AttributeTool::GetAttributeDesc(talent.attributeType, talent.GetBonus(level), false));
}

// The price and the talent are fixed here; the coins go only once the highlight has settled.
void UITalentFrame::ProcessTalentUpgrade() {
    const TalentUpgradeData* next = NextPurchase();
    // The limits are tested here too, not left to the button's page. A call during a purchase also
    // returns, so the drawn talent cannot be replaced halfway.
    if (_purchasing || !next || GameManager::inst()->GetPlayerLv() < next->playerLvLimit) return;
    const int coins = GameManager::inst()->GetCoin();
    if (coins < next->needCoin) {
        // The gold offer has the first turn; the window of ways to get coins opens only when that
        // call returns false.
        if (!PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow()) {
            WindowManager::Open<GetItemWayWindow>(COIN_ID, next->needCoin, coins);
        }
        return;
    }
    _purchase = next;
    _drawnTalent = talents().RandomCanUpgradeTalent();
    SetPurchasing(true);
    SpinRoulette();
}

// Turning this on stops the button's loop and hides the guide. Turning it off does not bring them
// back; CompletePurchase does that through RefreshUpgradeBtn and AdvanceGuide.
void UITalentFrame::SetPurchasing(bool purchasing) {
    _purchasing = purchasing;
    btnUpgrade->SetEnabled(!purchasing);
    UiRoot::inst()->SetTouchable(!purchasing);
    if (purchasing) {
        btnUpgrade->tUpgrade->Stop();
        frmGuide->Hide();
    }
}

// The tween moves only `_stepInterval`, and each update lets StepRoulette decide by that value
// whether a step is due. Halfway through the speed-up, at 0.75 seconds, the interval is 0.2.
void UITalentFrame::SpinRoulette() {
    _stepInterval = STEP_START;
    _lastStepTime = Time::Now();
    _highlightedTalent = NO_TALENT;
    const auto interval = [this] { return _stepInterval; };
    const auto setInterval = [this](float value) { _stepInterval = value; };
    Tweens::Sequence(this)
        .Append(
            Tweens::To(this, interval, setInterval, STEP_FAST, SPEED_UP_TIME).SetEase(Ease::LINEAR))
        .AppendInterval(FAST_TIME)
        .Append(
            Tweens::To(this, interval, setInterval, STEP_END, SLOW_DOWN_TIME).SetEase(Ease::LINEAR))
        .OnUpdate([this] { StepRoulette(); })
        .OnComplete([this] { SettleRoulette(); });
}

void UITalentFrame::StepRoulette() {
    if (Time::Now() - _lastStepTime < _stepInterval) return;
    int next = NO_TALENT;
    // Draws again until the card differs from the lit one, so that each step visibly moves. The
    // loop needs at least two talents to end.
    do {
        next = Random::Range(0, TALENT_COUNT);
    } while (next == _highlightedTalent);
    Highlight(next);
    _lastStepTime = Time::Now();
}

void UITalentFrame::Highlight(int talentIndex) {
    // The old card goes dark before the new one lights. In this order the card ends up lit even
    // when both are the same, as can happen when the drawn talent was also the last step.
    if (_highlightedTalent != NO_TALENT) {
        frmTalentGrids[_highlightedTalent]->imgSelect->SetVisible(false);
    }
    _highlightedTalent = talentIndex;
    frmTalentGrids[talentIndex]->imgSelect->SetVisible(true);
    SoundTool::inst()->PlaySoundEffect(_selectingSound);
}

// The delays count from the last step, not from the end of the tween. If that step was 0.2 seconds
// ago, the drawn card lights in 0.3 seconds, and the sound and the card's animation follow in 0.5.
// A wait that is already over becomes 0.
void UITalentFrame::SettleRoulette() {
    const float sinceLastStep = Time::Now() - _lastStepTime;
    TimeManager::Add(std::max(0.f, SETTLE_DELAY - sinceLastStep),
                     {this, [this] { Highlight(_drawnTalent); }}, 1);
    TimeManager::Add(std::max(0.f, CHOSEN_DELAY - sinceLastStep),
                     {this, [this] { SoundTool::inst()->PlaySoundEffect(_selectedSound); }}, 1);
    frmTalentGrids[_drawnTalent]->tSelected->Play(1, std::max(0.f, CHOSEN_DELAY - sinceLastStep),
                                                  {this, &UITalentFrame::CompletePurchase});
}

void UITalentFrame::CompletePurchase() {
    frmTalentGrids[_drawnTalent]->imgSelect->SetVisible(false);
    _highlightedTalent = NO_TALENT;
    // Touch must be back before the result window opens, since a tap closes it. The flag must also
    // be down before AdvanceGuide, or RefreshGuide would hide the pointer.
    SetPurchasing(false);

    const TalentUpgradeData& purchase = *_purchase;
    const int oldLevel = talents().lstTalentInfo[_drawnTalent].talentLv;
    talents().UpgradeTalent(_drawnTalent);
    GameManager::inst()->ChangeCoin(-purchase.needCoin);
    const int newLevel = talents().lstTalentInfo[_drawnTalent].talentLv;
    WindowManager::Open<TalentUpgradeCompleteWindow>(_drawnTalent, oldLevel, newLevel);
    AdvanceGuide();

    AnalysticsUtil::CollectGameTalentUpgradeEvent(_drawnTalent, purchase.talentLv);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_GOLD, purchase.needCoin,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_TALENT_UPGRADE);
    // The total has already risen here, so 1 means that this was the first upgrade.
    if (talents().talentTotalLv == 1) AnalysticsUtil::CollectFirstTalentUpgrade();
    RefreshUpgradeBtn();
}

void UITalentFrame::AdvanceGuide() {
    if (!GuideTool::IsCurrGuide(GuideKey::TALENT_UPGRADE)) return RefreshGuide();
    // Counts from the construction of this page, and only purchases made while this guide is
    // current.
    ++_guideUpgradeTimes;
    if (_guideUpgradeTimes > GUIDE_PURCHASES || TalentTool::GetCanUpgradeTimes(true) < 1) {
        GuideTool::SetGuideComplete(GuideKey::TALENT_UPGRADE);
    } else {
        RefreshGuide();
    }
}

}  // namespace tarnwick
