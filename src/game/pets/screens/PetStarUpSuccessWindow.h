/*
 * Declares a full-screen window about a single pet, together with the skin it is built on. The
 * skin gathers the widgets, and the window keeps the pet's record from construction on, so that
 * its view and control steps can draw on it.
 */
#pragma once

#include "game/pets/PetInfo.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/RichText.h"

namespace tarnwick {

// The skin of PetStarUpSuccessWindow.
class UIPetStarUpSuccessFrame : public Container {
public:
    UI_COMPONENT(UIPetStarUpSuccessFrame, "Pet/PetStarUpSuccessFrame");

    Child<Graph> petEffectHolder{this, "petEffectHolder"};
    Child<Graph> petHolder{this, "petHolder"};
    Child<ListView> lstStar{this, "lstStar"};
    Child<Graph> starEffectHolder{this, "starEffectHolder"};
    Child<RichText> txtStartUpAttribute{this, "txtStartUpAttribute"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<Transition> t0{this, "t0"};
};

// Celebrates a pet's new star, and tells what it brings.
class PetStarUpSuccessWindow : public WindowOf<UIPetStarUpSuccessFrame> {
public:
    explicit PetStarUpSuccessWindow(Shared<PetInfo> petInfo)
        : WindowOf(FULL_SCREEN), _petInfo(std::move(petInfo)) {}

private:
    void InitView() override;
    void InitControl() override;
    void LightNewStar();

    // Shared ownership keeps the record alive for as long as the window stands.
    Shared<PetInfo> _petInfo;
};

}  // namespace tarnwick
