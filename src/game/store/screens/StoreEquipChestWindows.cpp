/*
 * Plays the opening of equipment chests and offers to open another. Each window builds one tween
 * sequence of callbacks and waits when its view is set up: a single piece is revealed in stages,
 * while many pieces fly one by one to cells that are hidden until they land. The waits are read
 * from labels in the skin's transitions, so the timing follows the skin. The flight helpers know
 * nothing of equipment and work on the widgets and callbacks they are given. Opening again closes
 * the window first and then hands over to the store's tools.
 */
#include "game/store/screens/StoreEquipChestWindows.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/equipment/EquipInfo.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/ChestCards.h"
#include "game/store/screens/StoreCards.h"
#include "game/ui/RarityBackdrop.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

constexpr float CHEST_SCALE = 115;
constexpr Vec3 CHEST_ROTATION{4.41f, 163.67f, -0.92f};
// Seconds between the chest's appearance and the burst of its effect.
constexpr float CHEST_OPENING_TIME = 1.3f;
constexpr float BURST_SCALE = 100;
constexpr float GRID_LIGHT_SCALE = 130;
constexpr float SHRINK_TIME = 0.2f;
// Taken off the chest holder's y to give the height at which a flight starts.
constexpr float FLY_FROM_BELOW_CHEST = 400;
constexpr float CELL_EFFECT_SCALE = 80;
constexpr float CELL_EFFECT_DEPTH = 500;

// The values are page numbers of `ctrlCostType`, so their order has to match the pages in the
// skin. The same holds for Discount and `ctrlDiscount`.
enum CostType { BLUE_KEY, PURPLE_KEY, DIAMOND, MONEY };
enum Discount { OLD_PRICE, NO_OLD_PRICE };

void ShowNameAndQuality(const ItemData& item, TextField& name, TextField& quality) {
    name.SetText(item.itemName_t());
    quality.SetText(ItemTool::GetItemQualityDesc(item.itemQuality, false));
    const Color color = ItemTool::GetItemQualityTextColor(item.itemQuality);
    name.SetColor(color);
    quality.SetColor(color);
}

// Shrinks a model away, and puts it out of sight.
void ShrinkAway(OwnerRef owner, const Ref<SceneObject>& model) {
    if (!model) return;
    // The callback holds its own reference to the model, since the parameter may be gone by the
    // time the tween ends. The tween is unscaled like the openings that start it, so the two keep
    // the same pace.
    Tweens::Scale(std::move(owner), model, Vec3(0), SHRINK_TIME).SetUnscaled().OnComplete([model] {
        model->SetActive(false);
    });
}

// Takes the first goods of the group, or null if the group is empty; both callers check for that.
const GoodsData* GoldenChestGoods() {
    const GoodsList& goods =
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::EQUIP_CHEST_GOLEND);
    return goods.empty() ? nullptr : &*goods.front();
}

}  // namespace

Ref<SceneObject> ShowChestModel(const Ref<Graph>& holder, const std::string& path) {
    const Ref<SceneObject> chest = PlaceIn(holder, path, CHEST_SCALE);
    // Placing can yield no object; the caller then gets the null reference, which ShrinkAway
    // accepts later.
    if (chest) chest->SetLocalEulerAngles(CHEST_ROTATION);
    return chest;
}

// The steps add up: with 3 finds, a flight of 0.5 s and a landing of 0.3 s, the flights start at
// 0, 0.8 and 1.6 s, and whatever is appended next comes at 2.4 s. A count of 0 appends nothing.
// The callbacks copy `flyOut` and `land`, so these may be temporaries of the caller.
void AppendFlights(const Sequence& opening, int count, float flightTime,
                   const std::function<void(int)>& flyOut, const std::function<void(int)>& land,
                   const std::function<float(int)>& landTime) {
    for (int index = 0; index < count; ++index) {
        opening.AppendCallback([flyOut, index] { flyOut(index); });
        opening.AppendInterval(flightTime);
        opening.AppendCallback([land, index] { land(index); });
        // `landTime` is called now, while the sequence is being built, and not during playback.
        // The cells it asks about must therefore exist already.
        opening.AppendInterval(landTime(index));
    }
}

