/*
 * Runs the super roulette window from entry to disposal: the spin, the optional 2X or 4X
 * follow-up, the high-or-low guess, the payout and the upgrade of the slots won. Control moves as
 * a chain of timers and closing callbacks, each step scheduling the next, and the spin and close
 * buttons stay hidden until the chain ends in UpgradeEffect. The result is drawn before the light
 * moves, so the animation merely travels to it. _rollRate, _curDropSlot and _prevDropSlot hold
 * that result, and PaidSlots turns them into the winning slots for effects, payout and upgrade
 * alike. Prizes are granted only in GiveRollItem, before the slots change.
 */
#include "game/bar/roulette/SuperRouletteWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "engine/scene/Scenes.h"
#include "game/ads/AdSceneName.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarTool.h"
#include "game/bar/RouletteDefine.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/RouletteTool.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/screens/ResultTool.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/store/StoreVideo.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace RouletteDefine;

constexpr int SLOTS = ROLL_MAX_SLOT;
constexpr float MUSIC_VOLUME = 0.4f;
constexpr const char* SHOW_SOUND = "Sound/Common/ShowWindow";
constexpr const char* WIN_SOUND = "Sound/Roulette/转盘-奖励";
constexpr const char* FIREWORKS_SOUND = "Sound/Result/Fireworks";
constexpr const char* ROTATE_EFFECT = "Perfabs/Wyv_zpgy";
constexpr float SLOT_EFFECT_SCALE = 80, HERO_EFFECT_SCALE = 90, GLOW_SCALE = 264, BURST_SCALE = 80,
                UPGRADE_BURST_SCALE = 100;
constexpr float TICK_REPEAT = 0.1f;
// Compared with <= against a draw from 0 to 99, so 20 of the 100 values pass.
constexpr int LUCKY_NUMBER_LIMIT = 19;
// The two turns mirror each other about the vertical axis, so that the effects on the left and
// right edges face opposite ways.
constexpr Vec3 LEFT_EFFECT_TURN{-60, 90, 0};
constexpr Vec3 RIGHT_EFFECT_TURN{-60, -90, 0};

// Files are numbered from 01: index 4 gives the file ending in 05, and every index above 6 shares
// the one ending in 08.
std::string TickSound(int i) { return Format("Sound/Roulette/转盘0{0}", i <= 6 ? i + 1 : 8); }

void PlayTick(int i) { SoundTool::inst()->PlaySoundEffect(TickSound(i)); }

RouletteModel& model() { return *RouletteModel::inst(); }

StoreVideo SpinVideo() { return StoreVideo(AdSceneName::SCN_VIDEO_SUPERROULETTE_ROLL); }

}  // namespace

// Moves a drawn slot forward until it may be paid at the given rate. A multiplier slot holds no
// prize of its own, so a follow-up must not stop there. prevDropSlot matters at the 2X rate alone;
// -1 means there is no earlier slot to avoid.
int SuperRouletteWindow::FixRandDropSoltByRate(int slot, int rate, int prevDropSlot) {
    if (rate == SUPER_ROLL_2X_RATE) {
        // Until it is neither multiplier slot nor the first pass's. One step alone could land on
        // the first pass's slot (from 10 onto 11), and the spin would pay that slot twice.
        while (slot == SUPER_ROLL_4X_SLOT || slot == SUPER_ROLL_2X_SLOT || slot == prevDropSlot)
            slot = (slot + 1) % SLOTS;
        return slot;
    }
    if (slot == SUPER_ROLL_4X_SLOT || slot == SUPER_ROLL_2X_SLOT) ++slot;
    // The four lights share one remainder, so shifting the first shifts them all off the column
    // that holds remainder 2. With a spacing of 4, a drawn 6 leaves 2 and becomes 7. This test
    // comes after the step above because that step may change the remainder.
    if (rate == SUPER_ROLL_4X_RATE && slot % SUPER_ROLL_4X_AWARD_DIFF_SLOT == 2) ++slot;
    // A step past the last slot wraps round to slot 0.
    return slot % SLOTS;
}

// Gives the slots a finished spin pays, and never an empty list. The order matters, since callers
// use the position in the list to pick an effect holder. At the 2X rate both passes must be over:
// during the first one prevDropSlot is still -1 and no index into the board.
List<int> SuperRouletteWindow::PaidSlots(int rate, int curDropSlot, int prevDropSlot) {
    if (rate == SUPER_ROLL_2X_RATE) return {prevDropSlot, curDropSlot};
    if (rate != SUPER_ROLL_4X_RATE) return {curDropSlot};
    List<int> slots;
    for (int k = 0; k < SUPER_ROLL_4X_RATE; ++k)
        slots.Add((curDropSlot + SUPER_ROLL_4X_AWARD_DIFF_SLOT * k) % SLOTS);
    return slots;
}

// One-shot timer owned by the window; nearly all the pauses between the steps of a spin go through
// here.
void SuperRouletteWindow::Later(float seconds, std::function<void()> action) {
    TimeManager::Add(seconds, {this, std::move(action)}, false);
}

// Prepares the model for one visit. The counters and the drop list with Temp in their names cover
// this visit alone, so they are cleared on entry and read again on close.
void SuperRouletteWindow::InitModel() {
    RouletteModel& roulette = model();
    roulette.InitSuperRouletteSlot(RouletteType::SUPER);
    // The day's ad spins and entries come back here, before this visit is counted.
    roulette.UpdateSuperRouletteOpenTime();
    roulette.superRouletteTodayEnter = roulette.superRouletteTodayEnter + 1;
    roulette.superTempGuessCnt = 0;
    roulette.ResetSupeTempRouletteUseCnt();
    roulette.ResetSuperLuckValue();
    roulette.ResetSuperTempDropList();
    // Taken before any spin can be paid for, as the opening balance that Dispose reports.
    _startDiamond = GameManager::inst()->GetDiamond();
}

void SuperRouletteWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(SHOW_SOUND);
    for (int slot = 0; slot < SLOTS; ++slot) RefreshSlot(slot);
    HideGuessElements();
    ResetGuessButtons();
    skin()->guessNumber->lblNumber1->SetText("0");
    skin()->guessNumber->lblNumber2->SetText("0");
    skin()->btnClose->SetVisible(true);
    skin()->btnSpin->SetVisible(true);
    RefreshAdBtn();
    skin()->btnAdSpin->ctrlRemoveAd->SetSelectedIndex(SpinVideo().IsSkipped() ? 1 : 0);
    RefreshSpinBtn();
    RefreshHero();
    RefreshGuide();
}

