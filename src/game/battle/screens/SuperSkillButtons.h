#pragma once

#include "game/ui/UIHeroHeadFrame.h"
#include "widgets/Button.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/Transition.h"

namespace tarnwick {

// A button that fills up with a hero's energy, and takes touches once it is full. It keeps its
// colours meanwhile, or the filling could not be seen.
class EnergyButton : public Button {
public:
    // Of the whole gauge, in a second.
    static constexpr float ENERGY_PROGRESS_SPEED = 1;

    // At once.
    void ShowEnergy(float ratio);
    // One frame's step towards that ratio, unless it is ready.
    void FillTowards(float ratio);
    void SetReady(bool ready);

    Child<Transition> tFull{this, "tFull"};

private:
    virtual Widget& gauge() const = 0;
};

// The main hero's. `ctrlSuperSkill` has a page for each super skill.
class UISuperSkillBtn : public EnergyButton {
public:
    UI_COMPONENT(UISuperSkillBtn, "Battle/SuperSkillBtn");

    Child<Controller> ctrlSuperSkill{this, "ctrlSuperSkill"};
    Child<Loader> imgIconBg{this, "imgIconBg"};
    Child<Loader> imgIcon{this, "imgIcon"};
    // The glow and the ring that `tFull` sends out once the gauge is full.
    Child<Image> imgFullEffect1{this, "imgFullEffect1"};
    Child<Image> imgFullEffect2{this, "imgFullEffect2"};
    Child<Image> imgEnergyRatio{this, "imgEnergyRatio"};

private:
    Widget& gauge() const override { return *imgEnergyRatio; }
};

struct HeroData;

// An assistant's: its head, which takes colour as the energy grows.
class UIAssistantHeroSuperSkillBtn : public EnergyButton {
public:
    UI_COMPONENT(UIAssistantHeroSuperSkillBtn, "Battle/AssistantHeroSuperSkillBtn");

    void ShowHero(const HeroData& hero);

    Child<UIHeroHeadFrame3> frmHeroHead{this, "frmHeroHead"};

private:
    Widget& gauge() const override { return *frmHeroHead->imgHeroHead; }
};

}  // namespace tarnwick
