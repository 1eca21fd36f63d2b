/*
 * Draws level, energy, coins and diamonds, and makes a number wait for the gain that flies to it.
 * Follow wires each currency: a change without an effect is drawn at once, while one with an
 * effect waits for its arrival message, which plays the flash, whose hook starts CountUp. Show
 * records the drawn number in Counter::shown, where the next count begins. The bars share TopBars:
 * the last built height, the icon positions captured once, and the list that decides which bar
 * plays sounds.
 */
#include "game/ui/UIMainTopBarFrame.h"

#include "engine/core/Log.h"
#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/home/MainModel.h"
#include "game/store/screens/BuyDiamondWindow.h"
#include "game/ui/FGUIExtend.h"
#include "game/ui/PowerRecovery.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float NOTCH_HEIGHT = 90;
// By then the bar has been put in its place on its screen.
constexpr float CAPTURE_DELAY = 0.1f;
constexpr float STORE_SCROLL_DELAY = 0.1f;
constexpr int COUNT_STEPS = 10;
constexpr float COUNT_INTERVAL = 0.04f;
constexpr float COLLECT_SOUND_TIMES[] = {0, 0.12f, 0.24f};
constexpr const char* COLLECT_SOUND = "Sound/货币收集";

struct TopBars : Global<TopBars> {
    // Empty refs are dropped first, so all[0] is the earliest built bar whose ref still holds;
    // with none left the result is null.
    Ref<UIMainTopBarFrame> oldest() {
        std::erase_if(all, [](const Ref<UIMainTopBarFrame>& bar) { return !bar; });
        return all.empty() ? nullptr : all[0];
    }

    List<Ref<UIMainTopBarFrame>> all;
    float height = 0;
    bool positionsCaptured = false;
    Vec3 powerPosition{0};
    Vec3 coinPosition{0};
    Vec3 diamondPosition{0};
};

Vec3 WorldCenterOf(const Ref<Image>& icon) {
    return FGUIExtend::LocalToWorldSpace(FGUIExtend::CenterPosInStage(icon));
}

}  // namespace

float UIMainTopBarFrame::TOP_BAR_HEIGHT() { return TopBars::inst()->height; }
Vec3 UIMainTopBarFrame::POWER_POSITION() { return TopBars::inst()->powerPosition; }
Vec3 UIMainTopBarFrame::COIN_POSITION() { return TopBars::inst()->coinPosition; }
Vec3 UIMainTopBarFrame::DIAMOND_POSITION() { return TopBars::inst()->diamondPosition; }

void UIMainTopBarFrame::OnConstructed() {
    InitView();
    InitControl();
    TopBars::inst()->all.Add(this);
}

void UIMainTopBarFrame::InitView() {
    imgBangs->SetHeight(PlatformTool::hasBangs ? NOTCH_HEIGHT : 0);
    TopBars::inst()->height = height();
    if (!TopBars::inst()->positionsCaptured) {
        TimeManager::Add(CAPTURE_DELAY, {this, &UIMainTopBarFrame::CapturePositions}, 1);
    }
    UpdatePlayerLevelAndExp();
    // Recovery is stepped before Follow reads the balance, so energy credited here is already in
    // the first number drawn.
    UpdatePowerRecover();
    Follow(_power, SelfEventType::UPDATEPOWER, MsgType::TOP_BAR_FLASH_POWER,
           comPower->tlFlashPower);
    Follow(_coin, SelfEventType::UPDATECOIN, MsgType::TOP_BAR_FLASH_COIN, comCoin->tlFlashCoin);
    Follow(_diamond, SelfEventType::UPDATE_DIAMOND, MsgType::TOP_BAR_FLASH_DIAMOND,
           comDiamond->tlFlashDiamond);
}

void UIMainTopBarFrame::InitControl() {
    comPower->btnAddPower->onClick.Set(this, [] { GameTool::ShowBuyPowerWindow(); });
    comCoin->btnAddCoin->onClick.Set(
        this, [this] { GoToStoreSection(MsgType::GO_TO_BUY_COIN, GameTool::GoToStoreBuyCoin); });
    comDiamond->btnAddDiamond->onClick.Set(this, [this] {
        GoToStoreSection(MsgType::GO_TO_BUY_DIAMOND, GameTool::GoToStoreBuyDiamond);
    });
    for (const MsgType change : {MsgType::PLAYER_LEVEL_CHANGE, MsgType::PLAYER_EXP_CHANGE}) {
        Message::AddListener(change, this, &UIMainTopBarFrame::UpdatePlayerLevelAndExp);
    }
    TimeManager::Add(1.f, {this, &UIMainTopBarFrame::UpdatePower}, true);
}

void UIMainTopBarFrame::CapturePositions() {
    TopBars& bars = *TopBars::inst();
    // Bars built within the delay each schedule a capture; the exchange lets the first through and
    // turns the rest away.
    if (std::exchange(bars.positionsCaptured, true)) return;
    bars.powerPosition = WorldCenterOf(comPower->imgPower);
    bars.coinPosition = WorldCenterOf(comCoin->imgCoin);
    bars.diamondPosition = WorldCenterOf(comDiamond->imgDiamond);
}

