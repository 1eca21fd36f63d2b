/*
 * Fills and runs two pack windows, one for equipment and one for a pet, on a shared template.
 * InitModel looks up the goods, takes the featured item out of the pack's contents and works out
 * the time left; InitView reads what it stored, so it must come after. InitControl then hooks up
 * the clicks and timers, ending in InitPackControls. The time left is read once from the saved
 * start and from then on counted down in _countDown.
 */
#include "game/store/offers/screens/PurchaseGiftWindows.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/SkillModel.h"
#include "game/core/AssetManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/home/MainModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowDefine.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/store/offers/screens/OfferLook.h"
#include "game/ui/FGUIExtend.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

using namespace PurchaseWindowDefine;

constexpr float MODEL_DEPTH = 500;
constexpr float EQUIP_SCALE = 400;
constexpr Vec3 EQUIP_ANGLES{-90, 0, -135};
constexpr float EQUIP_EFFECT_SCALE = 100;
// The timer's period sets how often TurnModel runs, not the angle: that comes from the time
// passed. At 60 degrees a second a full turn takes six seconds.
constexpr float TURN_INTERVAL = 0.01f;
constexpr float TURN_DEGREES_A_SECOND = -60;
constexpr float PET_SCALE = 180;
constexpr float PET_DEPTH = 2000;
constexpr float PET_OFFSET = 100;
constexpr Vec3 PET_ANGLES{0, 180, 0};
constexpr float PET_ANIMATION_SPEED = 0.5f;
constexpr const char* EQUIP_EFFECT = "Perfabs/Wyv_xxyd01";

// The first entry of the type leaves the list and is answered. A pack must hold one.
DropInfo TakeFirstOfType(DropList& drops, ItemType type) {
    for (int i = 0; i < drops.Count(); ++i) {
        if (!ItemModel::inst()->IsOfType(drops[i]->dropItemId, type)) continue;
        // Copied before RemoveAt, so the answer does not depend on the entry staying in the list.
        // Returning right after the removal also means the loop never goes on with shifted
        // indexes.
        DropInfo first = *drops[i];
        drops.RemoveAt(i);
        return first;
    }
    // No return follows, so the function relies on Fail not coming back.
    Fail("The pack holds no item of type {0}", static_cast<int>(type));
}

}  // namespace

// Needs the featured item taken out of the list first, or it would show again among the cells.
// With two items left, the first two cells are filled and the third is emptied; an item past the
// third has no cell.
template <class Frame>
void GiftPackWindow<Frame>::ShowOtherItems() {
    Frame& frame = *this->skin();
    OfferLook::ShowDropOn(*frame.imgItemIcon1, *frame.txtItemCount1, _lstOtherItems, 0);
    OfferLook::ShowDropOn(*frame.imgItemIcon2, *frame.txtItemCount2, _lstOtherItems, 1);
    OfferLook::ShowDropOn(*frame.imgItemIcon3, *frame.txtItemCount3, _lstOtherItems, 2);
}

template <class Frame>
void GiftPackWindow<Frame>::InitPackControls(UI_SHOW_TYPE shown) {
    Frame& frame = *this->skin();
    TimeManager::Add(1, {this, &GiftPackWindow::OnSecond}, -1);
    const Ref<Loader> loaders[] = {frame.imgItemIcon1, frame.imgItemIcon2, frame.imgItemIcon3};
    for (int i = 0; i < std::ssize(loaders); ++i) {
        // The index is captured by value, so each cell keeps its own number after the loop has
        // ended.
        loaders[i]->onClick.Add(this, [this, i] { OnItemClick(i); });
    }
    // Goes through the virtual OnCloseBtnClick, so each window sends its skin towards its own
    // button.
    frame.btnClose->onClick.Add(this, [this] { this->OnCloseBtnClick(); });
    frame.btnBuy->onClick.Add(this, &GiftPackWindow::OnBuyBtnClick);
    // The event takes a number while the goods id is text. An id that is not a positive number
    // leaves the window working but unreported.
    if (const std::optional<int> goods = TryParseInt(_goodsId); goods && *goods > 0) {
        AnalysticsUtil::CollectUIShowEvent(shown, *goods);
    }
}

