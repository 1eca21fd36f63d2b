#pragma once

#include "game/ui/UIHeroHeadFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

struct HeroFetterData;

// One hero of a bond.
class UIHeroFetterHeadItem : public Container {
public:
    UI_COMPONENT(UIHeroFetterHeadItem, "Hero/HeroFetterHeadItem");

    Child<UIHeroHeadFrame4> frmHeroHead{this, "frmHeroHead"};
};

// One bond, which is active on page 1.
class UIHeroFetterItem : public Container {
public:
    UI_COMPONENT(UIHeroFetterItem, "Hero/HeroFetterItem");

    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<ListView> lstHeroHead{this, "lstHeroHead"};
    Child<TextField> txtFetterAttribute{this, "txtFetterAttribute"};
};

// The skin of HeroFetterWindow.
class UIHeroFetterFrame : public Container {
public:
    UI_COMPONENT(UIHeroFetterFrame, "Hero/HeroFetterFrame");

    Child<ListView> lstFetter{this, "lstFetter"};
};

// Lists all bonds, first those that the given heroes complete.
class HeroFetterWindow : public WindowOf<UIHeroFetterFrame> {
public:
    explicit HeroFetterWindow(List<std::string> lstSelectedHeroId);

private:
    void InitModel() override;
    void InitView() override;
    bool IsActive(const HeroFetterData& fetter) const;
    void RenderFetterItem(int index, UIHeroFetterItem& item);

    List<std::string> _lstSelectedHeroId;
    List<const HeroFetterData*> _lstFetter;
};

}  // namespace tarnwick
