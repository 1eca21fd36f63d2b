/*
 * Stages what pet eggs gave in two windows, one for a single egg and one for several. The finds
 * are handed in through the constructors; this code only shows them and offers another opening.
 * InitView fills the skin and ends by calling PlayOpening, which lays out a timed sequence of
 * callbacks: an egg shakes, bursts, and then gives up its one find or sends many flying into a
 * list. The helpers at the top serve both windows, and green and purple eggs part ways there by
 * prefab, price and the command that opens the next one.
 */
#include "game/store/screens/StorePetEggWindows.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreDefine.h"
#include "game/store/chests/PetEggCommonds.h"
#include "game/store/screens/ChestCards.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

constexpr char STAR_UP_MATERIAL_ID[] = "114";
constexpr float EGG_SCALE = 400;
constexpr float EGG_DEPTH = 2000;
constexpr float EGG_CRACKING_TIME = 1.3f;
constexpr float SHELL_BURST_SCALE = 100;
constexpr float PET_SCALE = 300;
constexpr float PET_OFFSET_SCALE = 100;
constexpr float PET_DEPTH = 2000;
constexpr float PET_IDLE_SPEED = 0.5f;
constexpr float PET_IDLE_DELAY = 0.01f;
// This and the next constant are page indices for ctrlCostType and ctrlDiscount, so they have to
// follow the order of the pages in the button's layout.
constexpr int DIAMOND_COST = 2;
constexpr int NO_OLD_PRICE = 1;

// Any type but green gets the purple prefab, so a further kind of egg needs its own case here.
const char* EggPath(StoreChestType type) {
    return type == StoreChestType::PET_EGG_GREEN ? PET_EGG_GREEN_PREFAB_PATH
                                                 : PET_EGG_PURPLE_PREFAB_PATH;
}

// The sound plays even when the egg or its animator cannot be found; only the shake is lost then.
void ShowShakingEgg(const Ref<Graph>& holder, StoreChestType type) {
    if (const Ref<SceneObject> egg = PlaceIn(holder, EggPath(type), EGG_SCALE, EGG_DEPTH)) {
        if (const Ref<Animator> animator = egg->FindInChildren<Animator>()) animator->Play("Shake");
    }
    SoundTool::inst()->PlaySoundEffect(BOX_EFFECT_SOUND);
}

void ShowPrice(UIStoreEquipChestOpenBtn& again, StoreChestType type, bool multiOpen) {
    again.ctrlCostType->SetSelectedIndex(DIAMOND_COST);
    again.ctrlDiscount->SetSelectedIndex(NO_OLD_PRICE);
    const bool green = type == StoreChestType::PET_EGG_GREEN;
    const int price = multiOpen
                          ? (green ? PET_EGG_GREEN_MULTI_OPEN_COST : PET_EGG_PURPLE_MULTI_OPEN_COST)
                          : (green ? PET_EGG_GREEN_COST : PET_EGG_PURPLE_COST);
    // The price above falls back to purple for any type but green, so this check keeps a purple
    // price off the button for types that are no pet eggs. For those the text stays as it was.
    if (green || type == StoreChestType::PET_EGG_PURPLE)
        again.frmPrice->SetText(GameTool::CountText(price));
}

// A count below 1 picks page 0 and leaves the text alone; a count of 3 picks page 1 and fills in
// the material's name and the 3.
void ShowConvertedMaterial(int count, Controller& shown, TextField& text) {
    shown.SetSelectedIndex(count >= 1 ? 1 : 0);
    if (count < 1) return;
    text.SetVar("ItemName", ItemModel::inst()->GetItemName(STAR_UP_MATERIAL_ID))
        .SetVar("ItemCount", count);
}

// Runs the command for the same kind of egg and the same single or multiple opening. Types that
// are no pet eggs do nothing.
void OpenAgain(StoreChestType type, bool multiOpen) {
    if (type == StoreChestType::PET_EGG_PURPLE) OpenPetEggPurpleCommond(multiOpen).Excute();
    if (type == StoreChestType::PET_EGG_GREEN) OpenPetEggGreenCommond(multiOpen).Excute();
}

}  // namespace

StoreOpenOnePetEggWindow::StoreOpenOnePetEggWindow(const ItemData& itemData, int itemCount,
                                                   int convertStarUpMaterialCount,
                                                   StoreChestType storeChestType)
    : WindowOf(FULL_SCREEN),
      itemData(itemData),
      itemCount(itemCount),
      convertStarUpMaterialCount(convertStarUpMaterialCount),
      storeChestType(storeChestType) {}

// petData stays null for an item that is no pet, and InitView and PlayOpening branch on that null,
// so this has to run before them.
void StoreOpenOnePetEggWindow::InitModel() {
    if (itemData.itemType == ItemType::PET)
        petData = PetModel::inst()->dicPetData.Find(itemData.itemParam);
}