void SuperRouletteWindow::InitControl() {
    UISuperRouletteFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &SuperRouletteWindow::OnCloseBtnClick);
    // The list is read at the moment of the click, so the package shows what has been won up to
    // then.
    frame.btnPackage->onClick.Add(
        this, [] { WindowManager::Open<SuperRouletteItemPackageWindow>(model().lstTempDropInfo); });
    frame.btnSpin->onClick.Add(this, &SuperRouletteWindow::OnSpin);
    frame.btnAdSpin->onClick.Add(this, &SuperRouletteWindow::OnAdSpin);
    frame.btnGuessMin->onClick.Add(this, [this] { Guess(false); });
    frame.btnGuessMax->onClick.Add(this, [this] { Guess(true); });
    frame.btnGetItem->onClick.Add(this, &SuperRouletteWindow::Take);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    [this] { RefreshGuide(); });
    // The answer to the question that OnCloseBtnClick asks after a spin; a refusal leaves the
    // window as it is.
    Message::AddListener(MsgType::SUPER_ROULETTE_CONFIRM_CLOSE, this, [this](bool close) {
        if (close) Close();
    });
    // Membership can change while the window is open, and with it whether the video is skipped, so
    // the button's look is worked out again.
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this, [this] {
        skin()->btnAdSpin->ctrlRemoveAd->SetSelectedIndex(SpinVideo().IsSkipped() ? 1 : 0);
    });
    SoundTool::inst()->PlayBGM(BGM_PATH, MUSIC_VOLUME, true);
    // Sent with false while this window plays its own music; Dispose sends true when it hands the
    // music back outside the bar.
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
    AnalysticsUtil::CollectGameOpenSuperRollEvent(model().superTotalRouletteUseCnt());
}

// Draws one slot from the model. It runs for the whole board on opening and again for each paid
// slot after an upgrade, so it has to work on a slot that is already drawn.
void SuperRouletteWindow::RefreshSlot(int slot) {
    UIRouletteRewardCom& com = *skin()->frmReward->reward[slot];
    const ItemModel& items = *ItemModel::inst();
    if (slot == SUPER_ROLL_4X_SLOT || slot == SUPER_ROLL_2X_SLOT) {
        com.itemBg->SetUrl(SUPER_ROLL_X_BG_PATH);
        com.itemIcon->SetUrl(slot == SUPER_ROLL_4X_SLOT ? SUPER_ROLL_4X_ICON_PATH
                                                        : SUPER_ROLL_2X_ICON_PATH);
        com.equipPart->SetVisible(false);
        com.lblCount->SetText(slot == SUPER_ROLL_4X_SLOT ? "x4" : "");
    } else {
        const std::string itemId = model().GetRouletteSlotItemId(RouletteType::SUPER, slot);
        // A slot without an item keeps whatever it showed before and gets no rotating effect.
        if (itemId.empty()) return;
        const bool equipment = items.IsOfType(itemId, ItemType::EQUIP);
        com.itemBg->SetUrl(equipment ? items.GetItemBgIcon(itemId) : SUPER_ROLL_NOEQUIP_BG_PATH);
        com.itemIcon->SetUrl(items.GetItemIcon(itemId));
        com.equipPart->ShowItem(itemId);
        com.lblCount->SetText(
            GameTool::CountText(model().GetRouletteSlotItemCnt(RouletteType::SUPER, slot)));
    }
    // The effect is loaded once per slot; a redraw finds the holder filled and leaves it alone.
    if (!com.holderRotate->object())
        ShowInHolder(com.holderRotate, Template::Load(ROTATE_EFFECT), SLOT_EFFECT_SCALE);
}

// Free spins come before paid ones, as in OnSpin, so the price is written only when none are left.
void SuperRouletteWindow::RefreshSpinBtn() {
    UISuperRouletteSpinBtn& button = *skin()->btnSpin;
    const int free = model().GetSuperFreeUseCnt();
    button.ctrlFree->SetSelectedIndex(free > 0 ? 0 : 1);
    if (free > 0) return button.lblFree->SetText(GameText::SUPER_ROULETTE_FREE_DESC(free));
    button.lblDiamond->SetText(std::to_string(model().GetSuperRouletteUseDiamondCnt()));
}

// The ad button is offered only once the free spins are gone, while fewer than two ad spins are
// used and the diamond spins are below their limit. The label counts down from
// SUPER_ROLL_DAILY_AD_MAX while the test uses a literal, so a change to the allowance touches
// both.
void SuperRouletteWindow::RefreshAdBtn() {
    const RouletteModel& roulette = model();
    const bool hidden =
        roulette.GetSuperFreeUseCnt() > 0 || roulette.superRouletteAdUseCnt > 1 ||
        roulette.superRouletteDiamondUseCnt >= SUPER_ROLL_DAILY_DIAMOND_ROLL_LIMIT_AD_BTN;
    skin()->btnAdSpin->SetVisible(!hidden);
    if (hidden) return;
    skin()->btnAdSpin->txtFree->SetText(GameText::SUPER_ROULETTE_AD_FREE_DESC(
        SUPER_ROLL_DAILY_AD_MAX - roulette.superRouletteAdUseCnt));
}

// The hero panel is an advert for a reward still to be earned, so it goes for good once the hero
// is unlocked. ShowRouletteReward also hides it during a payout, and the end of UpgradeEffect
// calls this to bring it back with a fresh count.
void SuperRouletteWindow::RefreshHero() {
    UIRouletteHeroCom& hero = *skin()->heroCom;
    const bool unlocked = HeroModel::inst()->IsHeroUnlocked(SUPER_ROLL_HERO_ID);
    hero.SetVisible(!unlocked);
    if (unlocked) return;
    hero.lblTitle->SetText(GameText::SUPER_ROULETTE_HERO_TITLE(SUPER_ROLL_GET_HERO_SPIN_CNT));
    hero.lblDesc->SetText(GameText::SUPER_ROULETTE_HERO_DESC(model().GetHeroRemainSpinCnt()));
    hero.heroIconCom->imgHero->SetUrl(SUPER_ROLL_HERO1_ICON_PATH);
    if (!hero.heroIconCom->lightEffectHolder->object())
        ShowInHolder(hero.heroIconCom->lightEffectHolder, Template::Load(ROTATE_EFFECT),
                     HERO_EFFECT_SCALE);
}

