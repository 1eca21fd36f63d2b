#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/items/DropInfo.h"
#include "game/liveops/QuestData.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UIItemListTipFrame.h"
#include "widgets/Widgets.h"

namespace tarnwick {

struct QuestData;

// What the rows of both pages share. The claim button shows only on the completed page, which is
// all that keeps a quest from being claimed twice.
class UIQuestItemFrameBase : public Container {
public:
    // Puts the row back in place after an animation and draws the quest; answers its reward, as
    // rolled for the row.
    DropList ShowQuest(const QuestData& quest);

    Child<Controller> ctrlQuestState{this, "ctrlQuestState"};
    Child<TextField> txtQuestDesc{this, "txtQuestDesc"};
    Child<ProgressBar> pgbQuest{this, "pgbQuest"};
    Child<Button> btnReward{this, "btnReward"};
    Child<Transition> tMoveLeft{this, "tMoveLeft"};
    Child<Transition> tMoveUp{this, "tMoveUp"};
    Child<Transition> tRestore{this, "tRestore"};
    Child<Transition> tMoveRight{this, "tMoveRight"};
};

// A row of the daily quests, with the points it gives.
class UIDailyQuestItemFrame : public UIQuestItemFrameBase {
public:
    UI_COMPONENT(UIDailyQuestItemFrame, "SignIn/DailyQuestItemFrame");

    Child<TextField> txtRewardPoint{this, "txtRewardPoint"};
    Child<Button> btnGoTo{this, "btnGoTo"};
};

// A row of the achievements, with its first reward.
class UIAchievementQuestItemFrame : public UIQuestItemFrameBase {
public:
    UI_COMPONENT(UIAchievementQuestItemFrame, "SignIn/AchievementQuestItemFrame");

    Child<UIItemGrid2> frmRewardItem{this, "frmRewardItem"};
};

// A tier of the day's points. `ctrlRewardState`: 0 too few points, 1 claimable, 2 claimed.
class UIDailyQuestPointRewardBtn : public Button {
public:
    UI_COMPONENT(UIDailyQuestPointRewardBtn, "SignIn/DailyQuestPointRewardBtn");

    Child<Controller> ctrlRewardState{this, "ctrlRewardState"};
    Child<Controller> ctrlFinal{this, "ctrlFinal"};
    Child<TextField> txtQuestPoint{this, "txtQuestPoint"};
};

class UIDailyQuestPointRewardFrame : public Container {
public:
    UI_COMPONENT(UIDailyQuestPointRewardFrame, "SignIn/DailyQuestPointRewardFrame");

    Child<ProgressBar> pgbDailyQuestPoint{this, "pgbDailyQuestPoint"};
    Child<Image> imgDailyQuestPoint{this, "imgDailyQuestPoint"};
    Child<TextField> txtDailyQuestPoint{this, "txtDailyQuestPoint"};
    Children<UIDailyQuestPointRewardBtn> btnRewards{this, "btnReward", 4};
};

// What the two quest pages share: the list, its coalesced refresh, the move-in and the slide-out
// of a claimed row.
class UIQuestPageBase : public Container {
public:
    // Builds the rows, the first time that the page is to be seen; until then the list is empty
    // and stays so. The hub opens on one page of four, and builds only that one.
    void Fill();
    // Scrolls back to the top and lets the rows come in one after another.
    void ShowMoveInTransition();
    bool showingCompleteQuestTransition() const { return _showingCompleteQuestTransition; }

    Child<ListView> lstQuest{this, "lstQuest"};

protected:
    void OnConstructed() override;
    void Dispose() override;

    virtual QuestGroup group() const = 0;
    virtual void RenderRow(int index, Container& row) = 0;
    // Whether a claim of this row slides it out, or only redraws the list.
    virtual bool SlidesOut(const QuestData& quest) const = 0;
    // The achievements skip the slide when a follow-up is already waiting.
    virtual bool SkipsSlide(const QuestData& /*quest*/) const { return false; }

    void RefreshQuestList();
    void ScheduleRefresh();
    // Makes a row's buttons claim and go to its quest; replaces what they did before.
    static void WireRow(const QuestData& quest, Button* btnGoTo, Button& btnReward);

    List<const QuestData*> _lstQuestData;

private:
    void OnQuestStateChange(int questId);
    Routine CompleteQuestTransition(int index);
    static Ref<Transition> RowTransition(const Ref<Widget>& row, std::string_view name);

    bool _filled = false;
    bool _showingCompleteQuestTransition = false;
    RoutineHandle _coroutineCompleteQuestTransition;
};

// The day's quests with their points, and the tiers that the points open.
class UIDailyQuestFrame : public UIQuestPageBase {
public:
    UI_COMPONENT(UIDailyQuestFrame, "SignIn/DailyQuestFrame");

    Child<UIDailyQuestPointRewardFrame> frmDailyQuestPointReward{this, "frmDailyQuestPointReward"};
    Child<UIItemListTipFrame> frmItemListTip{this, "frmItemListTip"};

protected:
    void OnConstructed() override;
    QuestGroup group() const override { return QuestGroup::DAILY; }
    void RenderRow(int index, Container& row) override;
    bool SlidesOut(const QuestData& quest) const override;

private:
    void RefreshDailyQuestPointRewardView();
    void SetDailyQuestPoint(int points);
    void RefreshDailyQuestPointRewardBtn(int tier);
    void OnDailyQuestPointRewardBtnClick(int tier);
    void OnDailyQuestPointUpdate(int change);
    void StoreFlyTarget();

    Tween _addDailyQuestPointSequence;
};

// The achievements, each with its first reward.
class UIAchievementQuestFrame : public UIQuestPageBase {
public:
    UI_COMPONENT(UIAchievementQuestFrame, "SignIn/AchievementQuestFrame");

protected:
    QuestGroup group() const override { return QuestGroup::ACHIEVEMENT; }
    void RenderRow(int index, Container& row) override;
    bool SlidesOut(const QuestData& /*quest*/) const override { return true; }
    bool SkipsSlide(const QuestData& quest) const override;
};

}  // namespace tarnwick
