#pragma once

#include "game/items/DropInfo.h"
#include "widgets/Container.h"
#include "widgets/Controller.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/ProgressBar.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// What a battle has yielded.
class UIResultRewardList : public Container {
public:
    UI_COMPONENT(UIResultRewardList, "Result/ResultRewardList");

    void SetRewardList(const DropList& lstDropInfo);

    Child<ListView> lstReward{this, "lstReward"};
};

// What the banners of both kinds of result have.
class UIResultInfoBase : public Container {
public:
    Child<Image> imgBg{this, "imgBg"};
    Child<Image> imgWin{this, "imgWin"};
    Child<TextField> txtNewRecord{this, "txtNewRecord"};
    Child<TextField> txtRank{this, "txtRank"};
    Child<ProgressBar> pgbExperience{this, "pgbExperience"};
    Child<Image> imgPlayerLevel{this, "imgPlayerLevel"};
    Child<TextField> txtPlayerLevel{this, "txtPlayerLevel"};
};

// The banner that counts maps.
class UIResultInfoFrame : public UIResultInfoBase {
public:
    UI_COMPONENT(UIResultInfoFrame, "Result/ResultInfoFrame");

    Child<Controller> ctrlCount{this, "ctrlCount"};
    Child<Image> imgStageLevel{this, "imgStageLevel"};
    Child<Image> imgSection{this, "imgSection"};
    Child<TextField> txtSection{this, "txtSection"};
    Child<TextField> txtGrade{this, "txtGrade"};
};

// The banner that counts waves, in the variable "count".
class UIResultChallengeInfoFrame : public UIResultInfoBase {
public:
    UI_COMPONENT(UIResultChallengeInfoFrame, "Result/ResultChallengeInfoFrame");

    Child<TextField> txtRound{this, "txtRound"};
};

// What both result screens have around their banner.
class UIResultFrameBase : public Container {
public:
    Child<TextField> txtReward{this, "txtReward"};
    Child<UIResultRewardList> frmRewardList{this, "frmRewardList"};
    Child<TextField> txtContinue{this, "txtContinue"};
    Child<Graph> leftEffectHolder{this, "leftEffectHolder"};
    Child<Graph> rightEffectHolder{this, "rightEffectHolder"};
    Child<Transition> tShake{this, "tShake"};
};

// The skin of ResultWindow.
class UIResultFrame : public UIResultFrameBase {
public:
    UI_COMPONENT(UIResultFrame, "Result/ResultFrame");

    Child<UIResultInfoFrame> frmResultInfo{this, "frmResultInfo"};
};

// The skin of ResultChallengeWindow.
class UIResultChallengeFrame : public UIResultFrameBase {
public:
    UI_COMPONENT(UIResultChallengeFrame, "Result/ResultChallengeFrame");

    Child<UIResultChallengeInfoFrame> frmResultChallengeInfo{this, "frmResultChallengeInfo"};
};

// The notice of a lost expedition battle.
class UIExpeditionBattleFailFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionBattleFailFrame, "Result/ExpeditionBattleFailFrame");

    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtContinue{this, "txtContinue"};
};

}  // namespace tarnwick
