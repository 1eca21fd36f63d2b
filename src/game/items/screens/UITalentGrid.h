#pragma once

#include "widgets/Container.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The card of one talent. The package has its name and picture on each page of `ctrlTalentIndex`.
class UITalentGrid : public Container {
public:
    UI_COMPONENT(UITalentGrid, "Talent/TalentGrid");

    void ShowLevel(int talentLv) {
        txtTalentLevel->SetText(std::to_string(talentLv));
        ctrlUnlock->SetSelectedIndex(talentLv > 0);
    }

    Child<Controller> ctrlUnlock{this, "ctrlUnlock"};
    Child<Controller> ctrlTalentIndex{this, "ctrlTalentIndex"};
    Child<Loader> imgBg{this, "imgBg"};
    Child<Loader> imgTalentIcon{this, "imgTalentIcon"};
    Child<TextField> txtTalentName{this, "txtTalentName"};
    Child<TextField> txtTalentLevel{this, "txtTalentLevel"};
    Child<Image> imgSelect{this, "imgSelect"};
    Child<Transition> tSelected{this, "tSelected"};
};

}  // namespace tarnwick
