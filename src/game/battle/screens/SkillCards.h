#pragma once

#include "game/ui/UIPassiveSkillIconGrid.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

class UIToolTipFrame;
struct SkillData;

// The small button on a card that asks for the skill's description.
class UISkillTipIconGrid : public Container {
public:
    UI_COMPONENT(UISkillTipIconGrid, "Battle/SkillTipIconGrid");

    Child<Transition> tlPressdown{this, "tlPressdown"};
};

// A skill on offer. A tap on its tip button is no tap on the card. Cards side by side in one
// container give their names one size, the smallest that any of them needs, so that a short name
// does not stand out larger than a long one beside it.
class UIPassiveSkillGrid : public Container {
public:
    UI_COMPONENT(UIPassiveSkillGrid, "Battle/PassiveSkillGrid");

    // As the main hero would hold it after taking it once more.
    void ShowSkill(const SkillData& skill);
    // As one that has taken it `held` times would take it once more.
    void ShowSkill(const SkillData& skill, int held);
    // Its name alone, for a card whose other parts its window fills, such as the devil's price.
    void ShowName(const std::string& name);
    // The tip button shows that bubble, and any other touch on the bubble's parent hides it.
    void UseToolTip(const Ref<UIToolTipFrame>& frmToolTip);
    // Null until it shows one.
    const SkillData* skill() const { return _skill; }

    Child<Controller> ctrlHideTip{this, "ctrlHideTip"};
    Child<TextField> txtSkillName{this, "txtSkillName"};
    Child<TextField> txtSkillDesc{this, "txtSkillDesc"};
    Child<UIPassiveSkillIconGrid> frmSkillIcon{this, "frmSkillIcon"};
    Child<UISkillTipIconGrid> frmTipBtn{this, "frmTipBtn"};
    Child<Transition> tlShow{this, "tlShow"};
    Child<Transition> tlShow2{this, "tlShow2"};
    Child<Transition> tlPressDown{this, "tlPressDown"};

private:
    void OnConstructed() override;
    void MatchTitleSizes();

    const SkillData* _skill = nullptr;
    // The size that the package gives the name, before any matching; 0 until it shows one.
    float _titleSize = 0;
};

// A skill's name and description, at length.
class UIPassiveSkillDescFrame : public Container {
public:
    UI_COMPONENT(UIPassiveSkillDescFrame, "Battle/PassiveSkillDescFrame");

    // Its arrow points at the left, the middle or the right card.
    Child<Controller> ctrlArrow{this, "ctrlArrow"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtDesc{this, "txtDesc"};
    Child<Transition> tlShow{this, "tlShow"};
};

}  // namespace tarnwick