void StoreOpenOnePetEggWindow::InitView() {
    UIStoreOpenOnePetEggFrame& frame = *skin();
    UIItemGrid& grid = *frame.frmItemGrid;
    grid.ctrlUnknown->SetSelectedIndex(1);
    if (petData) {
        frame.ctrlPetQuality->SetSelectedIndex(static_cast<int>(petData->petQuality));
        grid.SetItem(itemData.itemId, -1);
        grid.frmQuality->ctrlQuality->SetSelectedIndex(static_cast<int>(petData->petQuality));
        frame.txtItemName->SetText(petData->petName_t());
        // The pet's own modelScale multiplies the common scale: 1.2 gives 360.
        _pet = PlaceIn(frame.petHolder, Format("Perfabs/Pets/{0}_UI", petData->resourceName),
                       petData->modelScale * PET_SCALE, PET_DEPTH);
        if (_pet) {
            // Sets all three coordinates, so the depth is passed again. A posYOffsetOnUI of 0.5
            // lifts the pet by 50 units.
            _pet->SetLocalPosition({0, petData->posYOffsetOnUI * PET_OFFSET_SCALE, PET_DEPTH});
            _pet->SetLocalEulerAngles({0, 180, 0});
        }
        // The pet is placed ahead of time and stays hidden until the reveal callback of
        // PlayOpening shows its holder.
        frame.petHolder->SetVisible(false);
    } else {
        // An item that is no pet takes the last page: with six pages that is index 5. A page added
        // at the end of this controller would therefore become the one for items.
        frame.ctrlPetQuality->SetSelectedIndex(frame.ctrlPetQuality->pageCount() - 1);
        frame.txtItemName->SetText(Format("{0} x{1}", itemData.itemName_t(), itemCount));
        grid.SetItem(itemData.itemId, -1);
    }
    ShowConvertedMaterial(convertStarUpMaterialCount, *frame.ctrlConvertMaterial,
                          *frame.txtConvertMaterial);
    ShowPrice(*frame.btnOpen, storeChestType, false);
    PlayOpening();
}

// Only builds the timeline; the callbacks run later and fetch the skin anew. The egg shakes for
// 1.3 seconds, then bursts while tShow1 plays up to its label, a rare find gets an extra stage,
// and the find is revealed before tShow2 and tShow3 follow.
void StoreOpenOnePetEggWindow::PlayOpening() {
    UIStoreOpenOnePetEggFrame& frame = *skin();
    const ItemQuality quality = petData ? petData->petQuality : itemData.itemQuality;
    // Either quality is enough: a pet below PURPLE whose item is PURPLE still gets the rare stage.
    // For an item that is no pet both sides test the same value.
    const bool rare = quality >= ItemQuality::PURPLE || itemData.itemQuality >= ItemQuality::PURPLE;
    const Sequence opening = Tweens::Sequence(this);
    opening.AppendCallback([this] { ShowShakingEgg(skin()->petEggHolder, storeChestType); });
    opening.AppendInterval(EGG_CRACKING_TIME);
    opening.AppendCallback([this] {
        skin()->petEggHolder->SetVisible(false);
        PlaceIn(skin()->openEffectHolder, PET_EGG_OPEN_EFFECT, SHELL_BURST_SCALE);
        skin()->tShow1->Play();
    });
    // The wait comes from a label in the transition, read while the sequence is built, so it
    // follows the timing set in the layout. The label is spelled End here and end on tShow2.
    opening.AppendInterval(frame.tShow1->LabelTime("End"));
    if (rare) {
        opening.AppendCallback([this] {
            skin()->tShow1Purple->Play();
            ShowRareStage(skin()->fullScreenEffectHolder, skin()->purpleGridShowEffectHolder,
                          skin()->height());
        });
        opening.AppendInterval(frame.tShow1Purple->LabelTime("End"));
    }
    // Turns the unknown cover off. A pet then takes the place of the item grid, while any other
    // item stays in the grid.
    opening.AppendCallback([this] {
        UIStoreOpenOnePetEggFrame& shown = *skin();
        shown.frmItemGrid->ctrlUnknown->SetSelectedIndex(0);
        if (petData) {
            shown.petHolder->SetVisible(true);
            shown.frmItemGrid->SetVisible(false);
        }
        shown.openEffectHolder->SetVisible(false);
        ShowReveal(shown.gridShowEffectHolder);
    });
    opening.AppendInterval(PET_IDLE_DELAY);
    opening.AppendCallback([this] {
        // The animator is looked for on the first child of the placed pet, not on the pet itself.
        // A pet without children or animator just stands still, and tShow2 plays all the same.
        if (_pet && _pet->childCount() > 0) {
            if (const Ref<Animator> animator = _pet->ChildAt(0)->Get<Animator>()) {
                animator->SetTrigger("Idle");
                animator->speed = PET_IDLE_SPEED;
            }
        }
        skin()->tShow2->Play();
    });
    opening.AppendInterval(frame.tShow2->LabelTime("end"));
    opening.AppendCallback([this] { skin()->tShow3->Play(); });
    opening.SetUnscaled();
}

void StoreOpenOnePetEggWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &StoreOpenOnePetEggWindow::OnCloseBtnClick);
    skin()->btnOpen->onClick.Add(this, &StoreOpenOnePetEggWindow::OnOpenClick);
}

void StoreOpenOnePetEggWindow::OnOpenClick() {
    // Copied before Close, so that nothing is read from the window once it has been closed.
    const StoreChestType type = storeChestType;
    Close();
    OpenAgain(type, false);
}

void UIStoreOpenPetEggItemGrid::SetItem(const std::string& itemId, int itemCount) {
    frmItemGrid->SetItem(itemId, itemCount, -1);
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    // An id without item data still reaches the inner grid, but the name and its colour keep their
    // former values.
    if (!item) return;
    txtItemName->SetText(item->itemName_t());
    txtItemName->SetColor(ItemTool::GetItemQualityTextColor(item->itemQuality));
}

StoreOpenMultiPetEggWindow::StoreOpenMultiPetEggWindow(StoreChestType storeEquipChestType,
                                                       DropList lstDropInfo,
                                                       int convertStarUpMaterialCount)
    : WindowOf(FULL_SCREEN),
      storeEquipChestType(storeEquipChestType),
      lstDropInfo(std::move(lstDropInfo)),
      convertStarUpMaterialCount(convertStarUpMaterialCount) {}

void StoreOpenMultiPetEggWindow::InitView() {
    UIStoreOpenMultiPetEggFrame& frame = *skin();
    ListView& list = *frame.lstRewardItem;
    list.SetItemCount(lstDropInfo.Count());
    // The cells exist from the start so that each flight has a target, but stay hidden while the
    // egg is still closed.
    for (int index = 0; index < list.childCount(); ++index)
        list.GetChildAt(index)->SetVisible(false);
    ShowPrice(*frame.btnOpen, storeEquipChestType, true);
    ShowConvertedMaterial(convertStarUpMaterialCount, *frame.ctrlConvertMaterial,
                          *frame.txtConvertMaterial);
    PlayOpening();
}

void StoreOpenMultiPetEggWindow::PlayOpening() {
    UIStoreOpenMultiPetEggFrame& frame = *skin();
    const Sequence opening = Tweens::Sequence(this);
    opening.AppendCallback([this] { ShowShakingEgg(skin()->chestHolder, storeEquipChestType); });
    opening.AppendInterval(EGG_CRACKING_TIME);
    opening.AppendCallback([this] {
        skin()->chestHolder->SetVisible(false);
        PlaceIn(skin()->chestEffectHolder, PET_EGG_OPEN_EFFECT, SHELL_BURST_SCALE, EGG_DEPTH);
    });
    // Each find gets one flight: FlyOut starts it and Land ends it. The flight time is the same
    // for all, as they share one flyer, while the time after landing is asked from the cell of
    // that index.
    AppendFlights(
        opening, lstDropInfo.Count(), frame.tweenItemGrid->tShow1->LabelTime("end"),
        [this](int index) { FlyOut(index); }, [this](int index) { Land(index); },
        [&frame](int index) {
            return frame.lstRewardItem->ItemAt<UIStoreOpenPetEggItemGrid>(index)->tShow2->LabelTime(
                "end");
        });
    opening.AppendCallback([this] { skin()->tShow1->Play(); });
    opening.SetUnscaled();
}

// Fills the hidden cell and the flyer with the same find, so that the switch from one to the other
// in Land does not change what the player sees. The flyer is a single grid reused for each index,
// so a flight must end before the next begins.
void StoreOpenMultiPetEggWindow::FlyOut(int index) {
    UIStoreOpenMultiPetEggFrame& frame = *skin();
    const DropInfo& drop = *lstDropInfo[index];
    const Ref<UIStoreOpenPetEggItemGrid> cell =
        frame.lstRewardItem->ItemAt<UIStoreOpenPetEggItemGrid>(index);
    cell->SetItem(drop.dropItemId, drop.dropItemCount);
    UIStoreOpenPetEggItemGrid& flyer = *frame.tweenItemGrid;
    flyer.SetItem(drop.dropItemId, drop.dropItemCount);
    FlyToCell(flyer, *flyer.tShow1, *frame.chestHolder, *cell, frame);
}

// Hands over from the flyer to the cell that FlyOut filled, which then plays its own tShow2.
void StoreOpenMultiPetEggWindow::Land(int index) {
    const Ref<UIStoreOpenPetEggItemGrid> cell =
        skin()->lstRewardItem->ItemAt<UIStoreOpenPetEggItemGrid>(index);
    LandInCell(*cell, *cell->tShow2, *skin()->tweenItemGrid);
}

void StoreOpenMultiPetEggWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &StoreOpenMultiPetEggWindow::OnCloseBtnClick);
    skin()->btnOpen->onClick.Add(this, &StoreOpenMultiPetEggWindow::OnOpenClick);
}

void StoreOpenMultiPetEggWindow::OnOpenClick() {
    const StoreChestType type = storeEquipChestType;
    Close();
    OpenAgain(type, true);
}

}  // namespace tarnwick
