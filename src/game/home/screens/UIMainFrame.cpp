/*
 * Runs the middle of the home page: the chosen section with its island and progress, the start of
 * its battle, the switch between normal and hero mode, the expedition button and the tutorial's
 * arrow. OnConstructed fills in the page part by part, then starts the timer and the guide's
 * listeners. The mode button only changes the choice held by GameManager; the redraw comes from
 * the listeners for the section messages.
 */
#include "game/home/screens/UIMainFrame.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/PlatformTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/MainModel.h"
#include "game/home/SectionChoice.h"
#include "game/home/screens/FirstTime.h"
#include "game/home/screens/Island.h"
#include "game/home/screens/SectionSelectWindow.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/pets/PetModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr const char* ISLAND_FRAME_NAME = "ui://Main/Island{0}Frame";
constexpr const char* MAIN_EFFECT2_PATH = "Perfabs/Main/MainEffect2";
constexpr float GUIDE_DELAY = 0.01f;
// The other modes stay out of sight until so many sections are passed.
constexpr int SECTIONS_BEFORE_MODES = 2;

// Compares the chosen section with the furthest one reached. With the front at 4, section 3 reads
// as passed, section 4 shows its best count, and section 5 shows 0 of its total.
std::string ProgressText() {
    const int index = SectionChoice::Index();
    const int front = SectionChoice::FrontIndex();
    if (index < front) return GameText::PASSED();
    const auto game = GameManager::inst();
    const SectionData& row = SectionChoice::Section();
    const SectionPassInfo& best = game->GetSectionPassInfo(game->selectSectionGroup());
    // A save may have chosen a section beyond the furthest one reached: it is not cleared, and
    // the best counts belong to the section being fought, so it shows none of them.
    const bool reached = index == front;
    // Challenge sections are measured in waves and the others in maps, so both the count and its
    // total change together.
    if (row.sectionMode == SectionMode::CHALLENGE) {
        return GameText::CURR_CHECK_POINT_CHALLENGE(reached ? best.passWaveCount : 0,
                                                    game->GetSectionWaveCount(row.section));
    }
    return GameText::CURR_CHECK_POINT(reached ? best.passMapCount : 0,
                                      game->GetSectionMapCount(row.section));
}

void OnStartBtnClick() {
    for (const char* key : {GuideKey::ENTER_BATTLE, GuideKey::ENTER_BATTLE2,
                            GuideKey::ENTER_BATTLE3, GuideKey::GO_TO_HERO_MODE_SECTION}) {
        if (!GuideTool::IsCurrGuide(key)) continue;
        // Completing one step may make the next of these current.
        GuideTool::SetGuideComplete(key);
        break;
    }
    // This is the same section whose cost RefreshSelectSection writes on the button, so the player
    // enters what the page shows.
    GameTool::TryEnterBattle(SectionChoice::Section());
}

void OnSelectSectionGroupBtnClick() {
    if (!GameModel::inst()->heroModelUnlocked()) {
        return GameTool::ShowGameTip(GameText::MAIN_QUEST_UNLOCK());
    }
    const auto game = GameManager::inst();
    // Works as a toggle: any group other than normal mode leads back to normal mode, and normal
    // mode leads to hero mode.
    if (game->selectSectionGroup() != SectionGroup::NORMAL_MODE) {
        return game->SetSelectSectionGroup(SectionGroup::NORMAL_MODE);
    }
    game->SetSelectSectionGroup(SectionGroup::HERO_MODE);
    // Asked only after a switch into hero mode, so a tap while locked or a return to normal mode
    // never reaches it.
    if (IsFirstTime(PrefsKey::FIRST_CHANGE_HERO_MODE_SECTION_GROUP)) {
        AnalysticsUtil::CollectFirstChangeHeroModeSectionGroup();
    }
}