// The pack stays buyable at 0.
template <class Frame>
void GiftPackWindow<Frame>::OnSecond() {
    // The count is unsigned: taking one from 0 would wrap round to 4294967295 seconds.
    if (_countDown > 0) --_countDown;
    RefreshCountDown();
}

template <class Frame>
void GiftPackWindow<Frame>::RefreshCountDown() {
    this->skin()->txtCountDown->SetText(
        TimeTool::FormatSecondToBestFit(_countDown, GameText::DAY_HOUR()));
}

template <class Frame>
void GiftPackWindow<Frame>::OnItemClick(int index) {
    // An emptied cell still has its click handler, so a tap on it ends here.
    if (!_lstOtherItems.HasIndex(index)) return;
    const DropInfo& drop = *_lstOtherItems[index];
    WindowManager::Open<ItemInfoWindow>(drop.dropItemId, drop.dropItemCount);
}

template <class Frame>
void GiftPackWindow<Frame>::OnBuyBtnClick() {
    // Nothing is asked about the outcome of the purchase: the window closes either way, and
    // without the flight that the close button starts.
    IAPCenter::inst()->BuyGoods(*_goodsData);
    this->Close();
}

// The template's bodies live in this source file, so each frame type used with it must be
// instantiated here; a new one without its line would fail to link.
template class GiftPackWindow<UIPurchaseWindowEquipGiftFrame>;
template class GiftPackWindow<UIPurchaseWindowPetGiftFrame>;

DropList PurchaseWindowEquipGiftWindow::LoadOrRollContents(const GoodsData& goods) {
    if (std::optional<DropList> saved = PurchaseWindowModel::LoadEquipGiftContents(goods)) {
        return std::move(*saved);
    }
    const ItemData& gift = Must(ItemModel::inst()->GetItemData(goods.itemId));
    // The swap towards worn equipment happens before saving. A pack already rolled therefore keeps
    // its piece when the player later changes equipment.
    DropList drops = DropTool::ReplaceRandomEquipToEquipedEquip(
        DropTool::RollDropInfos(gift.itemParam, 1, false));
    SaveJson(PrefsKey::EQUIP_GIFT_DROP_INFO.For(goods.goodsId), drops);
    // Runs after a fresh roll only; a pack found saved returns above and leaves the list as it is.
    PurchaseWindowTool::InitEquipGiftEquipItemIdList();
    return drops;
}

void PurchaseWindowEquipGiftWindow::InitModel() {
    _goodsData = &Must(StoreModel::inst()->GetGoodsData(_goodsId));
    _lstOtherItems = LoadOrRollContents(*_goodsData);
    // Taken from this window's list alone. The saved contents were written before this and still
    // hold the piece, which the next opening has to find again.
    const DropInfo piece = TakeFirstOfType(_lstOtherItems, ItemType::EQUIP);
    _equipItemData = &Must(ItemModel::inst()->GetItemData(piece.dropItemId));
    _equipData = &Must(EquipModel::inst()->GetEquipData(ToText(_equipItemData->itemParam)));
    // A pack begun 10 hours ago with 48 hours to run gives 172800 - 36000 = 136800. Without a
    // readable start the count is 0.
    _countDown =
        OfferLook::SecondsLeftSince(PrefsKey::EQUIP_GIFT_WINDOW_LAST_OPEN_TIME.For(_goodsId),
                                    EQUIP_GIFT_OPEN_PERSIST_TIME)
            .value_or(0);
}