void UIMainTopBarFrame::Follow(Counter& counter, SelfEventType changed, MsgType arrived,
                               Ref<Transition> flash) {
    Show(counter, counter.Balance());
    // The amount sent with the event is ignored and the balance read afresh. With showEffect set,
    // shown keeps the old number, which CountUp needs as its start.
    EventCenter::AddListener(changed, this, [this, &counter](int, bool showEffect) {
        if (!showEffect) Show(counter, counter.Balance());
    });
    Message::AddListener(arrived, this, [this, flash] {
        flash->Play();
        PlayFlashSound(COLLECT_SOUND);
    });
    flash->SetHook("flashText", {this, [this, &counter] { CountUp(counter); }});
}

void UIMainTopBarFrame::Show(Counter& counter, int number) {
    counter.shown = number;
    (this->*counter.draw)(number);
}

// Schedules ten draws 0.04 s apart, the last at 0.36 s. From 100 to 125 the step is 25 / 10 = 2,
// so it draws 102, 104 and so on to 118, then 125, because the last draw takes end itself and
// absorbs the remainder. A gap below ten uses a step of 1: from 100 to 103 it reaches 103 on the
// third draw and the minimum below holds it there.
void UIMainTopBarFrame::CountUp(Counter& counter) {
    const int64_t start = counter.shown;
    const int64_t end = counter.Balance();
    const int64_t step = std::abs(end - start) >= COUNT_STEPS ? (end - start) / COUNT_STEPS : 1;
    for (int i = 1; i <= COUNT_STEPS; ++i) {
        const int64_t number = i == COUNT_STEPS ? end : start + i * step;
        // The player may spend while it counts.
        const auto show = [this, &counter, number] {
            // The balance is read when the draw fires: if 118 is due but spending has left 110, it
            // shows 110.
            Show(counter, static_cast<int>(std::min<int64_t>(number, counter.Balance())));
        };
        TimeManager::Add(static_cast<float>(i - 1) * COUNT_INTERVAL, {this, show}, 1);
    }
}

void UIMainTopBarFrame::PlayFlashSound(const std::string& soundPath) {
    // Each bar listens for the arrival, so one of them must be chosen or the sounds would double
    // up.
    if (TopBars::inst()->oldest() != this) return;
    const auto play = [soundPath] { SoundTool::inst()->PlaySoundEffect(soundPath); };
    for (const float delay : COLLECT_SOUND_TIMES)
        TimeManager::Add(delay, {GameLifetime(), play}, 1);
}

void UIMainTopBarFrame::UpdatePower() {
    UpdatePowerRecover();
    // Redraws the number on screen, not the balance, so a gain still in flight is not revealed
    // early.
    UpdatePowerText(_power.shown);
}

void UIMainTopBarFrame::UpdatePowerRecover() {
    const std::optional<uint32_t> secondsLeft = PowerRecovery::Step();
    comPower->txtPowerRecoverTime->SetVisible(secondsLeft.has_value());
    if (secondsLeft)
        comPower->txtPowerRecoverTime->SetText(TimeTool::FormatSecondToMMSS(*secondsLeft));
}

void UIMainTopBarFrame::UpdatePowerText(int curPower) {
    const int cap = PowerRecovery::GetRecoverMaxPower();
    comPower->txtPower->SetText(Format("{0}/{1}", curPower, cap));
    comPower->imgPlayerPowerSlider->SetFillAmount(static_cast<float>(curPower) /
                                                  static_cast<float>(cap));
}

void UIMainTopBarFrame::UpdateCoin(int coinCount) {
    comCoin->txtCoin->SetText(std::to_string(coinCount));
}

void UIMainTopBarFrame::UpdateDiamond(int diamondCount) {
    comDiamond->txtDiamond->SetText(std::to_string(diamondCount));
}

void UIMainTopBarFrame::UpdatePlayerLevelAndExp() {
    const GameManager& game = *GameManager::inst();
    comCharLv->txtPlayerLv->SetText(std::to_string(game.GetPlayerLv()));
    const int needed = game.GetexperienceMax();
    // Guards the division below. The level is already written by now, and the slider keeps its
    // earlier fill.
    if (needed <= 0) return Log::Info("UpdatePlayerLevel expMax is 0");
    comCharLv->imgPlayerExpSlider->SetFillAmount(static_cast<float>(game.Getexperience()) /
                                                 static_cast<float>(needed));
}

// The page index is cast straight to Place, so the enum must keep the order of the pages. An index
// outside it does nothing.
void UIMainTopBarFrame::GoToStoreSection(MsgType goToSection, void (*goToStore)()) {
    const auto scroll = [goToSection] { Message::Send(goToSection, true); };
    switch (static_cast<Place>(ctrlCurFrame->selectedIndex())) {
        case Place::WINDOW:
            WindowManager::Open<BuyDiamondWindow>();
            // Tied to the game's lifetime, not the bar's; scroll captures the section by value and
            // needs nothing of the bar.
            TimeManager::Add(STORE_SCROLL_DELAY, {GameLifetime(), scroll}, 1);
            return;
        case Place::MAIN_SCREEN:
            // With the shop tab already active, the message alone is sent; from another tab
            // goToStore takes over.
            return MainModel::inst()->activeBtn == BottomBarBtn::SHOP ? scroll() : goToStore();
        case Place::STORE: return scroll();
    }
}

}  // namespace tarnwick