void SuperRouletteWindow::RefreshGuide() {
    UIGuideFrame& guide = *skin()->frmGuide;
    const bool done = GuideModel::inst()->IsGuideComplete(GuideKey::GO_TO_SUPER_ROULETTE);
    guide.SetVisible(!done);
    if (done) return;
    guide.PointAt(skin()->btnSpin, guide.tFingerAndLight);
}

void SuperRouletteWindow::HideGuessElements() {
    UISuperRouletteFrame& frame = *skin();
    for (const Ref<Widget>& each :
         List<Ref<Widget>>{frame.btnGuessMin, frame.btnGuessMax, frame.lblGuessTip,
                           frame.btnGetItem, frame.guessTipCom, frame.frmGuide1, frame.frmGuide2}) {
        each->SetVisible(false);
    }
}

// Undoes what Guess does to the two buttons: the chosen one lost its touch, the other was
// disabled, and both glows were hidden. Scale goes back to 1 whatever a transition left. It must
// run before the next guess is offered, or the buttons would come back dead.
void SuperRouletteWindow::ResetGuessButtons() {
    UISuperRouletteFrame& frame = *skin();
    for (Button* button : {static_cast<Button*>(frame.btnGuessMin.Get()),
                           static_cast<Button*>(frame.btnGuessMax.Get())}) {
        button->SetEnabled(true);
        button->SetTouchable(true);
        button->SetScale(1, 1);
    }
    for (const Ref<Graph>& holder : {frame.btnGuessMin->holder, frame.btnGuessMax->holder}) {
        if (!holder->object())
            ShowInHolder(holder, Template::Load(SUPER_GUESS_BNT_EFFECT), GLOW_SCALE);
        holder->SetVisible(true);
    }
}

// Starts a spin that is free or paid with diamonds. The diamonds are taken before the light moves,
// and each early return leaves the balance and the counters untouched.
void SuperRouletteWindow::OnSpin() {
    if (!GuideModel::inst()->IsGuideComplete(GuideKey::GO_TO_SUPER_ROULETTE)) {
        GuideTool::SetGuideComplete(GuideKey::GO_TO_SUPER_ROULETTE);
        RefreshGuide();
    }
    RouletteModel& roulette = model();
    if (roulette.GetSuperFreeUseCnt() <= 0) {
        // Read once, before the paid-spin count goes up, so that the charge, the visit's total and
        // the analytics event all carry the same figure.
        const int price = roulette.GetSuperRouletteUseDiamondCnt();
        // A price below one is no valid charge, so no spin starts.
        if (price < 1) return;
        GameManager& game = *GameManager::inst();
        if (game.GetDiamond() < price) return GameTool::DiamondNotEnoughPopupStoreWindow(0);
        roulette.superRouletteDiamondUseCnt = roulette.superRouletteDiamondUseCnt + 1;
        game.ChangeDiamond(-price);
        _useDiamond += price;
        AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                            USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_ROLL_SUPERROLL);
    }
    StartSpin();
}

// Both ways end in OnAdWatched: at once when the video is skipped, otherwise from the video's
// callback. A video that is not available on tap uses up nothing.
void SuperRouletteWindow::OnAdSpin() {
    const StoreVideo video = SpinVideo();
    if (video.IsSkipped()) {
        video.CountSkipped();
        return OnAdWatched();
    }
    if (!video.CheckAvailableOnTap(_adClick)) return;
    // The video ends some time after this call returns, so the callback goes through a Ref and
    // tests it instead of using a bare this.
    const Ref<SuperRouletteWindow> self = this;
    video.Show([self] {
        if (self) self->OnAdWatched();
    });
}

void SuperRouletteWindow::OnAdWatched() {
    model().superRouletteAdUseCnt = model().superRouletteAdUseCnt + 1;
    StartSpin();
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_AD, 0,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_AD_ROLL_SUPERROULETTE);
}

// Common start of free, paid and ad spins. It resets the state of the last spin, draws the result
// and lets SpinStep bring the light there. Whoever calls it has already settled the cost.
void SuperRouletteWindow::StartSpin() {
    _spun = true;
    // One before slot 0: the first SpinStep has no light to put out and begins on slot 0.
    _curSpinIndex = -1;
    _prevDropSlot = -1;
    _rollRate = SUPER_ROLL_1X_RATE;
    UISuperRouletteFrame& frame = *skin();
    frame.btnClose->SetVisible(false);
    frame.btnSpin->SetVisible(false);
    frame.btnAdSpin->SetVisible(false);
    frame.guessNumber->lblNumber1->SetText("0");
    frame.guessNumber->lblNumber2->SetText("0");
    _guessNumber = 0;
    // Drawn before UpdateSuperRouletteUseInfo below, so the forced results in RandRouletteSlot are
    // judged on the counts as they stood before this spin. Swapping the two would shift those
    // results by a spin.
    _curDropSlot = RandRouletteSlot(true);
    SpinStep();
    model().UpdateSuperRouletteUseInfo();
    HeroModel& heroes = *HeroModel::inst();
    // Checked after the usage update, so this spin counts towards the hero. The unlock takes
    // effect in the model now, while the window for it waits in _showGetNewHero until HeroStep.
    if (model().superTempRouletteUseCnt >= SUPER_ROLL_GET_HERO_SPIN_CNT &&
        !heroes.IsHeroUnlocked(SUPER_ROLL_HERO_ID)) {
        heroes.UnlockNewHero(SUPER_ROLL_HERO_ID);
        _showGetNewHero = true;
    }
}

