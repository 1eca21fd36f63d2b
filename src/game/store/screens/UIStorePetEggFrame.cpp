/*
 * Runs the store's pet egg section, where a green and a purple egg can each be opened once or ten
 * times, and the green one is also free at intervals. Construction paints everything first and
 * then subscribes, so later events only rerun the refresh they affect. Opening is handed to
 * command objects, and the tip buttons open a preview window. The section hides itself until the
 * pet function is unlocked.
 */
#include "game/store/screens/UIStorePetEggFrame.h"
#include "game/core/EventCenter.h"

#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/chests/PetEggCommonds.h"
#include "game/store/screens/ChestCards.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

constexpr float EGG_SCALE = 320;

// The values are page indices of the green egg's `ctrlFree`, so their order must match the pages
// of that controller.
enum FreePage { FREE_WITH_VIDEO, FREE, COUNT_DOWN };

}  // namespace

void UIStorePetEggFrame::OnConstructed() {
    InitView();
    InitControl();
}

void UIStorePetEggFrame::InitView() {
    RefreshVisible();
    RefreshPurpleGuaranteed();
    RefreshGreenFreeState();
    RefreshPrices();
    ShowEggs();
}

void UIStorePetEggFrame::InitControl() {
    UIStorePetEggGreen& green = *btnPetEggGreen;
    UIStorePetEggPurple& purple = *btnPetEggPurple;
    green.btnOpenOnce->onClick.Add(this, [this] { OnGreenOpen(false); });
    green.btnOpenMultipleTimes->onClick.Add(this, [this] { OnGreenOpen(true); });
    green.btnTip->onClick.Add(this, &UIStorePetEggFrame::OnGreenTip);
    purple.btnOpenOnce->onClick.Add(this, [this] { OnPurpleOpen(false); });
    purple.btnOpenMultipleTimes->onClick.Add(this, [this] { OnPurpleOpen(true); });
    purple.btnTip->onClick.Add(this, &UIStorePetEggFrame::OnPurpleTip);
    StopAtTipButton(*green.btnTip);
    StopAtTipButton(*purple.btnTip);

    // The purple egg's counter is announced under either name.
    StoreModel& store = *StoreModel::inst();
    store.AddListener(StoreEvent::PET_EGG_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE, this,
                      &UIStorePetEggFrame::RefreshPurpleGuaranteed);
    store.AddListener(StoreEvent::CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE, this,
                      &UIStorePetEggFrame::RefreshPurpleGuaranteed);
    PetModel::inst()->AddListener(PetEvent::UNLOCK_PET_FUNCTION, this,
                                  &UIStorePetEggFrame::RefreshVisible);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &UIStorePetEggFrame::RefreshGreenFreeState);
    // Nothing announces that the free interval has run out, so the green egg's state is checked on
    // a timer, which also moves its countdown.
    TimeManager::Add(1, {this, &UIStorePetEggFrame::RefreshGreenFreeState}, true);
    // The prices are fixed, so a change in diamonds only needs the four buttons to recolour the
    // price each already holds.
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, this, [this](int, bool) {
        btnPetEggGreen->btnOpenOnce->RefreshShortage();
        btnPetEggGreen->btnOpenMultipleTimes->RefreshShortage();
        btnPetEggPurple->btnOpenOnce->RefreshShortage();
        btnPetEggPurple->btnOpenMultipleTimes->RefreshShortage();
    });
}

// The listeners stay in place while the section is hidden, so it is up to date when the unlock
// event shows it.
void UIStorePetEggFrame::RefreshVisible() { SetVisible(PetModel::inst()->petFunctionUnlocked()); }

void UIStorePetEggFrame::RefreshPurpleGuaranteed() {
    btnPetEggPurple->txtGuaranteedLeftOpenTimes->SetVar(
        "count", StoreModel::inst()->petEggPurpleGuaranteedLeftOpenTimes());
}