void FlyToCell(Widget& flyer, Transition& flight, const Widget& chestHolder, const Widget& cell,
               const Widget& frame) {
    // The move lasts as long as the transition takes to reach "end". Callers should pass the same
    // time to AppendFlights as `flightTime`, or the cell would show itself before or after the
    // copy arrives.
    const float seconds = flight.LabelTime("end");
    const Rect from = chestHolder.RectIn(frame);
    flyer.SetVisible(true);
    // Half the copy's width centres it on the holder's x. With the holder at (300, 600) and a copy
    // 120 wide, it starts at (240, 200). Both rectangles are taken in the frame's coordinates, so
    // the start and the target can be compared though the widgets have different parents.
    flyer.SetPosition(from.x - flyer.width() / 2, from.y - FLY_FROM_BELOW_CHEST);
    const Rect to = cell.RectIn(frame);
    UiTweens::Move(Ref<Widget>(&flyer), {to.x, to.y}, seconds);
    flight.Play();
}

// The cell appears and the copy goes in one step, so the piece is not missing in between. The copy
// is only hidden, which leaves it ready for the next flight.
void LandInCell(Widget& cell, Transition& reveal, Widget& flyer) {
    cell.SetVisible(true);
    reveal.Play();
    flyer.SetVisible(false);
}

StoreEquipChestOpenOneWindow::StoreEquipChestOpenOneWindow(Shared<EquipInfo> equipInfo,
                                                           StoreChestType equipChestType,
                                                           bool isDiscountNextTime)
    : WindowOf(FULL_SCREEN),
      equipInfo(std::move(equipInfo)),
      equipChestType(equipChestType),
      isDiscountNextTime(isDiscountNextTime) {}

void StoreEquipChestOpenOneWindow::InitModel() {
    // May be null for an item the catalogue does not know; the texts then stay as they are and the
    // opening treats the piece as WHITE.
    itemData = ItemModel::inst()->GetItemData(equipInfo->itemId);
    // Read before the opening plays and kept, so the last step of the sequence goes by the guide
    // that was current when the window opened.
    showCloseGuide = GuideTool::IsCurrGuide(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);
}

void StoreEquipChestOpenOneWindow::InitView() {
    UIStoreEquipChestOpenOneFrame& frame = *skin();
    frame.frmGrid->UpdateEquipInfo(equipInfo);
    // Keeps the piece unknown while the chest opens; the reveal in PlayOpening turns this back to
    // 0.
    frame.frmGrid->ctrlUnknown->SetSelectedIndex(1);
    if (itemData) {
        ShowNameAndQuality(*itemData, *frame.txtEquipName, *frame.txtEquipQuality);
        frame.txtEquipDesc->SetText(itemData->itemDesc_t());
    }
    ShowOpenButton();
    PlayOpening();
    frame.frmGuide->SetVisible(false);
}

void StoreEquipChestOpenOneWindow::ShowOpenButton() {
    UIStoreEquipChestOpenOneFrame& frame = *skin();
    UIStoreEquipChestOpenBtn& again = *frame.btnOpen;
    const AchievementRewardModel& keyModel = *AchievementRewardModel::inst();
    const bool blue = equipChestType == StoreChestType::BLUE;
    // Only blue and purple chests can be opened again from here; for another type the button keeps
    // its state from the skin.
    if (!blue && equipChestType != StoreChestType::PURPLE) return;
    const int keys = blue ? keyModel.blueKeyCount() : keyModel.purpleKeyCount();
    // A key goes before diamonds, and then no discount is shown even if one is due. With three
    // keys the text reads "3/1": three owned, one needed.
    if (keys >= 1) {
        again.ctrlDiscount->SetSelectedIndex(NO_OLD_PRICE);
        again.ctrlCostType->SetSelectedIndex(blue ? BLUE_KEY : PURPLE_KEY);
        again.frmPrice->SetText(Format("{0}/1", keys));
    } else {
        const int price = blue ? CHEST_BLUE_COST : CHEST_PURPLE_COST;
        again.ctrlCostType->SetSelectedIndex(DIAMOND);
        if (isDiscountNextTime) {
            const int discounted =
                blue ? CHEST_BLUE_CONTINUOUS_OPEN_COST : CHEST_PURPLE_CONTINUOUS_OPEN_COST;
            again.ctrlDiscount->SetSelectedIndex(OLD_PRICE);
            // The price to pay goes into `frmPrice`, and the regular one beside it as the old
            // price.
            again.frmPrice->SetText(GameTool::CountText(discounted));
            again.frmPriceInvalid->SetText(GameTool::CountText(price));
        } else {
            again.ctrlDiscount->SetSelectedIndex(NO_OLD_PRICE);
            again.frmPrice->SetText(GameTool::CountText(price));
        }
    }
    // Page 1 needs at least two keys; with none or one the page stays 0.
    frame.ctrlShowOnceOpen->SetSelectedIndex(keys > 1 ? 1 : 0);
}