void OnExpeditionBtnClick() {
    ExpeditionModel& expedition = *ExpeditionModel::inst();
    if (!expedition.expeditionOpened()) return GameTool::ShowGameTip(GameText::MAIN_QUEST_UNLOCK());
    WindowManager::Open<ExpeditionWindow>();
    GuideTool::SetGuideComplete(GuideKey::GO_TO_EXPEDITION);
    AnalysticsUtil::CollectEnterExpeditionEvent();
    // The exchange sets the flag and hands back its old value. The first opening gets false and
    // goes on to report floor 0 and save; later ones get true and stop here. The flag has to be
    // set before the save below.
    if (std::exchange(expedition.openedExpeditionWindow, true)) return;
    AnalysticsUtil::CollectGoToExpeditionFloorEvent(0);
    expedition.SaveExpeditionInfo();
}

}  // namespace

// OnSecondUpdate touches both the entry buttons and the offers, so both are set up before the
// timer starts.
void UIMainFrame::OnConstructed() {
    PurchaseWindowTool::ResetPopupWindowData();
    // Without a notch the height is zero, so the strip takes no room.
    imgBangs->SetHeight(PlatformTool::hasBangs ? NOTCH_ROOM : 0);
    ShowScenery(mainEffect2Holder, MAIN_EFFECT2_PATH);
    InitSection();
    InitEntries();
    InitOffers();
    PrepareHeavyWindows();

    TimeManager::Add(1, {this, &UIMainFrame::OnSecondUpdate}, true);
    TimeManager::Add(GUIDE_DELAY, {this, &UIMainFrame::RefreshGuide}, false);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &UIMainFrame::RefreshGuide);
    // The event carries the tab as an int, hence the cast. The arrow is worked out again on the
    // way home because GuideTarget also reads state besides the guide's key, such as
    // showEnterBattle2Guide.
    EventCenter::AddListener(SelfEventType::MENU, this, [this](int tab) {
        if (tab == static_cast<int>(BottomBarBtn::HOME)) RefreshGuide();
    });
}

void UIMainFrame::InitSection() {
    const auto game = GameManager::inst();
    // An index of 1 hides all three buttons and 2 shows them. Being visible is not being unlocked:
    // the lock is drawn separately below, and a tap on a locked mode gives a tip.
    const bool showsModes = game->GetSectionPassInfo(SectionGroup::NORMAL_MODE).currSectionIndex >=
                            SECTIONS_BEFORE_MODES;
    btnSelectSectionGroup->SetVisible(showsModes);
    btnExpedition->SetVisible(showsModes);
    btnExpeditionRank->SetVisible(showsModes);
    RefreshSelectSection();
    RefreshSelectSectionGroup();
    RefreshSelectSectionGroupUnlockState();
    RefreshExpeditionUnlockState();

    btnStart->onClick.Add(this, [] { OnStartBtnClick(); });
    btnSelectSectionGroup->onClick.Add(this, [] { OnSelectSectionGroupBtnClick(); });
    btnExpedition->onClick.Add(this, [] { OnExpeditionBtnClick(); });
    islandHolder->onClick.Add(this, [] { WindowManager::Open<SectionSelectWindow>(); });
    Message::AddListener(MsgType::SELECT_SECTION_CHANGE, this, &UIMainFrame::RefreshSelectSection);
    Message::AddListener(MsgType::SELECT_SECTION_GROUP_CHANGE, this,
                         &UIMainFrame::OnSelectSectionGroupChange);
    Message::AddListener(MsgType::UNLOCK_HERO_MODE, this,
                         &UIMainFrame::RefreshSelectSectionGroupUnlockState);
    ExpeditionModel::inst()->AddListener(ExpeditionEvent::UNLOCK_EXPEDITION, this,
                                         &UIMainFrame::RefreshExpeditionUnlockState);
    // A change of hero or pet only dresses the island again; ShowIsland is left to
    // RefreshSelectSection, since the section stays the same.
    const auto dress = [this] { DressIsland(*islandHolder); };
    HeroModel::inst()->AddListener(HeroEvent::SELECTED_HERO_CHANGE, this, dress);
    for (const PetEvent event : {PetEvent::PET_GO_TO_BATTLE, PetEvent::PET_CANCEL_BATTLE}) {
        PetModel::inst()->AddListener(event, this, dress);
    }
}

