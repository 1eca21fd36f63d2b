/*
 * Switches the main screen between its five tabs and points the tutorial's arrow at the one the
 * current step needs. Taps and jump messages both end in OnBtnClick, which checks the lock,
 * activates the tab and broadcasts MENU with its index; reports and purchase offers are for taps
 * only. The arrow is worked out anew after each accepted click and each change of step, from the
 * active tab, the step's tab and _switchMain, which remembers that the player has been home during
 * this step.
 */
#include "game/home/screens/UIMainBottomBarFrame.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/screens/FirstTime.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowTool.h"

namespace tarnwick {
namespace {

using enum BottomBarBtn;

constexpr float GUIDE_DELAY = 0.1f;
// Analytics ask whether the player looks at the equipment before the first try at this section.
constexpr int WATCHED_SECTION = 3;

// The message that jumps to each tab.
constexpr std::pair<BottomBarBtn, MsgType> TABS[] = {
    {SHOP, MsgType::GO_TO_STORE},
    {CHAR, MsgType::GO_TO_CHAR_PAGE},
    {HOME, MsgType::GO_TO_MAIN_PAGE},
    {TALENT, MsgType::GO_TO_TALENT_PAGE},
    {ACTIVITY, MsgType::GO_TO_ACTIVITY_PAGE},
};

// The page on which each step of the tutorial is done.
constexpr std::pair<const char*, BottomBarBtn> GUIDE_TABS[] = {
    {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE, SHOP},
    {GuideKey::OPEN_EQUIP_CHEST_PURPLE, SHOP},
    {GuideKey::OPEN_PET_EGG_GREEN, SHOP},
    {GuideKey::EQUIP_FIRST_WEAPON, CHAR},
    {GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1, CHAR},
    {GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2, CHAR},
    {GuideKey::UNLOCK_NEW_HERO, CHAR},
    {GuideKey::HERO_CHANGE, CHAR},
    {GuideKey::EQUIP_UPGRADE, CHAR},
    {GuideKey::EQUIP_COMPOUND, CHAR},
    {GuideKey::HERO_UPGRADE, CHAR},
    {GuideKey::HERO_AWAKE, CHAR},
    {GuideKey::PET_GO_TO_BATTLE, CHAR},
    {GuideKey::PET_UPGRADE, CHAR},
    {GuideKey::PET_AWAKE, CHAR},
    {GuideKey::PUT_ON_NECKLACE_OR_RING, CHAR},
    {GuideKey::TALENT_UPGRADE, TALENT},
    {GuideKey::GO_TO_ACTIVITY_SECTION, ACTIVITY},
    {GuideKey::SELECT_ACTIVITY_DIFFICULTY, ACTIVITY},
    {GuideKey::ENTER_BATTLE, HOME},
    {GuideKey::ENTER_BATTLE2, HOME},
    {GuideKey::ENTER_BATTLE3, HOME},
};

// Empty when no listed step is the current one, which RefreshBottomBtnGuide takes as a reason to
// hide the arrow.
std::optional<BottomBarBtn> TabOfCurrGuide() {
    for (const auto& [key, tab] : GUIDE_TABS) {
        if (GuideTool::IsCurrGuide(key)) return tab;
    }
    return std::nullopt;
}

void ReportEquipPageClick() {
    if (IsFirstTime(PrefsKey::FIRST_CLICK_EQUIP_PAGE)) AnalysticsUtil::CollectFirstClickEquipPage();
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    // IsFirstTime is asked last, so its key is not touched until the best section is 3 and has not
    // been entered yet.
    if (best == WATCHED_SECTION && BattleModel::inst()->GetSectionEnterCount(best) == 0 &&
        IsFirstTime(PrefsKey::FINISH_SECTION2_CLICK_EQUIP_PAGE)) {
        AnalysticsUtil::CollectClickEquipPage();
    }
}

// Each branch tests the tab before the key, so a click asks only about its own page. Home has no
// such report.
void ReportFirstClick(BottomBarBtn tab) {
    if (tab == CHAR) {
        ReportEquipPageClick();
    } else if (tab == SHOP && IsFirstTime(PrefsKey::FIRST_CLICK_STORE_PAGE)) {
        AnalysticsUtil::CollectFirstClickStorePage();
    } else if (tab == TALENT && IsFirstTime(PrefsKey::FIRST_CLICK_TALENT_PAGE)) {
        AnalysticsUtil::CollectFirstClickTalentPage();
    } else if (tab == ACTIVITY && IsFirstTime(PrefsKey::FIRST_CLICK_ACTIVITY_PAGE)) {
        AnalysticsUtil::CollectFirstClickActivityPage();
    }
}

// False at the highest total level however few coins there are, and false when the coins suffice.
bool OnlyCoinsHoldTalentsBack() {
    const TalentModel& talents = *TalentModel::inst();
    return talents.talentTotalLv < talents.GetMaxTotalLv() &&
           GameManager::inst()->GetCoin() < talents.upgradeNeedCoin() &&
           TalentTool::GetCanUpgradeTimes(false) > 0;
}

void ShowPurchaseWindow(BottomBarBtn from, BottomBarBtn to) {
    // Leaving the talent page clears the flag whether or not the offer follows, so one upgrade
    // click counts for one departure. Without a coin offer a move from talents to home can still
    // bring up the main page's offer; the two do not open together.
    if (from == TALENT && std::exchange(TalentModel::inst()->bClickUpgrade, false) &&
        OnlyCoinsHoldTalentsBack()) {
        PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow();
    } else if (to == HOME) {
        PurchaseWindowTool::ShowMainPagePurchaseAutoPopupWindow(true);
    }
}

// Equipment loses its new tags on entering the character page, but counts as viewed only on
// leaving it. The store's theme gift tip is likewise settled on leaving.
void MarkAsSeen(BottomBarBtn from, BottomBarBtn to) {
    if (to == CHAR) EquipModel::inst()->ClearAllNewTag();
    if (from == CHAR) EquipModel::inst()->SetAllEquipViewed();
    if (from == SHOP && !StoreModel::inst()->showedThemeGiftTip()) {
        StoreModel::inst()->SetShowedThemeGiftTip(true);
    }
}

void OnEnterStore() {
    if (GuideTool::IsCurrGuide(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE) ||
        GuideTool::IsCurrGuide(GuideKey::OPEN_EQUIP_CHEST_PURPLE)) {
        Message::Send(MsgType::GO_TO_STORE_EQUIP_CHEST);
    } else if (GuideTool::IsCurrGuide(GuideKey::OPEN_PET_EGG_GREEN)) {
        Message::Send(MsgType::GO_TO_STORE_PET_EGG);
    }
    AnalysticsUtil::CollectUIShowShopPageEvent();
}

}  // namespace

void UIMainBottomBarFrame::OnConstructed() {
    InitView();
    InitTips();
    InitControl();
}

void UIMainBottomBarFrame::InitView() {
    for (const auto& [tab, jump] : TABS) Tab(tab)->SetType(tab);
    // Activated directly and not through OnBtnClick, so building the bar broadcasts no MENU and
    // reports no click.
    Activate(HOME);
    TimeManager::Add(GUIDE_DELAY, {this, &UIMainBottomBarFrame::RefreshBottomBtnGuide}, false);
}

void UIMainBottomBarFrame::InitControl() {
    for (const auto& [tab, jump] : TABS) {
        // The tab is captured by value, as both handlers outlive the loop. The flag tells a
        // player's tap from a jump by message.
        Tab(tab)->onClick.Add(this, [this, tab] { OnBtnClick(tab, true); });
        Message::AddListener(jump, this, [this, tab] { OnBtnClick(tab, false); });
    }
    EventCenter::AddListener(SelfEventType::BOTTOM, this, &UIMainBottomBarFrame::ShowSelf);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this, [this] {
        // A new step forgets the visit home, so the arrow may point there again.
        _switchMain = false;
        RefreshBottomBtnGuide();
    });
}