// Draws a slot. With luck set, which only the main spin does, two cases override the normal draw;
// the follow-up passes skip both, as a second multiplier there could not be paid.
int SuperRouletteWindow::RandRouletteSlot(bool luck) {
    const bool heroLocked = !HeroModel::inst()->IsHeroUnlocked(SUPER_ROLL_HERO_ID);
    // At this exact count the spin is sure to hit a multiplier: 0 to 19 gives 4X, 20 to 99 gives
    // 2X.
    if (luck && model().superTotalRouletteUseCnt() == SUPER_ROLL_HIT_2X_4X_USE_COUNT) {
        return Random::Range(0, 100) <= LUCKY_NUMBER_LIMIT ? SUPER_ROLL_4X_SLOT
                                                           : SUPER_ROLL_2X_SLOT;
    }
    // The last spin needed for the hero lands on 4X, as long as the hero is still locked.
    if (luck && model().GetHeroRemainSpinCnt() == 1 && heroLocked) return SUPER_ROLL_4X_SLOT;
    return RouletteTool::CalcRouletteDropSlot(RouletteType::SUPER, luck);
}

// Takes a running index, not a slot: the spins count on over several laps, and the double modulo
// folds any value onto the board, even -1, which becomes SLOTS - 1. Putting a light out also
// starts its trail.
void SuperRouletteWindow::Light(int index, bool on) {
    UIRouletteRewardCom& com = *skin()->frmReward->reward[((index % SLOTS) + SLOTS) % SLOTS];
    com.selectFlashCom->SetVisible(on);
    if (!on) com.tShowTrailing->Play();
}

// Plays a tick at once and then every 0.1 seconds. The old timer is stopped first; otherwise its
// id would be overwritten and it would tick on with nothing left to stop it.
void SuperRouletteWindow::StartTick(int tick) {
    StopTick();
    PlayTick(tick);
    _tickTimer = TimeManager::Add(TICK_REPEAT, {this, [tick] { PlayTick(tick); }}, true);
}

void SuperRouletteWindow::StopTick() {
    if (_tickTimer) TimeManager::Remove(_tickTimer);
    // Zero stands for no timer, so the slowing steps can call this again and again to no effect.
    _tickTimer = 0;
}

// Moves the light one slot and schedules itself until the result is reached. The run has three
// parts: a start with shrinking pauses, a fast stretch at 0.01 seconds, and an end with pauses
// growing by 0.09.
void SuperRouletteWindow::SpinStep() {
    // A whole number of laps, so index d + LAPS_END folds back onto slot d: a result of 3 ends at
    // LAPS_END + 3, which is slot 3.
    constexpr int LAPS_END = SUPER_ROLL_SPIN_MAX_CNT * SLOTS;
    if (_curSpinIndex >= 0) Light(_curSpinIndex, false);
    ++_curSpinIndex;
    Light(_curSpinIndex, true);
    const int d = _curDropSlot, index = _curSpinIndex;
    if (index >= d + LAPS_END) {
        PlayTick(7);
        return WinEffects({this, &SuperRouletteWindow::OnProcessRollReward});
    }
    if (index < SUPER_ROLL_SPIN_START_PARAM) {
        PlayTick(index);
        return Later((SUPER_ROLL_SPIN_START_PARAM - index) * 0.06f, [this] { SpinStep(); });
    }
    if (index < d + LAPS_END - SUPER_ROLL_SPIN_END_PARAM) {
        // The steps here come faster than a tick sound should, so one repeating timer takes over.
        // It is started on a single index, which the fast stretch must therefore include.
        if (index == SUPER_ROLL_SPIN_START_PARAM) StartTick(4);
        return Later(0.01f, [this] { SpinStep(); });
    }
    StopTick();
    constexpr int SLOWING_TICKS[] = {4, 4, 4, 5, 6};
    // The table has five entries, read from 0 up to SUPER_ROLL_SPIN_END_PARAM - 1, so that
    // constant must not go above 5 unless the table grows too. The same holds in Spin4XStep.
    PlayTick(SLOWING_TICKS[index - (d + LAPS_END - SUPER_ROLL_SPIN_END_PARAM)]);
    Later((index - (d + LAPS_END - SUPER_ROLL_SPIN_END_PARAM) + 1) * 0.09f, [this] { SpinStep(); });
}

// Decides what follows the main spin. A multiplier slot pays nothing itself but leads to two
// passes or four lights; any other slot goes straight to the reward.
void SuperRouletteWindow::OnProcessRollReward() {
    constexpr float BEFORE_STAGE = 0.7f;
    if (_rollRate == SUPER_ROLL_1X_RATE && _curDropSlot == SUPER_ROLL_2X_SLOT)
        return Later(BEFORE_STAGE, [this] { Pass2X(true); });
    if (_rollRate == SUPER_ROLL_1X_RATE && _curDropSlot == SUPER_ROLL_4X_SLOT)
        return Later(BEFORE_STAGE, [this] { Start4X(); });
    ShowRouletteReward();
}

// Sets up one of the two passes of a 2X win. The first runs forward from the multiplier slot, the
// second backward to it from a lap further on, and each draws its own slot.
void SuperRouletteWindow::Pass2X(bool first) {
    _rollRate = SUPER_ROLL_2X_RATE;
    UIRouletteRewardCom& multiplier = *skin()->frmReward->reward[SUPER_ROLL_2X_SLOT];
    multiplier.selectCom->SetVisible(false);
    multiplier.selectCom->tFlash1->Stop();
    multiplier.selectFlashCom->SetVisible(false);
    // The second pass starts a lap higher, on the same slot of the board, so it can count down
    // without passing below its target.
    _curSpinIndex = first ? SUPER_ROLL_2X_SLOT : SUPER_ROLL_2X_SLOT + SLOTS;
    // The first pass's slot has to be saved before the next draw overwrites it: it is still to be
    // paid, and the second draw must avoid it.
    if (!first) _prevDropSlot = _curDropSlot;
    _curDropSlot = FixRandDropSoltByRate(RandRouletteSlot(false), _rollRate, _prevDropSlot);
    StartTick(4);
    Pass2XStep(first);
}