void UIMainFrame::RefreshSelectSection() {
    ShowIsland(*islandHolder, ISLAND_FRAME_NAME, SectionChoice::Index());
    txtCurrSection->SetText(SectionChoice::TitleOf(SectionChoice::Index()));
    txtCurrCheckPoint->SetText(ProgressText());
    btnStart->Get<TextField>("txtCost")->SetText(
        GameTool::CountText(SectionChoice::Section().cosrPower));
}

void UIMainFrame::RefreshSelectSectionGroup() {
    const bool heroMode = GameManager::inst()->IsHeroMode();
    btnSelectSectionGroup->ctrlIsHeroMode->SetSelectedIndex(heroMode);
    // The reward model keeps its own copy of the mode, and the text on the achievement button is
    // chosen by it.
    AchievementRewardModel::inst()->heroMode = heroMode;
}

void UIMainFrame::RefreshSelectSectionGroupUnlockState() {
    btnSelectSectionGroup->ctrlUnlock->SetSelectedIndex(GameModel::inst()->heroModelUnlocked());
}

void UIMainFrame::RefreshExpeditionUnlockState() {
    btnExpedition->ctrlUnlock->SetSelectedIndex(ExpeditionModel::inst()->expeditionOpened());
}

// The group comes first because it updates the reward model's heroMode, which
// RefreshAchievementRewardBtn then reads. In the other order the button would show the text of the
// mode just left.
void UIMainFrame::OnSelectSectionGroupChange() {
    RefreshSelectSectionGroup();
    RefreshSelectSection();
    RefreshAchievementRewardBtn();
    RefreshGuide();
}

// Some of these states turn with the clock alone, such as the moment the expedition can be reset,
// so they are asked for again on each tick.
void UIMainFrame::OnSecondUpdate() {
    RefreshTimeRewardBtn();
    RefreshAchievementRewardBtn();
    RefreshOffers();
    RefreshSignInBtn();
    RefreshSuperRouletteBtn();
    RefreshExpeditionBtnRedDot();
}

// Maps the current step to a button on this page. A step that matches none gives null, and
// RefreshGuide then hides the arrow.
Ref<Widget> UIMainFrame::GuideTarget() const {
    using namespace GuideKey;
    const std::string& key = GuideModel::inst()->currGuideKey();
    const Ref<Widget> start = btnStart;
    if (key == ENTER_BATTLE || key == ENTER_BATTLE3) return start;
    // Without the flag this step falls through every test below and ends with no arrow.
    if (key == ENTER_BATTLE2 && GuideModel::inst()->showEnterBattle2Guide) return start;
    // This step has two stages: the arrow points at the mode button first, and once hero mode is
    // on, at the start button. OnSelectSectionGroupChange moves it by calling RefreshGuide.
    if (key == GO_TO_HERO_MODE_SECTION) {
        if (GameManager::inst()->IsHeroMode()) return start;
        return btnSelectSectionGroup;
    }
    if (key == GET_MATCH_TOKEN_REWARD) return btnMatchToken;
    if (key == GET_ACHIEVEMENT_REWARD) return btnAchievement;
    if (key == CLICK_MAIN_QUEST) return btnMainQuest;
    if (key == RECEIVE_FAST_TIME_REWARD) return btnTimeReward;
    if (key == GO_TO_BAR) return btnBar;
    if (key == GO_TO_EXPEDITION) return btnExpedition;
    return nullptr;
}

void UIMainFrame::RefreshGuide() {
    const Ref<Widget> target = GuideTarget();
    if (!target) return frmGuide->Hide();
    frmGuide->PointAt(target, frmGuide->tFingerAndLight);
}

}  // namespace tarnwick