// The stages run in a fixed order: chest and sound, burst, an extra stage for rare pieces, reveal,
// chest shrinking away, closing transition. The label times are read while the sequence is built,
// whereas the callbacks fetch the skin when they run.
void StoreEquipChestOpenOneWindow::PlayOpening() {
    UIStoreEquipChestOpenOneFrame& frame = *skin();
    const ItemQuality quality = itemData ? itemData->itemQuality : ItemQuality::WHITE;
    const bool rare = quality >= ItemQuality::PURPLE;
    const Sequence opening = Tweens::Sequence(this);
    opening.AppendCallback([this] {
        _chest = ShowChestModel(skin()->chestHolder, equipChestType == StoreChestType::BLUE
                                                         ? CHEST_BLUE_PREFAB
                                                         : CHEST_PURPLE_PREFAB);
        SoundTool::inst()->PlaySoundEffect(BOX_EFFECT_SOUND);
    });
    opening.AppendInterval(CHEST_OPENING_TIME);
    opening.AppendCallback([this] {
        PlaceIn(skin()->chestEffectHolder, CHEST_OPEN_EFFECT, BURST_SCALE);
        skin()->tShow1->Play();
    });
    // Waits only for the label "showEquip", so the next stage starts at that point of the
    // transition and need not wait for its end.
    opening.AppendInterval(frame.tShow1->LabelTime("showEquip"));
    // The extra stage and its wait are appended only from PURPLE upwards, so a common piece is
    // revealed sooner.
    if (rare) {
        opening.AppendCallback([this] {
            skin()->tShow1Purple->Play();
            ShowRareStage(skin()->fullScreenEffectHolder, skin()->purpleGridShowEffectHolder,
                          skin()->height());
        });
        opening.AppendInterval(frame.tShow1Purple->LabelTime("showEquip"));
    }
    opening.AppendCallback([this, quality] {
        skin()->frmGrid->ctrlUnknown->SetSelectedIndex(0);
        ShowReveal(skin()->gridShowEffectHolder);
        // The quality's number becomes part of the effect's path, so the effects are bound to the
        // numeric values of ItemQuality.
        PlaceIn(skin()->gridEffectHolder,
                Format(CHEST_OPEN_ONE_EQUIP_GRID_BG_EFFECT, static_cast<int>(quality)),
                GRID_LIGHT_SCALE);
        skin()->tShow2->Play();
    });
    opening.AppendInterval(frame.tShow2->LabelTime("end"));
    opening.AppendCallback([this] {
        skin()->chestEffectHolder->SetVisible(false);
        ShrinkAway(this, _chest);
    });
    // Gives ShrinkAway's tween, which runs beside the sequence, time to finish before the last
    // transition starts.
    opening.AppendInterval(SHRINK_TIME);
    opening.AppendCallback([this] {
        skin()->tShow3->Play();
        if (!showCloseGuide) return;
        skin()->frmGuide->PointAt(skin()->btnClose, skin()->frmGuide->tArrowAndLight);
    });
    // Runs the whole sequence on real time, so a slowed or stopped game clock does not hold up the
    // opening.
    opening.SetUnscaled();
}

void StoreEquipChestOpenOneWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &StoreEquipChestOpenOneWindow::OnCloseBtnClick);
    skin()->btnOpen->onClick.Add(this, &StoreEquipChestOpenOneWindow::OnOpenClick);
    skin()->btnOnceOpen->onClick.Add(this, &StoreEquipChestOpenOneWindow::OnOnceOpenBtnClick);
}

void StoreEquipChestOpenOneWindow::OnOpenClick() {
    // Copied before Close(), since the window's members may not outlive it. The tool is called
    // only after that, so that a new opening does not come up under this window.
    const StoreChestType type = equipChestType;
    const bool discount = isDiscountNextTime;
    Close();
    if (type == StoreChestType::PURPLE) StoreTool::TryOpenEquipChestPurple(discount, false);
    if (type == StoreChestType::BLUE) StoreTool::TryOpenEquipChestBlue(discount, false);
}