void SuperRouletteWindow::Pass2XStep(bool first) {
    Light(_curSpinIndex, false);
    _curSpinIndex += first ? 1 : -1;
    Light(_curSpinIndex, true);
    // Lifts a target at or before the multiplier by one lap, so that it lies between the two
    // starting points. Were the multiplier 10 on a board of 16, slot 3 would become 19: the first
    // pass climbs from 10 to 19, the second falls from 26 to 19.
    const int target = _curDropSlot < SUPER_ROLL_2X_SLOT + 1 ? _curDropSlot + SLOTS : _curDropSlot;
    const bool short_ = first ? _curSpinIndex < target : _curSpinIndex > target;
    if (short_) return Later(0.025f, [this, first] { Pass2XStep(first); });
    StopTick();
    PlayTick(4);
    // Calls WinEffect directly, because PaidSlots would still include the -1 of a missing earlier
    // slot. The two passes use burst holders 0 and 1, matching the order of PaidSlots.
    if (first) return WinEffect(0, _curDropSlot, {this, [this] { Pass2X(false); }});
    WinEffect(1, _curDropSlot, {this, [this] { ShowRouletteReward(); }});
}

// Leads into the four-light spin: the whole board flashes, then four evenly spaced slots flash
// after 2 seconds, and the lights set off 0.65 seconds later.
void SuperRouletteWindow::Start4X() {
    constexpr float BEFORE_RATE = 2, BEFORE_LIGHTS = 0.65f;
    UIRouletteRewardFrame& board = *skin()->frmReward;
    board.reward[SUPER_ROLL_4X_SLOT]->selectCom->SetVisible(false);
    board.reward[SUPER_ROLL_4X_SLOT]->selectFlashCom->SetVisible(false);
    for (const auto& com : board.reward) {
        com->selectFlashCom->SetVisible(true);
        com->selectFlashCom->tSlowShow->Play(
            3, 0, {com.Get(), [com] { com->selectFlashCom->SetVisible(false); }});
    }
    Later(BEFORE_RATE, [this] {
        _rollRate = SUPER_ROLL_4X_RATE;
        // These slots leave remainder 2 when divided by 4, the group from which
        // FixRandDropSoltByRate moves a 4X result away when the spacing is 4.
        for (const int slot : {2, 6, 10, 14}) {
            const auto& flash = skin()->frmReward->reward[slot]->selectFlashCom;
            flash->SetVisible(true);
            flash->tShow->Play(2, 0, {flash.Get(), [flash] { flash->SetVisible(false); }});
        }
        Later(BEFORE_LIGHTS, [this] {
            _curSpinIndex = SUPER_ROLL_4X_SLOT;
            // The earlier slot is passed as -1 because a 4X win has a single pass; its slots
            // differ from each other by their spacing.
            _curDropSlot = FixRandDropSoltByRate(RandRouletteSlot(false), _rollRate, -1);
            Spin4XStep();
        });
    });
}

// Works like SpinStep with four lights and a single lap. _curSpinIndex and _curDropSlot follow the
// first light, and the other three keep their distance from it.
void SuperRouletteWindow::Spin4XStep() {
    // The literal 4 has to equal SUPER_ROLL_4X_AWARD_DIFF_SLOT, from which PaidSlots works out the
    // prizes; otherwise the lights would stop on slots that are not paid.
    for (int k = 0; k < SUPER_ROLL_4X_RATE; ++k) Light(_curSpinIndex + 4 * k, false);
    ++_curSpinIndex;
    for (int k = 0; k < SUPER_ROLL_4X_RATE; ++k) Light(_curSpinIndex + 4 * k, true);
    const int d = _curDropSlot, index = _curSpinIndex;
    if (index >= d + SLOTS) {
        // Folds the running index back to a slot number, as the effects and PaidSlots index the
        // board with it.
        _curDropSlot = ((index % SLOTS) + SLOTS) % SLOTS;
        StopTick();
        PlayTick(7);
        return WinEffects({this, &SuperRouletteWindow::ShowRouletteReward});
    }
    if (index < SUPER_ROLL_SPIN_START_PARAM) {
        PlayTick(std::max(0, index - 2));
        return Later((SUPER_ROLL_SPIN_START_PARAM - index) * 0.15f, [this] { Spin4XStep(); });
    }
    if (index < d + SLOTS - SUPER_ROLL_SPIN_END_PARAM) {
        // One louder step leads from the single ticks of the start to the repeating tick, which
        // begins at index 6 and not again.
        if (index == 5) PlayTick(3);
        if (index == 6) StartTick(4);
        return Later(0.1f, [this] { Spin4XStep(); });
    }
    StopTick();
    constexpr int SLOWING_TICKS[] = {4, 4, 4, 5, 6};
    const int step = index - (d + SLOTS - SUPER_ROLL_SPIN_END_PARAM);
    PlayTick(SLOWING_TICKS[step]);
    Later((step + 1) * 0.2f, [this] { Spin4XStep(); });
}

// Celebrates one slot: a flash, a burst after 0.7 seconds, and after 1.7 seconds a steady looping
// highlight followed by onEnd. k picks the burst holder, so slots celebrated together need
// different values. The slot is captured by value, since _curDropSlot may move on meanwhile.
void SuperRouletteWindow::WinEffect(int k, int slot, Action onEnd) {
    constexpr float BURST_AFTER = 0.7f, SETTLE = 1;
    UIRouletteRewardCom& com = *skin()->frmReward->reward[slot];
    com.selectFlashCom->SetVisible(true);
    com.selectFlashCom->tShow->Play(
        3, 0, {this, [flash = com.selectFlashCom] { flash->SetVisible(false); }});
    Later(BURST_AFTER, [this, k, slot] {
        const Ref<Graph>& holder = skin()->frmReward->holderSelectFlash[k];
        // The holder is shared by all slots over time, so it is moved to the centre of this one,
        // measured in the coordinates of the reward frame.
        holder->SetPosition(skin()->frmReward->reward[slot]->RectIn(skin()->frmReward).centre());
        if (!holder->object())
            ShowInHolder(holder, Template::Load(SUPER_ROLL_SLOT_SELECT_BOOM_EFFECT), BURST_SCALE);
        holder->SetVisible(true);
        SoundTool::inst()->PlaySoundEffect(WIN_SOUND);
    });
    Later(BURST_AFTER + SETTLE, [this, k, slot, onEnd] {
        skin()->frmReward->holderSelectFlash[k]->SetVisible(false);
        UIRouletteRewardCom& lit = *skin()->frmReward->reward[slot];
        lit.selectFlashCom->SetVisible(false);
        lit.selectCom->SetVisible(true);
        lit.selectCom->tFlash1->Loop();
        if (onEnd) onEnd();
    });
}

