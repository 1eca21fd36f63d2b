#pragma once

#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

// A skill's icon, as it will be once the skill is taken one more time.
class UIPassiveSkillIconGrid : public Container {
public:
    UI_COMPONENT(UIPassiveSkillIconGrid, "Common/PassiveSkillIconGrid");

    // These two ignore an unknown skill.
    void ShowNextStackCount(int skillId, int curSkillCount);
    void ShowNextImgIcon(int skillId, int curSkillCount);
    // The badge of a skill that is new here, or of its group.
    void ShowSubscriptIcon(int skillId);

    Child<Controller> ctrlBg{this, "ctrlBg"};
    Child<Controller> ctrlRecommend{this, "ctrlRecommend"};
    Child<Graph> iconEffectHolder{this, "iconEffectHolder"};
    Child<Loader> imgIcon{this, "imgIcon"};
    Child<Loader> imgRecommend{this, "imgRecommend"};
    Child<TextField> txtSkillCount{this, "txtSkillCount"};
};

}  // namespace tarnwick
