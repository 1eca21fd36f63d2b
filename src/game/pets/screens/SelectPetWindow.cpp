/*
 * Runs the screen on which pets are sent into the battle slots. The pet model holds the real
 * state, and the window keeps its own lists of slotted, unlocked and locked ids, rebuilt when a
 * pet is unlocked or a slot changes. A slot change goes round through the model: a request or a
 * slot tap calls it, its event comes back, and the handler reads what it needs from the old lists
 * before it rebuilds them, redraws and starts the flights. The guide pointer is placed anew
 * afterwards.
 */
#include "game/pets/screens/SelectPetWindow.h"

#include "engine/tween/Tween.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

constexpr float FLY_SECONDS = 0.4f;
constexpr int SLOT_COUNT = 2;

PetModel& pets() { return *PetModel::inst(); }

// Higher quality first, then more stars, then a higher level, then the lower id.
bool ShowsBefore(int a, int b) {
    const PetModel& model = pets();
    const PetInfo& first = *model.dicPetInfo.At(a);
    const PetInfo& second = *model.dicPetInfo.At(b);
    // Tuples compare from the left and the smaller one comes first, so the values that should run
    // downwards are negated. With equal quality and stars, level 10 gives -10 and stands before
    // level 9 with -9, whatever the ids.
    const auto key = [&model](const PetInfo& pet) {
        return std::tuple(-static_cast<int>(model.dicPetData.At(pet.petId).petQuality),
                          -pet.petStar, -pet.petLv, pet.petId);
    };
    return key(first) < key(second);
}

}  // namespace

void SelectPetWindow::Dispose() {
    // pets() dereferences the instance, so the model is asked for first; it may already be gone
    // when the window is disposed of.
    if (PetModel::inst()) pets().SetAllViewed();
    WindowOf::Dispose();
}

void SelectPetWindow::InitModel() {
    _petModels = LoadedPetUiModels();
    BuildLists();

    using enum PetEvent;
    pets().AddListener(UNLOCK_PET, this, [this] {
        BuildLists();
        ResizeLists();
    });
    for (const PetEvent event : {PET_UPGRADE, PET_STAR_UP, PET_RESET}) {
        pets().AddListener(event, this, &SelectPetWindow::OnPetGrown);
    }
    pets().AddListener(PET_GO_TO_BATTLE, this, &SelectPetWindow::OnPetGoToBattle);
    pets().AddListener(PET_CANCEL_BATTLE, this, &SelectPetWindow::OnPetCancelBattle);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &SelectPetWindow::RefreshGuide);
    Message::AddListener(MsgType::READY_SET_PET_GO_TO_BATTLE, this,
                         &SelectPetWindow::OnReadySetPetGoToBattle);
}

void SelectPetWindow::InitView() {
    skin()->ctrlUnlockGrid2->SetSelectedIndex(pets().battleGrid2Unlocked());
    // The slot opens as this section is reached, that is with a win in the one before it.
    skin()->txtBattleGrid2UnlockSection->SetVar(
        "Section", PetDefine::PET_BATTLE_GRID_2_UNLOCK_NEED_PASS_SECTION);
    ShowSlots();
    // The renderers are set before ResizeLists gives the lists their counts. They look up the
    // member lists at the time of drawing, so a rebuilt list needs no new renderer.
    list().lstUnlockedPet->SetItemRenderer<UIPetGridFrame>(
        this,
        [this](int index, UIPetGridFrame& grid) { RenderPet(_lstUnlockedPetId, index, grid); });
    list().lstLockedPet->SetItemRenderer<UIPetGridFrame>(
        this, [this](int index, UIPetGridFrame& grid) { RenderPet(_lstLockedPetId, index, grid); });
    ResizeLists();
    // The pointer may aim at a cell of the unlocked list, so it is left until the view has been
    // set up.
    TimeManager::CallLater({this, &SelectPetWindow::RefreshGuide});
}

void SelectPetWindow::InitControl() {
    const List<Ref<UIPetGridFrame>> slots = slotGrids();
    for (int slot = 0; slot < slots.Count(); ++slot) {
        slots[slot]->onClick.Add(this, [this, slot] { OnSlotClick(slot); });
    }
    list().lstUnlockedPet->onClickItem.Add(this, &SelectPetWindow::OnUnlockedPetClick);
    list().lstLockedPet->onClickItem.Add(
        this, [this](int index) { WindowManager::Open<PetInfoWindow>(_lstLockedPetId[index]); });
}

// The order is that of the slot indexes in the model's lstBattlePet.
List<Ref<UIPetGridFrame>> SelectPetWindow::slotGrids() const {
    return {skin()->frmBattlePet1, skin()->frmBattlePet2};
}

