#pragma once

#include "game/pets/screens/PetComponents.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// The roster's lists of pets, owned and still to find.
class UIPetListFrame : public Container {
public:
    UI_COMPONENT(UIPetListFrame, "Pet/PetListFrame");

    Child<Controller> ctrlUnlockedAllPet{this, "ctrlUnlockedAllPet"};
    Child<Widget> dvrUnlockedPet{this, "dvrUnlockedPet"};
    Child<ListView> lstUnlockedPet{this, "lstUnlockedPet"};
    Child<ListView> lstLockedPet{this, "lstLockedPet"};
};

// The scrolling pane round UIPetListFrame.
class UIPetListMask : public Container {
public:
    UI_COMPONENT(UIPetListMask, "Pet/PetListMask");

    Child<Controller> ctrlUnlockedAllPet{this, "ctrlUnlockedAllPet"};
    Child<UIPetListFrame> frmPetList{this, "frmPetList"};
};

// The skin of SelectPetWindow.
class UISelectPetFrame : public Container {
public:
    UI_COMPONENT(UISelectPetFrame, "Pet/SelectPetFrame");

    Child<Controller> ctrlUnlockGrid2{this, "ctrlUnlockGrid2"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<Container> frmTop{this, "frmTop"};
    Child<TextField> txtBattleGrid2UnlockSection{this, "txtBattleGrid2UnlockSection"};
    Child<UIPetGridFrame> frmBattlePet1{this, "frmBattlePet1"};
    Child<UIPetGridFrame> frmBattlePet2{this, "frmBattlePet2"};
    Child<UIPetListMask> frmPetListMask{this, "frmPetListMask"};
    Child<UIPetGridFrame> tweenPet1{this, "tweenPet1"};
    Child<UIPetGridFrame> tweenPet2{this, "tweenPet2"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// The pet roster: the two battle slots over the owned and the missing pets. The pet window's
// battle button asks for a slot, and the roster picks it, or lets the player pick when both
// are taken. Pets fly between the list and the slots.
class SelectPetWindow : public WindowOf<UISelectPetFrame> {
public:
    SelectPetWindow() : WindowOf(FULL_SCREEN) {}

    void Dispose() override;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    UIPetListFrame& list() const { return *skin()->frmPetListMask->frmPetList; }
    List<Ref<UIPetGridFrame>> slotGrids() const;
    void BuildLists();
    void ShowSlots();
    void ResizeLists();
    void RenderPet(const List<int>& petIds, int index, UIPetGridFrame& grid);
    Ref<UIPetGridFrame> GridOf(int petId) const;
    Vec2 ListPositionOf(int petId) const;

    void OnReadySetPetGoToBattle(int petId);
    void OnSlotClick(int slotIndex);
    void OnUnlockedPetClick(int index);
    void OnPetGrown(int petId);
    void OnPetGoToBattle(int slotIndex);
    void OnPetCancelBattle(int slotIndex);
    void FlyToSlot(int slotIndex, Vec2 from);
    void FlyToList(int slotIndex, int petId);
    void ShowChangeTips(bool shown);
    void RefreshGuide();

    List<int> _lstBattlePetId;
    List<int> _lstUnlockedPetId;
    List<int> _lstLockedPetId;
    int _waitBattlePetId = -1;
    PetModelSource _petModels;
};

}  // namespace tarnwick