// Null for a value without a tab. IsLocked counts that as locked, which keeps OnBtnClick from
// activating it; the loops over TABS use the five values that have one.
Ref<UIBottomBarBtn> UIMainBottomBarFrame::Tab(BottomBarBtn index) const {
    switch (index) {
        case SHOP: return btnShop;
        case CHAR: return btnChar;
        case HOME: return btnHome;
        case TALENT: return btnTalent;
        case ACTIVITY: return btnActivity;
        default: return nullptr;
    }
}

bool UIMainBottomBarFrame::IsLocked(BottomBarBtn index) const {
    return !Tab(index) || Tab(index)->IsLocked();
}

void UIMainBottomBarFrame::PlayLockEffect(BottomBarBtn index) {
    if (Tab(index)) Tab(index)->tlShakingLock->Play();
}

void UIMainBottomBarFrame::Activate(BottomBarBtn index) {
    for (const auto& [tab, jump] : TABS) Tab(tab)->ActiveBtn(tab == index);
    // The model's copy is written together with the member, and both have to stay equal.
    MainModel::inst()->activeBtn = _activeBtnIdx = index;
}

void UIMainBottomBarFrame::OnBtnClick(BottomBarBtn index, bool charClick) {
    if (IsLocked(index)) {
        // A jump to a locked tab is dropped silently; a tap gets the shake, and on the activity
        // tab also a tip.
        if (!charClick) return;
        PlayLockEffect(index);
        if (index == ACTIVITY) GameTool::ShowGameTip(GameText::MAIN_QUEST_UNLOCK());
        return;
    }
    // Read before Activate overwrites it: the offers and the seen marks below depend on the page
    // being left.
    const BottomBarBtn previous = _activeBtnIdx;
    const bool changed = index != previous;
    if (index == HOME) {
        _switchMain = true;
        if (changed && GuideTool::IsCurrGuide(GuideKey::ENTER_BATTLE2)) {
            // Lifts the early return in RefreshBottomBtnGuide, so it has to be set before that
            // runs.
            GuideModel::inst()->showEnterBattle2Guide = true;
        }
    }
    Activate(index);
    if (charClick && changed) {
        ReportFirstClick(index);
        ShowPurchaseWindow(previous, index);
    }
    // Runs even when the tab is unchanged, because a tap on home while at home may have just set
    // _switchMain.
    RefreshBottomBtnGuide();
    // A tap on the open tab must not broadcast MENU again or mark anything as seen.
    if (!changed) return;

    EventCenter::Broadcast(SelfEventType::MENU, static_cast<int>(index));
    MarkAsSeen(previous, index);
    // Comes after the broadcast, so that listeners hear of the page change before the message that
    // jumps to a place within the store.
    if (index == SHOP) OnEnterStore();
}

