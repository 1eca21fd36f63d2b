/*
 * Declares the activity page as nested components: the outer frame with its tab buttons, the daily
 * frame inside it, and the card that the daily frame repeats. The card holds no logic; the daily
 * frame writes to its children and listens to its buttons. The outer frame keeps only the current
 * tab and the marks on the tab buttons. The two frames exchange nothing directly and agree because
 * they read the same models.
 */
#pragma once

#include <optional>

#include "game/core/SectionGroup.h"
#include "game/modes/screens/ActivitySectionButtons.h"
#include "game/modes/screens/Expedition2Frames.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIItemGrid.h"

namespace tarnwick {

struct ActivitySectionInfo;
struct SectionData;

// One activity group's card. It always shows the group's chosen difficulty.
class UIActivitySectionItem : public Container {
public:
    UI_COMPONENT(UIActivitySectionItem, "ActivitySection/ActivitySectionItem");

    // The values of `ctrlEnterTimes`.
    enum EnterTimes { ENTRIES_LEFT, ENTRIES_FOR_SALE, SOLD_OUT, LOCKED };

    Child<Controller> ctrlActivityIndex{this, "ctrlActivityIndex"};
    // Selects one of the EnterTimes values, so their order must match the pages of this
    // controller.
    Child<Controller> ctrlEnterTimes{this, "ctrlEnterTimes"};
    Child<TextField> txtActivityCloseCountDown{this, "txtActivityCloseCountDown"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    // Shows the entries left or, once those are used up, the number still for sale. The
    // controller's state tells which one is meant.
    Child<TextField> txtEnterTimes{this, "txtEnterTimes"};
    Child<UISelectDifficultyBtn> btnSelectDifficulty{this, "btnSelectDifficulty"};
    Child<UIEnterBtn> btnEnter{this, "btnEnter"};
    Child<UICostDiamondBtn> btnBuyCount{this, "btnBuyCount"};
    Child<UIActivityLockedBtn> btnLocked{this, "btnLocked"};
    Child<TextField> txtSweepTip{this, "txtSweepTip"};
    Child<TextField> txtActivityDesc{this, "txtActivityDesc"};
};

// The daily activities: five cards in a scrolling column, refreshed every second.
class UIActivityDailyActivityFrame : public Container {
public:
    UI_COMPONENT(UIActivityDailyActivityFrame, "ActivitySection/ActivityDailyActivityFrame");

    // Wins needed on one difficulty before its enter button opens the sweep window instead of a
    // battle.
    static constexpr int SWEEP_NEED_PASS_COUNT = 3;

    void RefreshActivitySectionInfo();
    void RefreshGuide();

    Child<UIActivitySectionItem> frmTimeLimitSurviveActivity{this, "frmTimeLimitSurviveActivity"};
    Child<UIActivitySectionItem> frmChristmasActivity{this, "frmChristmasActivity"};
    Child<UIActivitySectionItem> frmNewYearActivity{this, "frmNewYearActivity"};
    Child<UIActivitySectionItem> frmMultipleHeroActivity{this, "frmMultipleHeroActivity"};
    Child<UIActivitySectionItem> frmBossChallengeActivity{this, "frmBossChallengeActivity"};
    // One guide serves all the cards; RefreshGuide moves it to the button that the current step
    // needs.
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};

private:
    void OnConstructed() override;
    // Takes the countdown and the best section from the caller, so that all cards of a pass are
    // drawn from the same values.
    void RefreshCard(int position, const std::string& countDown, int bestSection);
    void RenderRewardItemListItem(int position, int index, UIItemGrid& grid);
    void OnRewardItemListClickItem(int position, int index);
    void OnEnterBtnClick(int position);
    void OnBuyEnterCountBtnClick(int position);
    void OnSelectDifficultyBtnClick(int position);
    // The position is optional because the message may come without one; it is then ignored.
    void OnGoToActivityPage(std::optional<int> position);
    // Centres the card in the view.
    void ScrollToCard(int position, bool animated);

    // In the order of the activity groups.
    List<Ref<UIActivitySectionItem>> _lstActivityItem;
};

// The fourth page of the main screen: the daily activities, and the summit's card.
class UIActivitySectionFrame : public Container {
public:
    UI_COMPONENT(UIActivitySectionFrame, "ActivitySection/ActivitySectionFrame");

    // Names the tabs for the lock check. The page controller itself is set by plain index.
    enum class ActivityPage { DAILY_ACTIVITY, TIME_LIMIT_CHALLENGE };

    void RefreshDailyActivityNewTip();
    void RefreshTimeLimitChanllengeActivityLockState();
    void RefreshTimeLimitChallengeActivityNewTip();
    void RefreshPageBtnListSelectState();
    int currPageIndex() const { return _currPageIndex; }

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<UIActivityDailyActivityFrame> frmDailyActivity{this, "frmDailyActivity"};
    Child<UIActivityExpedition2Frame> frmExpedition2{this, "frmExpedition2"};
    Child<UIActivityPageBtn> btnDailyActivity{this, "btnDailyActivity"};
    Child<UIActivityPageBtn> btnTimeLimitChallenge{this, "btnTimeLimitChallenge"};

private:
    void OnConstructed() override;
    void OnPageBtnClick(int index);

    // Parallel to _lstPageBtn: a tab added to one needs its entry at the same place in the other.
    static constexpr ActivityPage arrPage[] = {ActivityPage::DAILY_ACTIVITY,
                                               ActivityPage::TIME_LIMIT_CHALLENGE};
    // Changes only when a click is accepted, so it never points to the challenge page through a
    // click made while that page is locked.
    int _currPageIndex = 0;
    List<Ref<UIActivityPageBtn>> _lstPageBtn;
};

}  // namespace tarnwick