void SelectPetWindow::BuildLists() {
    // The window's own copy stays as it was drawn until the next rebuild, which is how the battle
    // handlers can still tell who stood in a slot before.
    _lstBattlePetId = pets().lstBattlePet;
    _lstUnlockedPetId.clear();
    _lstLockedPetId.clear();
    // In the table's order, which the locked list keeps; every pet of the table has a record.
    for (const int petId : pets().dicPetData.Keys()) {
        if (_lstBattlePetId.Contains(petId)) continue;
        (pets().dicPetInfo.At(petId)->unlocked ? _lstUnlockedPetId : _lstLockedPetId).Add(petId);
    }
    std::ranges::stable_sort(_lstUnlockedPetId, ShowsBefore);
}

void SelectPetWindow::ShowSlots() {
    const List<Ref<UIPetGridFrame>> slots = slotGrids();
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        slots[slot]->SetPet(_lstBattlePetId[slot], _petModels);
}

void SelectPetWindow::ResizeLists() {
    for (ListView* pets : {&*list().lstUnlockedPet, &*list().lstLockedPet}) {
        pets->SetItemCount(pets == &*list().lstUnlockedPet ? _lstUnlockedPetId.Count()
                                                           : _lstLockedPetId.Count());
        pets->ResizeToFit();
    }
    // A heading over nothing looks like a list that failed to load.
    list().dvrUnlockedPet->SetVisible(_lstUnlockedPetId.Count() > 0);
    // The same flag goes to the list and to the pane round it, as each has a controller of its own
    // to switch.
    const bool allFound = _lstLockedPetId.Count() == 0;
    list().ctrlUnlockedAllPet->SetSelectedIndex(allFound);
    skin()->frmPetListMask->ctrlUnlockedAllPet->SetSelectedIndex(allFound);
}

void SelectPetWindow::RenderPet(const List<int>& petIds, int index, UIPetGridFrame& grid) {
    grid.SetPet(petIds[index], _petModels);
    grid.RefreshPetLv();
    grid.RefreshPetStar();
    grid.RefreshGridTip();
}

// Looks in the slots first, then in the unlocked list. A locked pet, or an id in neither place,
// gives null.
Ref<UIPetGridFrame> SelectPetWindow::GridOf(int petId) const {
    const int slot = _lstBattlePetId.IndexOf(petId);
    if (slot >= 0) return slotGrids()[slot];
    const int index = _lstUnlockedPetId.IndexOf(petId);
    return index < 0 ? nullptr : list().lstUnlockedPet->ItemAt<UIPetGridFrame>(index);
}

// The centre of the pet's cell in the skin's coordinates, or the origin when the pet is not in the
// unlocked list or has no cell.
Vec2 SelectPetWindow::ListPositionOf(int petId) const {
    const int index = _lstUnlockedPetId.IndexOf(petId);
    const Ref<UIPetGridFrame> cell =
        index < 0 ? nullptr : list().lstUnlockedPet->ItemAt<UIPetGridFrame>(index);
    return cell ? cell->RectIn(skin()).centre() : Vec2(0);
}

// With slots {12, NO_PET}, a new pet goes to slot 1 if that is unlocked, and otherwise to slot 0
// in place of 12. When both are taken nothing is sent yet: the id waits, and OnSlotClick finishes
// the request.
void SelectPetWindow::OnReadySetPetGoToBattle(int petId) {
    const List<int>& slots = pets().lstBattlePet;
    if (slots[0] == PetDefine::NO_PET || !pets().battleGrid2Unlocked()) {
        return pets().SetPetGoToBattle(petId, 0);
    }
    if (slots[1] == PetDefine::NO_PET) return pets().SetPetGoToBattle(petId, 1);
    _waitBattlePetId = petId;
    ShowChangeTips(true);
}

void SelectPetWindow::OnSlotClick(int slotIndex) {
    if (_waitBattlePetId == PetDefine::NO_PET) {
        WindowManager::Open<PetInfoWindow>(_lstBattlePetId[slotIndex]);
        return;
    }
    // The wait is cleared before the model is called, so that the next tap on a slot opens the
    // pet's window again.
    const int petId = std::exchange(_waitBattlePetId, PetDefine::NO_PET);
    ShowChangeTips(false);
    pets().SetPetGoToBattle(petId, slotIndex);
}

void SelectPetWindow::OnUnlockedPetClick(int index) {
    const int petId = _lstUnlockedPetId[index];
    PetInfo& pet = *pets().dicPetInfo.At(petId);
    if (!pet.isViewed) {
        pet.isViewed = true;
        list().lstUnlockedPet->ItemAt<UIPetGridFrame>(index)->RefreshGridTip();
    }
    WindowManager::Open<PetInfoWindow>(petId);
}