void StoreEquipChestOpenOneWindow::OnOnceOpenBtnClick() {
    // The type is taken before closing for the same reason as in OnOpenClick. Types other than
    // purple and blue just close the window.
    const StoreChestType type = equipChestType;
    Close();
    if (type == StoreChestType::PURPLE) StoreTool::OnceOpenEquipChestPurple();
    if (type == StoreChestType::BLUE) StoreTool::OnceOpenEquipChestBlue();
}

const char* UIStoreRewardEquipGrid::GetEquipGridEffectPath(ItemQuality itemQuality) {
    return QualityGridEffectPath(itemQuality);
}

void UIStoreRewardEquipGrid::UpdateEquipInfo(const Shared<EquipInfo>& equipInfo, bool showEffect) {
    const ItemData* item = ItemModel::inst()->GetItemData(equipInfo->itemId);
    if (!item) return;
    ShowNameAndQuality(*item, *txtEquipName, *txtEquipQuality);
    frmEquipGrid->UpdateEquipInfo(equipInfo);
    // The flying copy stops here: it has the same texts and picture, but no light or sound of its
    // own.
    if (!showEffect) return;
    const ItemQuality quality = item->itemQuality;
    // The effects wait for the label "showEffect" of `tShow2`, which LandInCell plays on the cell.
    // This hook must therefore be set before the cell lands.
    tShow2->SetHook("showEffect",
                    {this, [this, quality] {
                         PlaceIn(showEffectHolder, CHEST_OPEN_MULTI_EQUIP_GRID_SHOW_EFFECT,
                                 CELL_EFFECT_SCALE, CELL_EFFECT_DEPTH);
                         // A quality without a light of its own gives null; the burst and the
                         // sound still come.
                         if (const char* path = GetEquipGridEffectPath(quality)) {
                             PlaceIn(bgEffectHolder, path, CELL_EFFECT_SCALE, CELL_EFFECT_DEPTH);
                         }
                         SoundTool::inst()->PlaySoundEffect(EQUIP_SHOW_SOUND);
                     }});
}

StoreEquipChestOpenMultiWindow::StoreEquipChestOpenMultiWindow(StoreChestType storeEquipChestType,
                                                               List<Shared<EquipInfo>> lstEquipInfo)
    : WindowOf(FULL_SCREEN),
      storeEquipChestType(storeEquipChestType),
      lstEquipInfo(std::move(lstEquipInfo)) {}

void StoreEquipChestOpenMultiWindow::InitView() {
    ListView& list = *skin()->lstRewardEquip;
    // The cells are made first, because PlayOpening reads the label times of each one. They are
    // then hidden, and each shows itself only when its piece lands.
    list.SetItemCount(lstEquipInfo.Count());
    for (int index = 0; index < list.childCount(); ++index)
        list.GetChildAt(index)->SetVisible(false);
    PlayOpening();
    ShowOpenButton();
}

void StoreEquipChestOpenMultiWindow::ShowOpenButton() {
    UIStoreEquipChestOpenBtn& again = *skin()->btnOpen;
    again.ctrlDiscount->SetSelectedIndex(OLD_PRICE);
    // A golden chest is sold for money, so its texts come from the purchase centre; if the store
    // has no such goods they stay unchanged. Any other type shows the fixed diamond prices of the
    // purple-golden chest.
    if (storeEquipChestType == StoreChestType::GOLDEN) {
        again.ctrlCostType->SetSelectedIndex(MONEY);
        if (const GoodsData* goods = GoldenChestGoods()) {
            again.frmPrice->SetText(StoreCards::IapPrice(*goods));
            again.frmPriceInvalid->SetText(StoreCards::IapInvalidPrice(*goods));
        }
    } else {
        again.ctrlCostType->SetSelectedIndex(DIAMOND);
        again.frmPrice->SetText(GameTool::CountText(CHEST_PURPLE_GOLDEN_COST));
        again.frmPriceInvalid->SetText(GameTool::CountText(CHEST_PURPLE_GOLDEN_COST_INVALID));
    }
}

