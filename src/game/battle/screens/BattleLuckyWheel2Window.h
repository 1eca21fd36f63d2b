#pragma once

#include "game/battle/screens/BattleVideo.h"
#include "game/battle/screens/CharacterParts.h"
#include "game/battle/screens/WheelModels.h"
#include "game/battle/screens/WheelParts.h"
#include "game/core/TimeManager.h"
#include "widgets/Container.h"
#include "widgets/Image.h"

namespace tarnwick {

// One slot of the ring; the light that runs round the ring is its `tlFlash`.
class UILuckyWheel2AwardGrid : public Container {
public:
    UI_COMPONENT(UILuckyWheel2AwardGrid, "Battle/LuckyWheel2AwardGrid");

    Child<UIAwardGrid> frmAwardGrid{this, "frmAwardGrid"};
    Child<Transition> tlFlash{this, "tlFlash"};
    Child<Transition> tlSelectFlash{this, "tlSelectFlash"};
    Child<Transition> tlScale{this, "tlScale"};
};

// The ring of eight slots, clockwise from the top.
class UILuckyWheel2 : public Container {
public:
    UI_COMPONENT(UILuckyWheel2, "Battle/LuckyWheel2");

    // 0 the ring as it turns; 1 the ring at rest.
    Child<Controller> ctrlPage{this, "ctrlPage"};
    // The hub's faint badge, behind the start button and clear of every prize.
    Child<Image> imgCrown{this, "imgCrown"};
    Children<UILuckyWheel2AwardGrid> frmAward{this, "frmAward", 8};
};

// The skin of BattleLuckyWheel2Window.
class UIBattleLuckyWheel2Frame : public Container {
public:
    UI_COMPONENT(UIBattleLuckyWheel2Frame, "Battle/BattleLuckyWheel2Frame");

    // See BattleLuckyWheel2Window::Page.
    Child<Controller> ctrlPage{this, "ctrlPage"};
    // 0 the free wheel, 1 the one spun again for a video: its title, which its prize keeps.
    Child<Controller> ctrlWheel{this, "ctrlWheel"};
    Child<UIWheelButtonStart> btnStart{this, "btnStart"};
    Child<UILuckyWheel2> frmWheel{this, "frmWheel"};
    Child<Button> btnClose{this, "btnClose"};
    Child<TextField> txtAddCurrency{this, "txtAddCurrency"};
    // What the result page shows.
    Child<Group> grpPage1{this, "grpPage1"};
    Child<UIAwardGrid> frmAward{this, "frmAward"};
    Child<Button> btnRemoveAdSubscribe{this, "btnRemoveAdSubscribe"};
    Child<Transition> tlScaleIn{this, "tlScaleIn"};
    Child<Transition> tlShowAward{this, "tlShowAward"};
    Child<Transition> tlScaleOut{this, "tlScaleOut"};
};

// The wheel that follows a boss: a light runs round eight prizes and stops on one drawn as the
// window opens. The free spin is followed by a second wheel, whose spin costs a video.
class BattleLuckyWheel2Window : public CharacterWindow<UIBattleLuckyWheel2Frame> {
public:
    static constexpr int AWARD_COUNT = 8;
    enum Page { FREE, VIDEO, VIDEO_WITH_MEMBERSHIP_OFFER, VIDEO_FREE_TO_MEMBER, RESULT };

    explicit BattleLuckyWheel2Window(BossWheelType wheelType)
        : CharacterWindow(FULL_SCREEN), _wheelType(wheelType) {}

    // The slot on which the light stops, after a number of steps that depends on the slot alone.
    static int FinalSlot(int awardIndex);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void ShowPrizeText();
    void ShowCloseBtn();
    void OnStartBtnClick();
    void OnVideoClose(bool rewarded);
    void OnStartWheel();
    void ShowFinalAward();
    void GiveReward();
    void OnProcessFinish();
    void OnSupremeMemberSubscriptionUpdate();
    int CoinsOf(const BossWheelData& row) const;

    BossWheelType _wheelType;
    List<BossWheelData> _awardList;
    int _awardIndex = 0;
    TimeManager::TimerId _closeButtonTimer = 0;
    BattleVideo _video{"scn_video_bossreward"};
};

}  // namespace tarnwick
