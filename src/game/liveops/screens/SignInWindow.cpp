/*
 * Runs the hub window that holds the sign-in calendar, the daily quests, the achievements and the
 * diamond membership. The skin's page controller is the one record of what is shown; ShowPage sets
 * it and has the page build its rows. ChoosePriorityPage picks the page on opening, and the page
 * buttons change it afterwards. Model events and a tick each second redraw the buttons and their
 * red dots. Another tick runs down the time left for the daily quests, whose text is written only
 * while their page is up.
 */
#include "game/liveops/screens/SignInWindow.h"

#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/SignInModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr const char* ITEM_EFFECT = "Perfabs/Wyv_zpgy";
constexpr const char* SIGN_IN_PAGE_NAME = "SIGN_IN";

// Runs from a full day at midnight down to 1, never 0: at 18:00:00, 64800 seconds have passed and
// 21600 are left.
uint32_t SecondsToMidnight() {
    return TimeTool::DAY_SECOND - static_cast<uint32_t>(Clock::Now().timeOfDay().totalSeconds());
}

}  // namespace

SignInWindow::FramePage SignInWindow::page() const {
    return static_cast<FramePage>(skin()->ctrlPage->selectedIndex());
}

// The clock is read here and at a quest reset; in between, the ticks lower the count themselves.
void SignInWindow::InitModel() { _dailyQuestCountDown = SecondsToMidnight(); }

void SignInWindow::Prepare() {
    WindowManager::Prepare<SignInWindow>([] {
        const Ref<UISignInFrame> frame = UISignInFrame::CreateInstance();
        // Fills the pages ahead of any window, which is why FillPage takes the frame as an
        // argument. When ShowPage fills them again later, they keep the rows they have.
        for (const FramePage page :
             {FramePage::SIGN_IN, FramePage::DAILY_QUEST, FramePage::ACHIEVEMENT_QUEST}) {
            FillPage(*frame, page);
        }
        return Ref<Container>(frame);
    });
}

void SignInWindow::InitView() {
    UISignInFrame& frame = *skin();
    frame.frmAngelHolder->ShowAngel();
    frame.lstPageBtn->SetItemRenderer(this, &SignInWindow::RenderPageBtn);
    frame.lstPageBtn->SetItemCount(PAGE_BUTTON_COUNT);
    // Has to come before the lines below: they ask page(), and the move-in needs the rows that
    // ShowPage builds.
    ChoosePriorityPage();
    // The rows of the page that it opens on come in one after another.
    if (page() == FramePage::DAILY_QUEST) frame.frmDailyQuest->ShowMoveInTransition();
    if (page() == FramePage::ACHIEVEMENT_QUEST) frame.frmAchievementQuest->ShowMoveInTransition();
    RefreshDailyQuestCountDown();
}

void SignInWindow::InitControl() {
    UISignInFrame& frame = *skin();
    TimeManager::Add(1.f, {this, &SignInWindow::OnDailyQuestCountDown}, true);
    // Some red dots change with time alone: a sign-in card whose countdown ends sends no event, so
    // this tick is what brings its dot up.
    TimeManager::Add(1.f, {this, &SignInWindow::RefreshPageBtns}, true);
    frame.btnClose->onClick.Add(this, &SignInWindow::OnCloseBtnClick);
    frame.frmBuyDiamondMember->btnClose->onClick.Add(this, &SignInWindow::OnCloseBtnClick);
    frame.lstPageBtn->onClickItem.Add(this, &SignInWindow::OnPageBtnClick);

    SignInModel::inst()->AddListener(SignInEvent::DRAW_SIGN_IN_REWARD, this,
                                     &SignInWindow::OnDrawSignInReward);
    DiamondMemberModel& member = *DiamondMemberModel::inst();
    member.AddListener(DiamondMemberEvent::BUY_DIAMOND_MEMBER_SUCCESS, this,
                       &SignInWindow::OnBuyDiamondMember);
    member.AddListener(DiamondMemberEvent::GET_REWARD, this,
                       &SignInWindow::OnGetDiamondMemberReward);
    QuestModel& quests = *QuestModel::inst();
    quests.AddListener(QuestEvent::QUEST_STATE_CHANGE, this, &SignInWindow::RefreshPageBtns);
    quests.AddListener(QuestEvent::DAILY_QUEST_RESET, this,
                       &SignInWindow::RestartDailyQuestCountDown);
}