void StoreEquipChestOpenMultiWindow::PlayOpening() {
    UIStoreEquipChestOpenMultiFrame& frame = *skin();
    const bool golden = storeEquipChestType == StoreChestType::GOLDEN;
    const Sequence opening = Tweens::Sequence(this);
    if (golden) {
        opening.AppendCallback([this] {
            skin()->frmOpenEffect->tOpen->Play();
            SoundTool::inst()->PlaySoundEffect(BOX_EFFECT_SOUND);
        });
        opening.AppendInterval(frame.frmOpenEffect->tOpen->LabelTime("Open"));
    } else {
        // Hidden at once and not in a callback: the burst below tells the two kinds of chest apart
        // by whether this widget is visible.
        frame.frmOpenEffect->SetVisible(false);
        opening.AppendCallback([this] {
            _chest = ShowChestModel(skin()->chestHolder, CHEST_PURPLE_PREFAB);
            SoundTool::inst()->PlaySoundEffect(BOX_EFFECT_SOUND);
        });
        opening.AppendInterval(CHEST_OPENING_TIME);
    }
    opening.AppendCallback([this] {
        UIEquipChestOpenEffect& golden = *skin()->frmOpenEffect;
        const Ref<Graph>& holder =
            golden.visible() ? golden.effectHolder : skin()->chestEffectHolder;
        PlaceIn(holder, CHEST_OPEN_EFFECT, BURST_SCALE, CELL_EFFECT_DEPTH);
    });
    // The flight time is read from the copy's `tShow1`, the same transition and label that
    // FlyToCell uses for its move, so each landing falls at the end of its flight.
    AppendFlights(
        opening, lstEquipInfo.Count(), frame.tweenEquipGrid->tShow1->LabelTime("end"),
        [this](int index) { FlyOut(index); }, [this](int index) { Land(index); },
        [&frame](int index) {
            return frame.lstRewardEquip->ItemAt<UIStoreRewardEquipGrid>(index)->tShow2->LabelTime(
                "end");
        });
    opening.AppendCallback([this, golden] {
        skin()->chestEffectHolder->SetVisible(false);
        UIEquipChestOpenEffect& effect = *skin()->frmOpenEffect;
        // A golden chest is a widget of the skin and `_chest` stays empty for it, so each kind has
        // its own way to shrink.
        if (golden) {
            UiTweens::Scale(skin()->frmOpenEffect, Vec2(0), SHRINK_TIME).OnComplete([&effect] {
                effect.SetVisible(false);
            });
        } else {
            ShrinkAway(this, _chest);
        }
        // Starts together with the shrinking, unlike the window for one piece, which waits until
        // the chest is gone.
        skin()->tShow1->Play();
    });
    opening.SetUnscaled();
}

void StoreEquipChestOpenMultiWindow::FlyOut(int index) {
    UIStoreEquipChestOpenMultiFrame& frame = *skin();
    const Ref<UIStoreRewardEquipGrid> cell =
        frame.lstRewardEquip->ItemAt<UIStoreRewardEquipGrid>(index);
    // The cell is filled while still hidden and gets the effects, the copy does not; so light and
    // sound come once, on landing. One copy serves all the flights, which works because
    // AppendFlights starts a flight only after the one before has landed.
    cell->UpdateEquipInfo(lstEquipInfo[index], true);
    UIStoreRewardEquipGrid& flyer = *frame.tweenEquipGrid;
    flyer.UpdateEquipInfo(lstEquipInfo[index], false);
    FlyToCell(flyer, *flyer.tShow1, *frame.chestHolder, *cell, frame);
}

void StoreEquipChestOpenMultiWindow::Land(int index) {
    const Ref<UIStoreRewardEquipGrid> cell =
        skin()->lstRewardEquip->ItemAt<UIStoreRewardEquipGrid>(index);
    // Playing the cell's `tShow2` also sets off the hook that FlyOut put on it, so FlyOut has to
    // come first for the same index.
    LandInCell(*cell, *cell->tShow2, *skin()->tweenEquipGrid);
}

void StoreEquipChestOpenMultiWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &StoreEquipChestOpenMultiWindow::OnCloseBtnClick);
    skin()->btnOpen->onClick.Add(this, &StoreEquipChestOpenMultiWindow::OnOpenBtnClick);
}

void StoreEquipChestOpenMultiWindow::OnOpenBtnClick() {
    // Read before Close(), as in the other window. A golden chest leads to a purchase, or to
    // nothing if the store has no goods for it; every other type opens another purple-golden
    // chest.
    const StoreChestType type = storeEquipChestType;
    Close();
    if (type == StoreChestType::GOLDEN) {
        if (const GoodsData* goods = GoldenChestGoods()) StoreCards::BuyGoods(*goods);
    } else {
        StoreTool::TryOpenEquipChestPurpleGolden(false);
    }
}

}  // namespace tarnwick
