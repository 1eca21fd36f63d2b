#pragma once

#include "game/battle/screens/BattleVideo.h"
#include "game/core/TimeManager.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace tarnwick {

// Over the battle, without a backdrop: one hot spot on each chest of the chest room, and the
// first room's pointers.
class UISurpriseChestFrame : public Container {
public:
    UI_COMPONENT(UISurpriseChestFrame, "Battle/SurpriseChestFrame");

    Children<Container> frmChest{this, "frmChest", 3};
    // "Pick a chest!", under the chests wherever the room has scrolled them.
    Child<Container> grpHint{this, "grpHint"};
    Child<UIGuideFrame> frmGuide0_1{this, "frmGuide0_1"};
    Child<UIGuideFrame> frmGuide1_1{this, "frmGuide1_1"};
    Child<UIGuideFrame> frmGuide2_1{this, "frmGuide2_1"};
    Child<UIGuideFrame> frmGuide0_2{this, "frmGuide0_2"};
    Child<UIGuideFrame> frmGuide1_2{this, "frmGuide1_2"};
    Child<UIGuideFrame> frmGuide2_2{this, "frmGuide2_2"};
};

// A tap on a chest picks it; the chest room does the rest.
class SurpriseChestWindow : public WindowOf<UISurpriseChestFrame> {
public:
    static constexpr float GUIDE_DELAY = 4;
    static constexpr float FINGER_INTERVAL = 1.5f;
    // Between the chests' hot spots and the hint under them: close, for the hero comes in below
    // them, and his bar stands a little lower.
    static constexpr float HINT_GAP = 20;

    explicit SurpriseChestWindow(bool showGuide)
        : WindowOf({.fitType = FitScreen::FullScreen}), showGuide(showGuide) {}

private:
    void InitView() override;
    void InitControl() override;
    void FollowChests();
    void StartGuide();
    void PointFingerAt(int index);
    void StopGuide();
    void OnChestClick(int index);
    void OnCloseSurpriseChestWatchAd(bool accepted);

    bool showGuide;
    List<Ref<Container>> lstChestFrame;
    List<TimeManager::TimerId> lstGuideTimerId;
    List<Ref<UIGuideFrame>> lstGuide1Frame;
    List<Ref<UIGuideFrame>> lstGuide2Frame;
    int _fingerAt = 0;
};

class UISurpriseChestWatchAdBtn : public Button {
public:
    UI_COMPONENT(UISurpriseChestWatchAdBtn, "Battle/SurpriseChestWatchAdBtn");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
};

class UISurpriseChestWatchAdFrame : public Container {
public:
    UI_COMPONENT(UISurpriseChestWatchAdFrame, "Battle/SurpriseChestWatchAdFrame");

    Child<Label> frame{this, "frame"};
    Child<UISurpriseChestWatchAdBtn> btnWatchAd{this, "btnWatchAd"};
    Child<Button> btnClose{this, "btnClose"};
};

// One more chest, for a video. Declining ends the chest phase.
class SurpriseChestWatchAdWindow : public WindowOf<UISurpriseChestWatchAdFrame> {
public:
    SurpriseChestWatchAdWindow() : WindowOf(DIALOG) {}

private:
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;
    void RefreshFreeState();
    void OnWatchAdClick();
    void Accept();

    BattleVideo _video{"scn_video_surprise_chest"};
};

}  // namespace tarnwick