void PurchaseWindowEquipGiftWindow::InitView() {
    UIPurchaseWindowEquipGiftFrame& frame = *skin();
    const ItemData& item = *_equipItemData;
    const std::string display = Format("Perfabs/EquipDisplay/{0}", item.itemIcon);
    // Kept in _model because TurnModel turns it later; the effect below is not touched again and
    // needs no member. An itemModelScale of 1.5 gives a scale of 600.
    _model = ShowInHolder(frame.equipHolder, AssetManager::Load<Template>(display),
                          EQUIP_SCALE * item.itemModelScale, MODEL_DEPTH);
    _model->SetLocalEulerAngles(EQUIP_ANGLES);
    ShowInHolder(frame.equipEffectHolder, AssetManager::Load<Template>(EQUIP_EFFECT),
                 EQUIP_EFFECT_SCALE, MODEL_DEPTH);

    ShowOtherItems();

    const std::string name = ItemModel::inst()->GetItemName(item.itemId);
    frame.txtEquipName->SetText(name);
    frame.txtEquipName->SetColor(ItemTool::GetItemQualityTextColor(item.itemQuality));
    frame.txtEquipDesc->SetText(AttributeTool::GetAttributeDesc(
        _equipData->extraAttributeType1, _equipData->extraAttributeValue1, false));
    // The quality's enum value serves as the page index, so the controller's pages must stand in
    // the order of the enum.
    frame.ctrlQuality->SetSelectedIndex(static_cast<int>(item.itemQuality));
    frame.txtGiftDesc->SetVar("EquipQuality", ItemTool::GetItemQualityDesc(item.itemQuality, true))
        .SetVar("EquipPart", EquipTool::GetEquipPartDesc(_equipData->equipPart))
        .SetVar("EquipName", name);
    OfferLook::ShowPrices(*frame.btnBuy, *_goodsData);
    // A discount of 0.75 reads 1 / 0.25, so "4X"; none at all reads "1X" here, where the pet's
    // window shows "0X".
    frame.frmDiscount->txtDiscount->SetText(OfferLook::ValueMultipleAlways(_goodsData->discount));
    // Shows the time at once instead of leaving the text unset until the timer's first tick.
    RefreshCountDown();
}

void PurchaseWindowEquipGiftWindow::InitControl() {
    TimeManager::Add(TURN_INTERVAL, {this, &PurchaseWindowEquipGiftWindow::TurnModel}, -1);
    InitPackControls(UI_SHOW_TYPE::EQUIP_TIMELIMIT_WINDOW);
}

void PurchaseWindowEquipGiftWindow::TurnModel() {
    // Scaled by the time passed, so the speed holds at different frame rates: a frame of 1/60 s
    // turns it by -1 degree. Unscaled time keeps it turning while game time is slowed or stopped.
    if (_model) _model->Rotate({0, 0, TURN_DEGREES_A_SECOND * Time::UnscaledDelta()});
}

void PurchaseWindowEquipGiftWindow::OnCloseBtnClick() {
    // Positions are keyed by goods id here. Without an entry the flight goes to the stage's
    // origin; away from the home page the point is not used.
    const Vec2* button = MainModel::inst()->dicEquipGiftIconPosition.Find(_goodsId);
    OfferLook::CloseInto(*this, skin(), button ? *button : Vec2(0));
}

void PurchaseWindowPetGiftWindow::InitModel() {
    _goodsData = &Must(StoreModel::inst()->GetGoodsData(_goodsId));
    const ItemData& gift = Must(ItemModel::inst()->GetItemData(_goodsData->itemId));
    // Rolled at each opening and not saved, unlike the equipment pack.
    _lstOtherItems = DropTool::RollDropInfos(gift.itemParam, 1, false);
    const DropInfo pet = TakeFirstOfType(_lstOtherItems, ItemType::PET);
    // The item is only the link to the pet: its itemParam is the key into the pet table.
    const int petId = Must(ItemModel::inst()->GetItemData(pet.dropItemId)).itemParam;
    _petData = &Must(PetModel::inst()->dicPetData.Find(petId));
    _countDown = OfferLook::SecondsLeftSince(PrefsKey::PET_GIFT_WINDOW_LAST_OPEN_TIME.For(_goodsId),
                                             PET_GIFT_OPEN_PERSIST_TIME)
                     .value_or(0);
}