void UIStorePetEggFrame::RefreshGreenFreeState() {
    const StoreModel& store = *StoreModel::inst();
    UIStorePetEggGreen& green = *btnPetEggGreen;
    // Dropping the fraction keeps the countdown at 1 or more for as long as it is shown. With an
    // interval of 100, 99.9 seconds elapsed becomes 99 and leaves 1, and at 100 the egg is free.
    const auto elapsed =
        static_cast<int64_t>((Clock::Now() - store.petEggGreenLastFreeOpenTime()).totalSeconds());
    // A player who has never opened a green egg gets the first one free without a video, whatever
    // the stored time says, so this test has to come before the interval.
    if (store.petEggGreenOpenTimes == 0) {
        green.ctrlFree->SetSelectedIndex(FREE);
        green.txtCanOpenTimes->SetText("1");
    } else if (elapsed >= PET_EGG_GREEN_FREE_INTERVAL) {
        // This is asked again on each refresh, so the page follows when the player gains or loses
        // the right to skip the video.
        const bool skipsVideo = StoreVideo(PET_EGG_GREEN_AD_SCENE).IsSkipped();
        green.ctrlFree->SetSelectedIndex(skipsVideo ? FREE : FREE_WITH_VIDEO);
        green.txtCanOpenTimes->SetText("1");
    } else {
        green.txtCountDown->SetVar(
            "CountDown",
            ChestCountDown(static_cast<double>(PET_EGG_GREEN_FREE_INTERVAL - elapsed)));
        green.ctrlFree->SetSelectedIndex(COUNT_DOWN);
    }
}

// The 1 and 10 are only the numbers on the buttons. The handlers pass just a single or multiple
// flag to the commands, so these figures must agree with what the commands open.
void UIStorePetEggFrame::RefreshPrices() {
    btnPetEggGreen->btnOpenOnce->SetOpens(1, PET_EGG_GREEN_COST);
    btnPetEggGreen->btnOpenMultipleTimes->SetOpens(10, PET_EGG_GREEN_MULTI_OPEN_COST);
    btnPetEggPurple->btnOpenOnce->SetOpens(1, PET_EGG_PURPLE_COST);
    btnPetEggPurple->btnOpenMultipleTimes->SetOpens(10, PET_EGG_PURPLE_MULTI_OPEN_COST);
}

void UIStorePetEggFrame::ShowEggs() {
    ShowInHolder(btnPetEggGreen->petEggHolder, Template::Load(PET_EGG_GREEN_PREFAB_PATH),
                 EGG_SCALE);
    ShowInHolder(btnPetEggPurple->petEggHolder, Template::Load(PET_EGG_PURPLE_PREFAB_PATH),
                 EGG_SCALE);
}

// The tutorial step ends after either button, though the store's pointer shows only the single
// open. The command's outcome is not looked at, so a refused open ends the step too.
void UIStorePetEggFrame::OnGreenOpen(bool multiOpen) {
    OpenPetEggGreenCommond(multiOpen).Excute();
    GuideTool::CompleteIfCurrent(GuideKey::OPEN_PET_EGG_GREEN);
}

void UIStorePetEggFrame::OnPurpleOpen(bool multiOpen) {
    OpenPetEggPurpleCommond(multiOpen).Excute();
}

// The preview shows the last entry of the egg's drop list, so that list must never be empty. Green
// has no guaranteed-open counter and passes 0.
void UIStorePetEggFrame::OnGreenTip(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(StoreChestType::PET_EGG_GREEN,
                                                   PET_EGG_GREEN_DROP_IDS.back(), std::string(), 0);
}

// Unlike green, the purple preview also gets the number of opens left until the guaranteed one,
// read at the moment of the tap.
void UIStorePetEggFrame::OnPurpleTip(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(
        StoreChestType::PET_EGG_PURPLE, PET_EGG_PURPLE_DROP_IDS.back(), std::string(),
        StoreModel::inst()->petEggPurpleGuaranteedLeftOpenTimes());
}

}  // namespace tarnwick
