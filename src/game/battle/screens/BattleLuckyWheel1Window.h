#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/screens/BattleVideo.h"
#include "game/battle/screens/CharacterParts.h"
#include "game/battle/screens/WheelModels.h"
#include "game/battle/screens/WheelParts.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"

namespace tarnwick {

// One row of the chief's reel.
class UILuckyWheel1AwardGrid : public Container {
public:
    UI_COMPONENT(UILuckyWheel1AwardGrid, "Battle/LuckyWheel1AwardGrid");

    Child<UIAwardGrid> frmAwardGrid{this, "frmAwardGrid"};
};

// The skin of BattleLuckyWheel1Window. Its reel is two rows high, and the pointer at its middle.
class UIBattleLuckyWheel1Frame : public Container {
public:
    UI_COMPONENT(UIBattleLuckyWheel1Frame, "Battle/BattleLuckyWheel1Frame");

    // 1: the prize alone; 2: the prize, and whether to triple it.
    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Graph> chiefHolder{this, "chiefHolder"};
    Child<ListView> lstAward{this, "lstAward"};
    Child<UIWheelButtonStart> btnStart{this, "btnStart"};
    // What the spin page shows, and what the prize pages show.
    Child<Group> grpPage0{this, "grpPage0"};
    Child<TextField> txtAddCurrency{this, "txtAddCurrency"};
    Child<Group> grpPage1{this, "grpPage1"};
    Child<UIAwardGrid> frmAward{this, "frmAward"};
    Child<UIAdTrippleBtn> btnTripple{this, "btnTripple"};
    Child<Graph> btnContinue{this, "btnContinue"};
    Child<Transition> tlShowAward{this, "tlShowAward"};
    Child<Transition> tlShowAward2{this, "tlShowAward2"};
    Child<Transition> tlTrippleScale{this, "tlTrippleScale"};
    Child<Transition> tlScaleIn{this, "tlScaleIn"};
};

// The chief's reel of coins and diamonds. Its prize is drawn as it opens; the reel only shows it.
// The chief of a section's first map pays at once; any other lets the prize be tripled by a video.
class BattleLuckyWheel1Window : public CharacterWindow<UIBattleLuckyWheel1Frame> {
public:
    explicit BattleLuckyWheel1Window(ChiefWheelType wheelType)
        : CharacterWindow(DIALOG), _wheelType(wheelType) {}

    // The reel's rows in order, and the one that will pay; empty for a section without a wheel.
    static List<ChiefWheelData> BuildReel(const List<ChiefWheelData>& rows);
    static constexpr int TRIPLE = 3;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RenderAwardItem(int index, UILuckyWheel1AwardGrid& item);
    float ItemHeight() const;
    float ReelHeight() const;
    void SetScroll(float position);
    void StartSlowScroll();
    void StopSlowScroll();
    void OnStartWheel();
    void OnScrollEnd();
    void ShowFinalAward();
    void GiveReward(bool bMulti);
    void ShowMultiAward();
    void OnContinueBtnClick();
    void OnMultiBtnClick();
    void OnMultiAwardVideoClose(bool rewarded);
    void RefreshFreeState();
    void CloseAfter(float seconds);

    ChiefWheelType _wheelType;
    List<ChiefWheelData> _awardList;
    int _awardIndex = 0;
    Tween _slowScrollTweener;
    BattleVideo _video{"scn_video_tongguan"};
};

}  // namespace tarnwick