// Growth changes a pet's place in the sort but not which list it belongs to, so the unlocked list
// is sorted again without a rebuild. A pet in a slot needs no sorting, and a locked one is
// ignored.
void SelectPetWindow::OnPetGrown(int petId) {
    if (!_lstBattlePetId.Contains(petId)) {
        if (!_lstUnlockedPetId.Contains(petId)) return;
        std::ranges::stable_sort(_lstUnlockedPetId, ShowsBefore);
        list().lstUnlockedPet->SetItemCount(_lstUnlockedPetId.Count());
        list().lstUnlockedPet->ResizeToFit();
    }
    // Looked up after the sort, since the pet's index may have changed.
    if (const Ref<UIPetGridFrame> grid = GridOf(petId)) {
        grid->RefreshPetLv();
        grid->RefreshPetStar();
        grid->RefreshGridTip();
    }
}

void SelectPetWindow::OnPetGoToBattle(int slotIndex) {
    const int petId = pets().lstBattlePet[slotIndex];
    // Both values must be read before BuildLists: the pet then leaves the unlocked list, and its
    // cell with it, and the old occupant of the slot is overwritten.
    const Vec2 from = ListPositionOf(petId);
    const int replaced = _lstBattlePetId[slotIndex];
    BuildLists();
    ShowSlots();
    ResizeLists();
    // The replaced pet is back in the list only after the rebuild, and its flight needs the cell
    // it has there.
    if (replaced != PetDefine::NO_PET) FlyToList(slotIndex, replaced);
    FlyToSlot(slotIndex, from);
    RefreshGuide();
}

void SelectPetWindow::OnPetCancelBattle(int slotIndex) {
    // By now the model has let the pet go, so its id is taken from the window's copy before the
    // rebuild.
    const int petId = _lstBattlePetId[slotIndex];
    BuildLists();
    ShowSlots();
    ResizeLists();
    FlyToList(slotIndex, petId);
    RefreshGuide();
}

// The slot stays unseen until its pet has landed there.
void SelectPetWindow::FlyToSlot(int slotIndex, Vec2 from) {
    const Ref<UIPetGridFrame> slot = slotGrids()[slotIndex];
    const Ref<UIPetGridFrame> flyer = skin()->tweenPet1;
    // An earlier flight of the same grid would otherwise go on moving it.
    Tweens::Kill(flyer);
    flyer->SetPet(slot->petInfo(), _petModels);
    // Half the size is taken off to set the flyer by its centre: one 100 wide, centred at 300, is
    // placed at 250. The end of the flight is worked out in the same way.
    flyer->SetPosition(from - flyer->size() / 2.0f);
    flyer->SetScale(0);
    slot->SetAlpha(0);
    UiTweens::Scale(flyer, Vec2(1), FLY_SECONDS);
    UiTweens::Move(flyer, slot->CenterIn(skin()) - flyer->size() / 2.0f, FLY_SECONDS)
        .OnComplete([flyer, slot] {
            flyer->SetVisible(false);
            if (slot) slot->SetAlpha(1);
        });
}

// Uses a grid other than FlyToSlot's, so that in a swap both pets can be in the air at once. The
// lists must be rebuilt by then, as the goal is the pet's cell in the unlocked list.
void SelectPetWindow::FlyToList(int slotIndex, int petId) {
    const Ref<UIPetGridFrame> flyer = skin()->tweenPet2;
    Tweens::Kill(flyer);
    flyer->SetPet(petId, _petModels);
    flyer->SetPosition(slotGrids()[slotIndex]->CenterIn(skin()) - flyer->size() / 2.0f);
    flyer->SetScale(1);
    UiTweens::Scale(flyer, Vec2(0), FLY_SECONDS);
    UiTweens::Move(flyer, ListPositionOf(petId) - flyer->size() / 2.0f, FLY_SECONDS)
        .OnComplete([flyer] { flyer->SetVisible(false); });
}

void SelectPetWindow::ShowChangeTips(bool shown) {
    for (const Ref<UIPetGridFrame>& slot : slotGrids())
        slot->ctrlShowChangeTip->SetSelectedIndex(shown);
}

void SelectPetWindow::RefreshGuide() {
    UIGuideFrame& pointer = *skin()->frmGuide;
    Ref<Widget> target;
    if (GuideTool::IsCurrGuide(GuideKey::PET_GO_TO_BATTLE)) {
        if (list().lstUnlockedPet->itemCount() > 0)
            target = list().lstUnlockedPet->ItemAt<Widget>(0);
    } else if (GuideTool::IsCurrGuide(GuideKey::PET_UPGRADE)) {
        const List<Ref<UIPetGridFrame>> slots = slotGrids();
        // The first slot whose pet can be upgraded wins; an empty slot has no pet info and is
        // passed over.
        for (int slot = 0; slot < SLOT_COUNT && !target; ++slot) {
            const Shared<PetInfo>& pet = slots[slot]->petInfo();
            if (pet && PetTool::CanUpgrade(*pet, true) == PetUpCheckResult::CAN_UP)
                target = slots[slot];
        }
    }
    if (target) {
        pointer.PointAt(target, pointer.tArrowAndLight);
    } else {
        pointer.Hide();
    }
}

}  // namespace tarnwick
