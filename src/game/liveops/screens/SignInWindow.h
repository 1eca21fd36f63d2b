#pragma once

#include "game/liveops/screens/DiamondMemberFrames.h"
#include "game/liveops/screens/QuestPages.h"
#include "game/liveops/screens/SignInComponents.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The skin of SignInWindow; `ctrlPage` is a SignInWindow::FramePage.
class UISignInFrame : public Container {
public:
    UI_COMPONENT(UISignInFrame, "SignIn/SignInFrame");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UISignInTopCom> frmTitle{this, "frmTitle"};
    Child<UISignInAngelHolder> frmAngelHolder{this, "frmAngelHolder"};
    Child<UISignInRewardListCom> rewardFrame{this, "rewardFrame"};
    Child<UIBuyDiamondMemberFrame> frmBuyDiamondMember{this, "frmBuyDiamondMember"};
    Child<UIDiamondMemberRewardListCom> frmDiamondMemberReward{this, "frmDiamondMemberReward"};
    Child<UIDailyQuestFrame> frmDailyQuest{this, "frmDailyQuest"};
    Child<UIAchievementQuestFrame> frmAchievementQuest{this, "frmAchievementQuest"};
    Child<ListView> lstPageBtn{this, "lstPageBtn"};
};

// The hub of the day: the calendar, the diamond club, the daily quests and the achievements. It
// opens on the page that most needs the player, and marks each tab that has something to collect.
class SignInWindow : public WindowOf<UISignInFrame> {
public:
    enum class PageBtnPage { SIGN_IN, DIAMOND_MEMBER, DAILY_QUEST, ACHIEVEMENT_QUEST };
    enum class FramePage {
        SIGN_IN,
        DIAMOND_MEMBER_NOT_BOUGHT,
        DIAMOND_MEMBER_BOUGHT,
        DAILY_QUEST,
        ACHIEVEMENT_QUEST
    };
    static constexpr int PAGE_BUTTON_COUNT = 4;

    SignInWindow() : WindowOf(FULL_SCREEN) {}

    FramePage page() const;

    // Builds the hub once out of sight, every page filled, so that its first opening finds its
    // package, pictures and texts ready. The game's chance is left as it was.
    static void Prepare();

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    static bool DiamondMemberActive();
    void ShowPage(FramePage page);
    static void FillPage(UISignInFrame& frame, FramePage page);
    void ChoosePriorityPage();
    void RenderPageBtn(int index, UISignInPageBtn& button);
    void RefreshPageBtns();
    void OnPageBtnClick(int index);
    void SendSignInShown();
    void SendDiamondMemberShown();
    void RestartDailyQuestCountDown();
    void OnDailyQuestCountDown();
    void RefreshDailyQuestCountDown();

    void OnDrawSignInReward();
    void OnBuyDiamondMember();
    void OnGetDiamondMemberReward();

    bool _SignInEvent = false;
    bool _DiamondMemberEvent = false;
    uint32_t _dailyQuestCountDown = 0;
};

}  // namespace tarnwick