// Celebrates all the paid slots at once. They take equally long, so only the first carries onEnd;
// giving it to each would run the next stage up to four times.
void SuperRouletteWindow::WinEffects(Action onEnd) {
    const List<int> slots = PaidSlots(_rollRate, _curDropSlot, _prevDropSlot);
    for (int k = 0; k < slots.Count(); ++k) WinEffect(k, slots[k], k == 0 ? onEnd : Action());
}

// Builds the prizes from what the slots hold now, leaving out slots with no item or no count. It
// has to be read before UpgradePaidSlots, or the player would be paid the next reward instead of
// the one shown.
List<ShownItem> SuperRouletteWindow::PaidItems() const {
    List<ShownItem> items;
    for (const int slot : PaidSlots(_rollRate, _curDropSlot, _prevDropSlot)) {
        const std::string itemId = model().GetRouletteSlotItemId(RouletteType::SUPER, slot);
        const int count = model().GetRouletteSlotItemCnt(RouletteType::SUPER, slot);
        if (!itemId.empty() && count > 0) items.Add({itemId, count});
    }
    return items;
}

// Walks all three lists, so callers needn't know which one a win of one, two or four prizes has
// filled.
void SuperRouletteWindow::ForEachShownPrize(
    const std::function<void(UISuperRouletteShowItemCom&)>& each) {
    UISuperRouletteFrame& frame = *skin();
    for (const auto& list : {frame.lstReward1, frame.lstReward2, frame.lstReward4}) {
        for (int i = 0; i < list->itemCount(); ++i)
            each(*list->ItemAt<UISuperRouletteShowItemCom>(i));
    }
}

// Shows the prizes without granting them; that waits for Take or a right guess. The guess is
// offered once the prize window closes.
void SuperRouletteWindow::ShowRouletteReward() {
    UISuperRouletteFrame& frame = *skin();
    frame.heroCom->SetVisible(false);
    frame.lblRewardTip->SetVisible(true);
    frame.lblRewardTip->SetAlpha(1);
    ShowRouletteItems(*frame.lstReward1, *frame.lstReward2, *frame.lstReward4, PaidItems(), 1);
    const auto shown = WindowManager::Open<SuperRouletteShowItemWindow>(PaidItems(), 1);
    // Without a window there is no closing event, and the chain would stop here with the spin
    // button hidden. The same fallback guards the other windows opened along the way.
    if (!shown) return OfferGuess();
    shown->onClosed.Add(this, [this] { OfferGuess(); });
}

void SuperRouletteWindow::OfferGuess() {
    UISuperRouletteFrame& frame = *skin();
    frame.guessNumber->SetVisible(true);
    frame.btnGuessMin->tShow->Play();
    frame.btnGuessMax->tShow->Play();
    frame.tGuessTipShow->Play({this, &SuperRouletteWindow::ShowGuessChoices});
    // The helper figure is for the first offer alone and is marked as seen as soon as it is shown,
    // even if the player then declines to guess.
    if (model().hasCompleteSuperRouletteGuessGuide()) return;
    // Of the size the battle's angel has, 350, it would stand on the board's top row, over the
    // prize just won, or on the bar of buttons above: no band of the screen is tall enough.
    constexpr float ANGEL_SCALE = 212, ANGEL_DEPTH = 2000;
    const Ref<SceneObject> angel = ShowInHolder(
        frame.guessTipCom->angelHolder,
        Template::Load(BattleDefine::BATTLE_GUIDE_ANGEL_PREFAB_PATH), ANGEL_SCALE, ANGEL_DEPTH);
    angel->SetLocalEulerAngles({0, -180, 0});
    frame.guessTipCom->SetVisible(true);
    model().CompleteSuperRouletteGuessGuide();
}

void SuperRouletteWindow::ShowGuessChoices() {
    UISuperRouletteFrame& frame = *skin();
    for (const Ref<Widget>& each : List<Ref<Widget>>{frame.btnGuessMin, frame.btnGuessMax,
                                                     frame.lblGuessTip, frame.btnGetItem}) {
        each->SetVisible(true);
    }
    // The guide of a first guess points its hands once there are buttons to point at, so that
    // they can stand beside the buttons' words. They keep off the slots round the board: a hand on
    // one would seem to point at its prize, or at the prize just won, which the guess may double.
    if (!frame.guessTipCom->visible()) return;
    const List<Ref<const Widget>> slots(frame.frmReward->reward.begin(),
                                        frame.frmReward->reward.end());
    for (UIGuideFrame* guide : {&*frame.frmGuide1, &*frame.frmGuide2}) guide->KeepOff(slots);
    frame.frmGuide1->PointAt(frame.btnGuessMin, frame.frmGuide1->tFingerAndLight);
    frame.frmGuide2->PointAt(frame.btnGuessMax, frame.frmGuide2->tFingerAndLight);
}

// Declines the guess. The payout comes first because GiveRollItem reads the slots that
// UpgradePaidSlots then replaces.
void SuperRouletteWindow::Take() {
    GiveRollItem(SUPER_NO_GUESS_RATE);
    UpgradePaidSlots();
    HideGuessElements();
}

