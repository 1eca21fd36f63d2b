#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/screens/BattleVideo.h"
#include "game/battle/screens/SkillCards.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/ui/CommonButtons.h"
#include "game/ui/WindowExtend.h"
#include "widgets/ListView.h"

namespace tarnwick {

// The skin of BattleSelectSkillWindow.
class UIBattleSelectSkillFrame : public Container {
public:
    UI_COMPONENT(UIBattleSelectSkillFrame, "Battle/BattleSelectSkillFrame");

    Child<Controller> ctrlChangeSkill{this, "ctrlChangeSkill"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtSelectSkill{this, "txtSelectSkill"};
    Child<UIPassiveSkillDescFrame> frmSkillDesc{this, "frmSkillDesc"};
    Child<ListView> lstSkill{this, "lstSkill"};
    Child<TextField> txtNoSkill{this, "txtNoSkill"};
    Child<TextField> txtChange{this, "txtChange"};
    Child<Button> btnVideoAd{this, "btnVideoAd"};
    Child<UICostDiamondBtn> btnCostDiamond{this, "btnCostDiamond"};
    Child<Button> btnFreeChange{this, "btnFreeChange"};
    Child<TextField> txtFreeChange{this, "txtFreeChange"};
    Child<Button> btnRemoveAdSubscribe{this, "btnRemoveAdSubscribe"};
    Child<Button> btnDiscard{this, "btnDiscard"};
    Child<Transition> tlOpen{this, "tlOpen"};
};

// Offers three skills, of which the player takes one. Whoever opens it has counted the pick in
// `waitSelectSkillTimes`; closing takes it off, and heals the hero as a new level does.
class BattleSelectSkillWindow : public WindowOf<UIBattleSelectSkillFrame> {
public:
    // At the forge, the skill taken replaces `replacedSkill`, and the diamonds owed for the pick
    // are taken as it closes, whether a skill was taken or not.
    explicit BattleSelectSkillWindow(OpenSelectSkillSource source = OpenSelectSkillSource::UPGRADE,
                                     Shared<SelectSkillInfo> replacedSkill = nullptr,
                                     int owedDiamonds = 0);
    void Dispose() override;

private:
    void InitView() override;
    void InitControl() override;
    bool IsForging() const { return _source == OpenSelectSkillSource::BATTLE_FORGING; }
    UIPassiveSkillGrid& CardAt(int index) const {
        return *skin()->lstSkill->ItemAt<UIPassiveSkillGrid>(index);
    }

    void ShowTitle();
    void DealOffer();
    void RenderSkillItem(int index, UIPassiveSkillGrid& card);
    void ShowSkillInOrder();
    void OnSkillTipClick(int index);
    void OnSkillItemClick(int index);
    void SaveShowedSkill() const;

    void RefreshChangeSkillState();
    void RefreshSkill();
    void OnFreeChangeSkillClick();
    void OnDiamondChangeSkillClick();
    void OnVideoChangeSkillClick();
    void OnVideoFinish();

    OpenSelectSkillSource _source;
    Shared<SelectSkillInfo> _replacedSkill;
    int _owedDiamonds;
    SkillDraw::Offer _lstSelectSkill;
    // Also those of an offer that was changed.
    SkillDraw::Offer _lstAllShowedSkill;
    int _recommandIdx = 0;
    Tween _reveal;
    BattleVideo _video{"scn_video_changeskill"};
};

}  // namespace tarnwick
