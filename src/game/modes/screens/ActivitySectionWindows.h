#pragma once

#include "game/core/SectionGroup.h"
#include "game/items/DropInfo.h"
#include "game/modes/screens/ActivitySectionButtons.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UIWindowBase.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

struct ActivitySectionInfo;
struct SectionData;

// One thing that a difficulty pays, and how many.
class UIDifficultyRewardCount : public Container {
public:
    UI_COMPONENT(UIDifficultyRewardCount, "ActivitySection/DifficultyRewardCount");

    Child<Loader> imgIcon{this, "imgIcon"};
    Child<TextField> txtCount{this, "txtCount"};
};

class UIActivitySectionSelectDifficultyItem : public Container {
public:
    UI_COMPONENT(UIActivitySectionSelectDifficultyItem,
                 "ActivitySection/ActivitySectionSelectDifficultyItem");

    // The values of the button's `ctrlSelectState`.
    enum SelectState { SELECTED, SELECTABLE, LOCKED };

    Child<Controller> ctrlDifficulty{this, "ctrlDifficulty"};
    Child<Controller> ctrlBg{this, "ctrlBg"};
    Child<TextField> txtRewardDesc{this, "txtRewardDesc"};
    Child<ListView> lstRewardCount{this, "lstRewardCount"};
    Child<UISelectDifficultyBtn2> btnSelectDifficulty{this, "btnSelectDifficulty"};
};

class UIActivitySectionSelectDifficultyFrame : public Container {
public:
    UI_COMPONENT(UIActivitySectionSelectDifficultyFrame,
                 "ActivitySection/ActivitySectionSelectDifficultyFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<ListView> lstDifficulty{this, "lstDifficulty"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// The difficulties of one group. Choosing an open one saves it for the group's card.
class ActivitySectionSelectDifficultyWindow
    : public WindowOf<UIActivitySectionSelectDifficultyFrame> {
public:
    explicit ActivitySectionSelectDifficultyWindow(SectionGroup sectionGroup)
        : WindowOf(DIALOG), sectionGroup(sectionGroup) {}

    // What a win of the difficulty pays, row by row of its shown drop; a pick from a pool stands
    // under the shown item of the same place.
    static List<PreviewDropInfo> RowRewards(const SectionData& row);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RenderDifficultyListItem(int index, UIActivitySectionSelectDifficultyItem& item);
    void OnSelectDifficultyBtnClick(int index);
    void RefreshGuide();

    SectionGroup sectionGroup;
    const List<const SectionData*>* lstSectionData = nullptr;
    Shared<ActivitySectionInfo> activitySectionInfo;
};

class UIActivitySectionBuyEnterCountFrame : public Container {
public:
    UI_COMPONENT(UIActivitySectionBuyEnterCountFrame,
                 "ActivitySection/ActivitySectionBuyEnterCountFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<TextField> txtLeftCount{this, "txtLeftCount"};
    Child<UICostDiamondBtn> btnBuy{this, "btnBuy"};
};

// Sells one more entry of today for diamonds. It is opened only while some are for sale.
class ActivitySectionBuyEnterCountWindow : public WindowOf<UIActivitySectionBuyEnterCountFrame> {
public:
    explicit ActivitySectionBuyEnterCountWindow(const SectionData& sectionData)
        : WindowOf(POPUP), sectionData(sectionData) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnBuyCountBtnClick();

    const SectionData& sectionData;
};

class UIActivitySweepFrame : public Container {
public:
    UI_COMPONENT(UIActivitySweepFrame, "ActivitySection/ActivitySweepFrame");

    // The values of `ctrlEnterTimes`.
    enum EnterTimes { ENTRIES_LEFT, ENTRIES_FOR_SALE, SOLD_OUT };

    Child<Controller> ctrlEnterTimes{this, "ctrlEnterTimes"};
    Child<UIWindowBase> frame{this, "frame"};
    Child<ListView> lstRewardItem{this, "lstRewardItem"};
    Child<TextField> txtEnterCount{this, "txtEnterCount"};
    Child<TextField> txtSweepCount{this, "txtSweepCount"};
    Child<UIEnterBtn> btnEnter{this, "btnEnter"};
    Child<UICostDiamondBtn> btnBuyCount{this, "btnBuyCount"};
    Child<UISweepBtn> btnSweep{this, "btnSweep"};
    Child<TextField> txtSweepCountDown{this, "txtSweepCountDown"};
};

// For a difficulty won three times: fight it again, or take its rewards at once.
class ActivitySweepWindow : public WindowOf<UIActivitySweepFrame> {
public:
    explicit ActivitySweepWindow(const SectionData& sectionData)
        : WindowOf(DIALOG), sectionData(sectionData) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RefreshActivitySectionInfo();
    void RenderRewardItemListItem(int index, UIItemGrid& grid);
    void OnItemListClickItem(int index);
    void OnEnterBtnClick();
    void OnBuyEnterCountBtnClick();
    void OnSweepBtnClick();

    const SectionData& sectionData;
    List<PreviewDropInfo> lstPreviewDropInfo;
};

}  // namespace tarnwick