void PurchaseWindowPetGiftWindow::InitView() {
    UIPurchaseWindowPetGiftFrame& frame = *skin();
    const PetData& pet = *_petData;
    const std::string path = Format("Perfabs/Pets/{0}_UI", pet.resourceName);
    const Ref<SceneObject> model = ShowInHolder(frame.petHolder, AssetManager::Load<Template>(path),
                                                PET_SCALE * pet.modelScaleOnUI, PET_DEPTH);
    // Setting the position replaces all three coordinates, so the depth is given again along with
    // the pet's height. A posYOffsetOnUI of 0.5 lifts it by 50.
    model->SetLocalPosition({0, PET_OFFSET * pet.posYOffsetOnUI, PET_DEPTH});
    model->SetLocalEulerAngles(PET_ANGLES);
    if (const Ref<Animator> animator = model->FindInChildren<Animator>()) {
        animator->speed = PET_ANIMATION_SPEED;
    }
    frame.txtPetName->SetVar("PetName", pet.petName_t());

    const auto showSkill = [](Loader& icon, int skillId) {
        const SkillData* skill = SkillModel::inst()->GetSkillData(skillId);
        // A skill id without data clears the icon instead of leaving the picture the skin came
        // with.
        icon.SetUrl(skill ? Format("ui://BattleSkillIcon/{0}", skill->skillIconPath) : "");
    };
    showSkill(*frame.imgSkill3Icon, pet.passiveSkill3);
    showSkill(*frame.imgSkill4Icon, pet.passiveSkill4);

    ShowOtherItems();
    OfferLook::ShowPrices(*frame.btnBuy, *_goodsData);
    frame.txtDiscount->SetText(OfferLook::ValueMultiple(_goodsData->discount));
    RefreshCountDown();
}

void PurchaseWindowPetGiftWindow::InitControl() {
    UIPurchaseWindowPetGiftFrame& frame = *skin();
    // A click anywhere on the frame puts the tooltip away; the skill icons have to keep their own
    // clicks from getting here.
    frame.onClick.Add(this, [this] { skin()->frmToolTip->SetVisible(false); });
    frame.imgSkill3Icon->onClick.Add(
        this, [this](UiEvent& event) { OnSkillClick(event, _petData->passiveSkill3); });
    frame.imgSkill4Icon->onClick.Add(
        this, [this](UiEvent& event) { OnSkillClick(event, _petData->passiveSkill4); });
    InitPackControls(UI_SHOW_TYPE::PET_GIFT_WINDOW);
}

void PurchaseWindowPetGiftWindow::OnSkillClick(UiEvent& event, int skillId) {
    // Without this the click would bubble up to the frame, whose handler would hide the tooltip
    // just shown. It comes before the check for a missing skill, so such a click leaves an open
    // tooltip alone.
    event.StopPropagation();
    const SkillData* skill = SkillModel::inst()->GetSkillData(skillId);
    if (!skill) return;
    // The touch is in stage coordinates, while the tooltip is placed in those of the skin.
    const Vec2 point = FGUIExtend::StageToLocal(Stage::inst()->touchPosition(), skin());
    GameTool::ShowToolTip(skin()->frmToolTip, point, skill->skillName_t(), skill->skillDesc_t());
}

void PurchaseWindowPetGiftWindow::OnCloseBtnClick() {
    // Keyed by pet id, not by goods id as for equipment.
    const Vec2* button = MainModel::inst()->dicPetGiftIconPosition.Find(_petData->petId);
    OfferLook::CloseInto(*this, skin(), button ? *button : Vec2(0));
}

}  // namespace tarnwick
