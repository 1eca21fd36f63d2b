#pragma once

#include "game/pets/screens/PetComponents.h"
#include "game/ui/CommonMarks.h"
#include "game/ui/UIMaterialGrid.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The skin of PetResetWindow.
class UIPetResetFrame : public Container {
public:
    UI_COMPONENT(UIPetResetFrame, "Pet/PetResetFrame");

    Child<UIPetGridFrame> frmPet{this, "frmPet"};
    Child<UIPetGridFrame> frmAfterResetPet{this, "frmAfterResetPet"};
    Child<UIMaterialGrid> frmUpgradeMaterialGrid{this, "frmUpgradeMaterialGrid"};
    Child<UIMaterialGrid> frmAwakeMaterialGrid{this, "frmAwakeMaterialGrid"};
    Child<UICurrencyGrid> frmCoinGrid{this, "frmCoinGrid"};
    Child<Button> btnReset{this, "btnReset"};
    Child<Transition> t0{this, "t0"};
    Child<Transition> tClose{this, "tClose"};
};

// Shows a pet before and after a reset, and what the reset gives back; and carries it out.
class PetResetWindow : public WindowOf<UIPetResetFrame> {
public:
    explicit PetResetWindow(int petId) : WindowOf(POPUP), _petId(petId) {}

private:
    void InitView() override;
    void InitControl() override;

    int _petId;
};

}  // namespace tarnwick