void UIMainBottomBarFrame::RefreshBottomBtnGuide() {
    // Until the player comes home from another page, the second battle's step leaves the home
    // page's pointer alone. Away from home it points the way back to the start button like the
    // other battle steps: left where the step before had it, on that step's tab with its page
    // open, the pointer would ask for nothing there is to do.
    if (GuideTool::IsCurrGuide(GuideKey::ENTER_BATTLE2) &&
        !GuideModel::inst()->showEnterBattle2Guide && _activeBtnIdx == HOME) {
        return;
    }
    const std::optional<BottomBarBtn> wanted = TabOfCurrGuide();
    // Being at home during a home step counts as the visit. Say ENTER_BATTLE becomes current on
    // the character page: the arrow points at home. Once the player has gone there it hides, and
    // it stays hidden on a return to the character page until the step changes.
    if (wanted == HOME && _activeBtnIdx == HOME) _switchMain = true;
    if (!wanted || wanted == _activeBtnIdx || (wanted == HOME && _switchMain)) {
        return frmGuide->Hide();
    }
    // The page above runs down to the bar, so the arrow stands right on the tab.
    frmGuide->PointAt(Tab(*wanted), frmGuide->tArrowAndLight, UIGuideFrame::ArrowAt::TOP_EDGE);
}

}  // namespace tarnwick