void SuperRouletteWindow::Guess(bool high) {
    constexpr float FLICKER = 0.016f, CLICKS_FROM = 0.016f, CLICK_GAP = 0.1f, FLICKER_END = 0.6f,
                    SHOW_AFTER = 0.1f;
    UISuperRouletteFrame& frame = *skin();
    _guessMax = high;
    (high ? static_cast<Button&>(*frame.btnGuessMax) : *frame.btnGuessMin).SetTouchable(false);
    (high ? static_cast<Button&>(*frame.btnGuessMin) : *frame.btnGuessMax).SetEnabled(false);
    frame.btnGuessMin->holder->SetVisible(false);
    frame.btnGuessMax->holder->SetVisible(false);
    frame.guessTipCom->SetVisible(false);
    frame.frmGuide1->SetVisible(false);
    frame.frmGuide2->SetVisible(false);
    frame.btnGetItem->SetVisible(false);
    ++model().superTempGuessCnt;
    // The first guess is drawn from the side the player chose, 7 and up or 6 and down, so it is
    // sure to be right. The upper bound of Range is exclusive, hence the + 1. The flag is stored
    // in Prefs and so outlasts the window.
    if (Prefs::GetInt(PrefsKey::SUPER_ROULETTE_FIRST_GUESS) == 0) {
        _guessNumber = high ? Random::Range(7, SUPER_GUESS_MAX_NUMBER + 1)
                            : Random::Range(SUPER_GUESS_MIN_NUMBER, 7);
        Prefs::SetInt(PrefsKey::SUPER_ROULETTE_FIRST_GUESS, 1);
    } else {
        _guessNumber = Random::Range(SUPER_GUESS_MIN_NUMBER, SUPER_GUESS_MAX_NUMBER + 1);
    }
    // The flicker never shows 9, as it never has.
    const auto flicker = TimeManager::Add(
        FLICKER,
        {this,
         [this] {
             skin()->guessNumber->lblNumber1->SetText(std::to_string(Random::Range(0, 9)));
             skin()->guessNumber->lblNumber2->SetText(std::to_string(Random::Range(0, 9)));
         }},
        true);
    constexpr int CLICKS = 6;
    // Six clicks from 0.016 to 0.516 seconds, all within the flicker.
    for (int i = 0; i < CLICKS; ++i) Later(CLICKS_FROM + i * CLICK_GAP, [] { PlayTick(2); });
    Later(FLICKER_END, [flicker] { TimeManager::Remove(flicker); });
    // Comes 0.1 seconds after the flicker is removed, so that no late flicker can overwrite the
    // result.
    Later(FLICKER_END + SHOW_AFTER, [this] {
        // Tens and units go to separate labels: 7 shows as 0 and 7, 12 as 1 and 2.
        skin()->guessNumber->lblNumber1->SetText(std::to_string(_guessNumber / 10));
        skin()->guessNumber->lblNumber2->SetText(std::to_string(_guessNumber % 10));
        // With 7 counted as high there is no draw: each number makes exactly one of the two
        // choices right.
        _isGuessCorrect = _guessMax ? _guessNumber >= 7 : _guessNumber < 7;
        if (_isGuessCorrect) {
            Later(0.3f, [this] {
                SoundTool::inst()->PlaySoundEffect(FIREWORKS_SOUND);
                ResultTool::ShowSuccessEffect(skin()->leftEffectHolder, LEFT_EFFECT_TURN);
                ResultTool::ShowSuccessEffect(skin()->rightEffectHolder, RIGHT_EFFECT_TURN);
            });
            Later(2.3f, [this] {
                const auto shown = WindowManager::Open<SuperRouletteShowItemWindow>(
                    PaidItems(), SUPER_GUESS_CORRECT_RATE);
                const auto pay = [this] {
                    // The board shows what is paid: the doubled counts.
                    ForEachShownPrize([](UISuperRouletteShowItemCom& prize) {
                        prize.ShowGuessRate(SUPER_GUESS_CORRECT_RATE);
                    });
                    // Runs only after the doubled prizes have been shown and closed. Grant first,
                    // upgrade second, as in Take.
                    GiveRollItem(SUPER_GUESS_CORRECT_RATE);
                    UpgradePaidSlots();
                };
                if (!shown) return pay();
                shown->onClosed.Add(this, pay);
            });
            return;
        }
        // A wrong guess pays nothing, yet the slots still get better.
        Later(1.3f, [this] {
            // The win highlights go out first, the multiplier slots' too, since one may still be
            // lit from the main spin.
            for (const int slot : PaidSlots(_rollRate, _curDropSlot, _prevDropSlot))
                skin()->frmReward->reward[slot]->selectCom->SetVisible(false);
            for (const int slot : {SUPER_ROLL_2X_SLOT, SUPER_ROLL_4X_SLOT})
                skin()->frmReward->reward[slot]->selectCom->SetVisible(false);
            skin()->btnGuessMin->tDisappear->Play();
            skin()->btnGuessMax->tDisappear->Play();
            UpgradePaidSlots();
            HeroStep();
        });
    });
}

// Grants the paid items, each count multiplied by rate: 5 of an item at rate 2 gives 10. The same
// drops go into the visit's package list, and the chain moves on to HeroStep when the item window
// closes.
void SuperRouletteWindow::GiveRollItem(int rate) {
    constexpr float CLOSE_DELAY = 1.2f;
    DropList drops;
    for (const ShownItem& item : PaidItems()) {
        const auto drop = DropInfo::Create(item.itemId, item.count * rate);
        drops.Add(drop);
        // A clone is merged, so that adding up counts in the package list cannot alter the drops
        // about to be granted.
        ItemTool::MergeNewDropToDropInfos(model().lstTempDropInfo, drop->Clone());
    }
    const GiveItemResult result = ItemTool::GetAllDropItems(
        drops, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_SUPER_ROLL_GET_DIAMOND,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_SUPER_ROLL_REWARD, false, 0, true);
    const ItemModel& items = *ItemModel::inst();
    // Adds up what the win is worth in diamonds for the closing report: diamonds as they are,
    // equipment by its quality. Two pieces valued at 30 each add 60. Other items add nothing.
    for (const auto& drop : result.lstDropInfo) {
        if (drop->dropItemId == ItemDefine::DIAMOND_ITEM_ID)
            _getDiamond += drop->dropItemCount;
        else if (items.IsOfType(drop->dropItemId, ItemType::EQUIP))
            _getDiamond +=
                drop->dropItemCount * EquipTool::GetEquipDiamondValueByQuality(
                                          items.GetItemData(drop->dropItemId)->itemQuality);
    }
    const auto shown = WindowManager::Open<GetItemWindow>(result, CLOSE_DELAY);
    // If no window opens this runs before the caller reaches UpgradePaidSlots. That is still in
    // time, because HeroStep waits before UpgradeEffect redraws the board.
    const auto after = [this] {
        skin()->btnGuessMin->tDisappear->Play();
        skin()->btnGuessMax->tDisappear->Play();
        HeroStep();
    };
    if (!shown) return after();
    shown->onClosed.Add(this, after);
}