// A membership counts as active only while rewards are left in it. Taking the last one hides its
// button and drops it from the choice of opening page.
bool SignInWindow::DiamondMemberActive() {
    const DiamondMemberModel& member = *DiamondMemberModel::inst();
    return member.isBought && !member.GetedAllReward();
}

void SignInWindow::ShowPage(FramePage page) {
    skin()->ctrlPage->SetSelectedIndex(static_cast<int>(page));
    FillPage(*skin(), page);
}

// A page's rows are built the first time that it is shown; the diamond club's are always there.
void SignInWindow::FillPage(UISignInFrame& frame, FramePage page) {
    switch (page) {
        case FramePage::SIGN_IN: return frame.rewardFrame->Fill(Template::Load(ITEM_EFFECT));
        case FramePage::DAILY_QUEST: return frame.frmDailyQuest->Fill();
        case FramePage::ACHIEVEMENT_QUEST: return frame.frmAchievementQuest->Fill();
        case FramePage::DIAMOND_MEMBER_NOT_BOUGHT:
        case FramePage::DIAMOND_MEMBER_BOUGHT: return;
    }
}

void SignInWindow::ChoosePriorityPage() {
    // The first match wins. An active membership comes first even if it has nothing to collect
    // today, so it also goes ahead of a waiting sign-in reward. Pages and buttons are numbered by
    // separate enums, as the membership has two pages but one button; each branch therefore sets
    // both.
    if (DiamondMemberActive()) {
        ShowPage(FramePage::DIAMOND_MEMBER_BOUGHT);
        skin()->lstPageBtn->SetSelectedIndex(static_cast<int>(PageBtnPage::DIAMOND_MEMBER));
        return SendDiamondMemberShown();
    }
    if (SignInModel::inst()->HasDrawSignInReward()) {
        ShowPage(FramePage::SIGN_IN);
        skin()->lstPageBtn->SetSelectedIndex(static_cast<int>(PageBtnPage::SIGN_IN));
        return SendSignInShown();
    }
    // Achievements open only when they alone have a reward to collect. If the daily quests have
    // one too, or neither has, the daily page below is shown.
    if (QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::ACHIEVEMENT) &&
        !QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::DAILY)) {
        ShowPage(FramePage::ACHIEVEMENT_QUEST);
        skin()->lstPageBtn->SetSelectedIndex(static_cast<int>(PageBtnPage::ACHIEVEMENT_QUEST));
        return;
    }
    ShowPage(FramePage::DAILY_QUEST);
    skin()->lstPageBtn->SetSelectedIndex(static_cast<int>(PageBtnPage::DAILY_QUEST));
}

void SignInWindow::RenderPageBtn(int index, UISignInPageBtn& button) {
    // The index serves both as the button's own page and as its PageBtnPage value, so the enum has
    // to keep the order of the pages in the skin.
    button.ctrlPage->SetSelectedIndex(index);
    bool redDot = false;
    switch (static_cast<PageBtnPage>(index)) {
        case PageBtnPage::SIGN_IN: redDot = SignInModel::inst()->HasDrawSignInReward(); break;
        case PageBtnPage::DIAMOND_MEMBER:
            // Set at each redraw, so the button appears after a purchase and goes after the last
            // reward without the window being opened again.
            button.SetVisible(DiamondMemberActive());
            redDot = DiamondMemberModel::inst()->HasReward();
            break;
        case PageBtnPage::DAILY_QUEST:
            redDot = QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::DAILY);
            break;
        case PageBtnPage::ACHIEVEMENT_QUEST:
            redDot = QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::ACHIEVEMENT);
            break;
    }
    button.imgRedDot->SetVisible(redDot);
}