// Changes the model alone; the board keeps the old prizes until UpgradeEffect redraws them.
void SuperRouletteWindow::UpgradePaidSlots() {
    for (const int slot : PaidSlots(_rollRate, _curDropSlot, _prevDropSlot)) {
        if (!model().GetRouletteSlotItemId(RouletteType::SUPER, slot).empty())
            model().UpgradeNextRouletteReward(RouletteType::SUPER, slot);
    }
}

// Shows the new hero if this spin unlocked one, then goes on to UpgradeEffect. All its paths end
// there after the same half-second pause.
void SuperRouletteWindow::HeroStep() {
    constexpr float PAUSE = 0.5f;
    if (!_showGetNewHero) return Later(PAUSE, [this] { UpgradeEffect(); });
    // Cleared before the window opens, so the hero is shown once and not after the next spin too.
    _showGetNewHero = false;
    const auto hero = WindowManager::Open<NewHeroWindow>(SUPER_ROLL_HERO_ID, false);
    if (!hero) return Later(PAUSE, [this] { UpgradeEffect(); });
    hero->onClosed.Add(this, [this] { Later(PAUSE, [this] { UpgradeEffect(); }); });
}

// Last stage of a spin: flashes the paid slots, swaps in their new prizes and returns the window
// to its idle state. It expects the model to be upgraded already.
void SuperRouletteWindow::UpgradeEffect() {
    const List<int> slots = PaidSlots(_rollRate, _curDropSlot, _prevDropSlot);
    for (int i = 0; i < 3; ++i) Later(i * 0.15f, [] { PlayTick(1); });
    for (int k = 0; k < slots.Count(); ++k) {
        UIRouletteRewardCom& com = *skin()->frmReward->reward[slots[k]];
        com.selectFlashCom->SetVisible(true);
        com.selectFlashCom->tShow->Play(
            3, 0, {this, [flash = com.selectFlashCom] { flash->SetVisible(false); }});
        com.selectCom->SetVisible(true);
        com.selectCom->tFlash1->Stop();
        // Tied to the first slot only, as one call redraws all the paid slots and starts the
        // closing timers; a copy per slot would repeat both.
        const Action redraw =
            k != 0
                ? Action()
                : Action{this, [this, slots] {
                             UIRouletteRewardFrame& board = *skin()->frmReward;
                             for (int j = 0; j < slots.Count(); ++j) {
                                 RefreshSlot(slots[j]);
                                 board.reward[slots[j]]->selectCom->SetVisible(false);
                                 board.reward[slots[j]]->selectFlashCom->SetVisible(false);
                                 const Ref<Graph>& holder = board.holderUpgrade[j];
                                 holder->SetPosition(
                                     board.reward[slots[j]]->RectIn(skin()->frmReward).centre());
                                 if (!holder->object())
                                     ShowInHolder(
                                         holder,
                                         Template::Load(SUPER_REWARD_SLOT_UPGRADE_BNT_EFFECT),
                                         UPGRADE_BURST_SCALE);
                                 holder->SetVisible(true);
                                 SoundTool::inst()->PlaySoundEffect(WIN_SOUND);
                             }
                             // Three timers run from the same moment: the old prizes fade at 0.6
                             // seconds, the spin button returns at 0.8, and the lists are emptied
                             // at 1.1, leaving the fade half a second to play.
                             Later(0.6f, [this] {
                                 UISuperRouletteFrame& frame = *skin();
                                 frame.tRewardTip->Play();
                                 ForEachShownPrize([](UISuperRouletteShowItemCom& prize) {
                                     prize.ShowRewardDisappearEffect();
                                 });
                                 for (const auto& holder : frame.frmReward->holderUpgrade)
                                     holder->SetVisible(false);
                             });
                             Later(0.8f, [this] {
                                 UISuperRouletteFrame& frame = *skin();
                                 frame.btnSpin->SetVisible(true);
                                 // The buttons and labels are reset when the spin button's
                                 // entrance ends, which makes the window ready for another spin or
                                 // for closing.
                                 frame.btnSpin->tShow->Play({this, [this] {
                                                                 HideGuessElements();
                                                                 ResetGuessButtons();
                                                                 skin()->btnClose->SetVisible(true);
                                                                 skin()->btnSpin->SetVisible(true);
                                                                 RefreshAdBtn();
                                                                 RefreshSpinBtn();
                                                             }});
                             });
                             Later(1.1f, [this] {
                                 UISuperRouletteFrame& frame = *skin();
                                 for (const auto& list :
                                      {frame.lstReward1, frame.lstReward2, frame.lstReward4})
                                     list->SetItemCount(0);
                                 frame.lblRewardTip->SetVisible(false);
                                 // Brings back the hero panel hidden by ShowRouletteReward, or
                                 // keeps it hidden if the hero has been unlocked.
                                 RefreshHero();
                             });
                         }};
        com.selectCom->tFlash2->Play(2, 0, redraw);
    }
    if (slots.empty())
        Later(0.8f, [this] {
            HideGuessElements();
            ResetGuessButtons();
            skin()->btnClose->SetVisible(true);
            skin()->btnSpin->SetVisible(true);
            RefreshAdBtn();
            RefreshSpinBtn();
        });
}

void SuperRouletteWindow::OnCloseBtnClick() {
    // With no spin made there is nothing to confirm. Afterwards the confirm window asks, and its
    // answer arrives as the message handled in InitControl.
    if (!_spun) return Close();
    // A right guess's confetti is over by the time the question comes.
    skin()->leftEffectHolder->SetVisible(false);
    skin()->rightEffectHolder->SetVisible(false);
    WindowManager::Open<SuperRouletteConfirmCloseWindow>();
}

// Reports the visit and gives the music back. The counters are read here because the next visit's
// InitModel resets them.
void SuperRouletteWindow::Dispose() {
    const RouletteModel& roulette = model();
    AnalysticsUtil::CollectGameCloseSuperRollEvent(
        roulette.superTempRouletteUseCnt, roulette.superTotalRouletteUseCnt(),
        roulette.superTempGuessCnt, _startDiamond, _useDiamond, _getDiamond);
    SoundTool::inst()->StopBGM();
    // The bar restarts its own music; any other scene is told through the event that it may play
    // again.
    if (Scenes::ActiveName() == "BarScene") {
        BarTool::PlayBarBGM();
    } else {
        EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, true);
    }
    WindowOf::Dispose();
}

}  // namespace tarnwick