// The count stays the same; setting it again is what runs RenderPageBtn for the buttons.
void SignInWindow::RefreshPageBtns() { skin()->lstPageBtn->SetItemCount(PAGE_BUTTON_COUNT); }

void SignInWindow::OnPageBtnClick(int index) {
    UISignInFrame& frame = *skin();
    switch (static_cast<PageBtnPage>(index)) {
        case PageBtnPage::SIGN_IN: ShowPage(FramePage::SIGN_IN); return SendSignInShown();
        case PageBtnPage::DIAMOND_MEMBER:
            ShowPage(DiamondMemberActive() ? FramePage::DIAMOND_MEMBER_BOUGHT
                                           : FramePage::DIAMOND_MEMBER_NOT_BOUGHT);
            return SendDiamondMemberShown();
        case PageBtnPage::DAILY_QUEST:
            ShowPage(FramePage::DAILY_QUEST);
            // Only after ShowPage, since it writes nothing on another page. The count has gone on
            // while the text stood still, and without this the old time would show until the next
            // tick.
            RefreshDailyQuestCountDown();
            return frame.frmDailyQuest->ShowMoveInTransition();
        case PageBtnPage::ACHIEVEMENT_QUEST:
            ShowPage(FramePage::ACHIEVEMENT_QUEST);
            return frame.frmAchievementQuest->ShowMoveInTransition();
    }
}

void SignInWindow::SendSignInShown() {
    // The exchange answers the old value, so only the first showing is reported, however often the
    // player comes back to the page.
    if (std::exchange(_SignInEvent, true)) return;
    AnalysticsUtil::CollectUIShowEvent(SIGN_IN_PAGE_NAME);
}

void SignInWindow::SendDiamondMemberShown() {
    if (std::exchange(_DiamondMemberEvent, true)) return;
    AnalysticsUtil::CollectUIShowEvent(UI_SHOW_TYPE::DIAMOND_MENBER, 0, 0, 0, 0);
}

void SignInWindow::OnDailyQuestCountDown() {
    // Held at 0 until DAILY_QUEST_RESET starts a new count, so a late reset shows no time below
    // zero.
    if (_dailyQuestCountDown > 0) --_dailyQuestCountDown;
    RefreshDailyQuestCountDown();
}

void SignInWindow::RefreshDailyQuestCountDown() {
    if (page() != FramePage::DAILY_QUEST) return;
    skin()->frmTitle->txtCoundDown->SetVar("CountDown",
                                           TimeTool::FormatSecondToHMS(_dailyQuestCountDown));
}

void SignInWindow::RestartDailyQuestCountDown() {
    _dailyQuestCountDown = SecondsToMidnight();
    RefreshDailyQuestCountDown();
    // The running tick is taken out before a new one goes in, so that two don't each take off a
    // second. The new one also starts a full second after the fresh count.
    TimeManager::Remove(Action{this, &SignInWindow::OnDailyQuestCountDown}, true);
    TimeManager::Add(1.f, {this, &SignInWindow::OnDailyQuestCountDown}, true);
}

void SignInWindow::OnDrawSignInReward() {
    // The card has recorded its claim before this event arrives, so the list moves to the day that
    // the model now gives.
    skin()->rewardFrame->ScrollToNextDay(true);
    RefreshPageBtns();
}

void SignInWindow::OnBuyDiamondMember() {
    // Only a player looking at the offer is moved to the bought page; on other pages the purchase
    // just brings up the button.
    if (page() == FramePage::DIAMOND_MEMBER_NOT_BOUGHT) ShowPage(FramePage::DIAMOND_MEMBER_BOUGHT);
    RefreshPageBtns();
}

void SignInWindow::OnGetDiamondMemberReward() {
    // With the last reward taken the membership is no longer active, so ChoosePriorityPage passes
    // it over and leads to another page. While rewards are left, the player stays here.
    if (page() == FramePage::DIAMOND_MEMBER_BOUGHT &&
        DiamondMemberModel::inst()->GetedAllReward()) {
        ChoosePriorityPage();
    }
    RefreshPageBtns();
}

}  // namespace tarnwick
