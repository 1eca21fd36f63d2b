/*
 * Shows one piece of equipment with its model, attributes and next upgrade, and handles upgrading,
 * resetting and putting it on. A press on an upgrade button checks the level cap, the materials
 * and the coins before it hands the piece to EquipTool; the display is brought up to date from
 * EQUIP_INFO_UPDATE, not from the press. The shown level, `_currShowLv`, may trail the saved one
 * while timers count it up. The same timers turn the model, and a touch on it stops both.
 */
#include "game/equipment/screens/EquipInfoWindow.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/MainDefine.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipTool.h"
#include "game/equipment/screens/EquipResetWindow.h"
#include "game/equipment/screens/EquipTexts.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemModel.h"
#include "game/items/Price.h"
#include "game/items/Shortage.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float DISPLAY_DEPTH = 500;
constexpr float BACKDROP_SCALE = 100;
constexpr float MODEL_SCALE = 400;
constexpr Vec3 MODEL_POSE{-90, 0, -135};
constexpr float AUTO_ROTATION_INTERVAL = 0.05f;
constexpr float AUTO_ROTATION_STEP = -3;
constexpr float AUTO_ROTATION_PAUSE = 0.5f;
constexpr float DRAG_ROTATION_STEP = 4.5f;
constexpr float LEVEL_STEP_INTERVAL = 0.5f;
// EquipData::GetAttrIndexByDisplayIndex gives this for the base attribute, a higher number for an
// extra one, and a negative one for a row whose attribute the piece does not have yet.
constexpr int BASE_ATTRIBUTE = 0;

// The cap goes by quality alone, so each quality a piece can have needs an entry in the table.
int LevelCapOf(const EquipInfo& piece) {
    return Must(EquipDefine::DIC_EQUIP_LEVEL_MAX.Find(piece.quality()));
}

bool IsEmptySlotGuide() {
    return GuideTool::IsCurrGuide(GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1) ||
           GuideTool::IsCurrGuide(GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT2);
}

bool IsFirstWeaponGuideFor(EquipPart part) {
    return GuideTool::IsCurrGuide(GuideKey::EQUIP_FIRST_WEAPON) && part == EquipPart::WEAPON;
}

bool IsJewelGuideFor(EquipPart part) {
    return GuideTool::IsCurrGuide(GuideKey::PUT_ON_NECKLACE_OR_RING) &&
           (part == EquipPart::NECKLACE || part == EquipPart::RING);
}

void ShowCost(UIUpgradeBtn& button, int coinCount, bool affordable) {
    button.txtNeedCoin->SetText(GameTool::CountText(coinCount));
    button.ctrlCoinTxtColor->SetSelectedPage(affordable ? "white" : "red");
}

}  // namespace

// The mode is settled here and stays the same while the window is open. A piece shown without
// `canOperate` is READ_ONLY even if it is worn.
EquipInfoWindow::EquipInfoWindow(Shared<EquipInfo> equipInfo, bool canOperate)
    : WindowOf(POPUP), _equipInfo(std::move(equipInfo)), _mode(Mode::READ_ONLY) {
    if (canOperate) _mode = EquipModel::inst()->IsEquipped(_equipInfo) ? Mode::WORN : Mode::IN_BAG;
}

void EquipInfoWindow::InitModel() {
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &EquipInfoWindow::RefreshGuide);
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, this,
                                    &EquipInfoWindow::OnEquipInfoUpdate);
    // Materials can be bought in an offer that opens over this window.
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this, [this] {
        RefreshUpgradeMaterial();
        RefreshUpgradeCoin();
    });
    EventCenter::AddListener(SelfEventType::UPDATECOIN, this,
                             [this](int, bool) { RefreshUpgradeCoin(); });
}

void EquipInfoWindow::InitView() {
    const ItemData& item = Must(ItemModel::inst()->GetItemData(_equipInfo->itemId));
    ShowModel(item);
    EquipTexts::ShowNameAndQuality(*_equipInfo, *skin()->txtEquipName, *skin()->txtEquipQuality);
    skin()->txtEquipDesc->SetText(item.itemDesc_t());
    // Also gives `_currShowLv` its starting value; left at 0, the first upgrade would count up
    // from there.
    RefreshEquipLevel(_equipInfo->equipLv);

    ListView& attributes = *skin()->frmAttribute->lstAttr;
    attributes.SetItemRenderer(this, &EquipInfoWindow::RenderAttributeItem);
    attributes.SetItemCount(EquipTool::EQUIP_ATTR_MAX_LST_COUNT);

    skin()->imgUpgradeMaterialIcon->SetUrl(ItemModel::inst()->GetItemIcon(nextLevelPrice().itemId));
    RefreshUpgradeMaterial();
    RefreshUpgradeCoin();
    // The mode is used as the page number, so the order of Mode has to match the pages of the
    // controller.
    skin()->ctrlOperation->SetSelectedIndex(_mode);
    RefreshGuide();
    StartAutoRotation();
}

void EquipInfoWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &EquipInfoWindow::OnCloseBtnClick);
    skin()->btnUpgrade->onClick.Add(this, [this] { ProcessEquipUpgrade(false); });
    skin()->btnOnceUpgrade->onClick.Add(this, [this] { ProcessEquipUpgrade(true); });
    skin()->btnReset->onClick.Add(this, &EquipInfoWindow::OnEquipResetBtnClick);
    skin()->btnEquipPutOn->onClick.Add(this, &EquipInfoWindow::OnEquipPutOnBtnClick);

    Widget& display = *skin()->frmEquipDisplay;
    display.onTouchBegin.Add(this, &EquipInfoWindow::OnEquipDisplayTouchBegin);
    display.onTouchMove.Add(this, &EquipInfoWindow::OnEquipDisplayTouchMove);
    display.onTouchEnd.Add(this, &EquipInfoWindow::OnEquipDisplayTouchEnd);
}

void EquipInfoWindow::OnCloseBtnClick() {
    GuideTool::CompleteIfCurrent(GuideKey::EQUIP_UPGRADE);
    const Price price = nextLevelPrice();
    // Gold is offered only if an upgrade was tried, a level is left to gain and coins are the one
    // thing lacking. With 3 of 3 materials and 800 of 1000 coins the offer comes up; with 2 of 3
    // materials it does not.
    if (_bClickUpgrade && !isAtLevelCap() && price.HasItems() && !price.HasCoins()) {
        PurchaseWindowTool::ShowPurchaseGoldAutoPopupWindow();
    }
    Close();
}

// Worked out afresh from the piece on each call, so a price taken before an upgrade does not hold
// after it.
Price EquipInfoWindow::nextLevelPrice() const {
    return {EquipModel::inst()->GetEquipUpgradeMaterialId(_equipInfo->part()),
            EquipTool::GetEquipUpgradeNeedMaterialCount(*_equipInfo),
            EquipTool::GetEquipUpgradeNeedCoinCount(*_equipInfo)};
}

bool EquipInfoWindow::isAtLevelCap() const {
    return _equipInfo->equipLv >= LevelCapOf(*_equipInfo);
}

void EquipInfoWindow::ShowModel(const ItemData& item) {
    UIEquipDisplayFrame& display = *skin()->frmEquipDisplay;
    display.ctrlQuality->SetSelectedIndex(item.itemQuality);
    ShowInHolder(display.bgEffectHolder, Template::Load(MainDefine::MAIN_EFFECT1_PATH),
                 BACKDROP_SCALE, DISPLAY_DEPTH);
    const Template* model =
        Template::Load(Format(EquipDefine::EQUIP_DISPLAY_MODEL_PATH, item.itemIcon));
    // The item's own scale multiplies the common one: an item scale of 1.5 gives 400 * 1.5 = 600.
    ShowInHolder(display.equipHolder, model, MODEL_SCALE * item.itemModelScale, DISPLAY_DEPTH)
        ->SetLocalEulerAngles(MODEL_POSE);
}

void EquipInfoWindow::RenderAttributeItem(int index, UIEquipAttrItemFrame& row) {
    const EquipData& data = _equipInfo->data();
    const int attribute = data.GetAttrIndexByDisplayIndex(index);
    if (attribute == BASE_ATTRIBUTE) {
        row.txtUnlock->SetText(EquipTexts::BaseAttribute(*_equipInfo, !isAtLevelCap()));
    } else if (attribute > BASE_ATTRIBUTE) {
        row.txtUnlock->SetText(EquipTexts::ExtraAttribute(data, attribute));
    } else {
        const std::string locked = EquipTexts::LockedAttribute(data, index);
        row.txtLock->SetText(locked);
        // The test gives 1 when there is a text to show, which turns to the locked page, and 0
        // when there is none.
        row.ctrlLock->SetSelectedIndex(!locked.empty());
    }
}

// Steps over the extra attributes to the first row that is not one. If the rows stand for
// attributes 2, 1 and 0, the result is row 2. This relies on the base attribute coming before the
// locked rows.
UIEquipAttrItemFrame& EquipInfoWindow::baseAttributeRow() const {
    int index = 0;
    while (_equipInfo->data().GetAttrIndexByDisplayIndex(index) > BASE_ATTRIBUTE) ++index;
    return *skin()->frmAttribute->lstAttr->ItemAt<UIEquipAttrItemFrame>(index);
}

void EquipInfoWindow::RefreshEquipLevel(int level) {
    _currShowLv = level;
    skin()->txtEquipLevel->SetText(GameText::LEVEL(level, LevelCapOf(*_equipInfo)));
}

void EquipInfoWindow::RefreshBaseAttribute() {
    // Goes by the shown level, not the saved one, so the gain stays until the count reaches the
    // cap. When a piece with a cap of 20 goes from 18 to 20, the row still has its gain while the
    // level line reads 19 and loses it at 20.
    const bool withGain = _currShowLv < LevelCapOf(*_equipInfo);
    baseAttributeRow().txtUnlock->SetText(EquipTexts::BaseAttribute(*_equipInfo, withGain));
}

void EquipInfoWindow::RefreshUpgradeMaterial() {
    const Price price = nextLevelPrice();
    const SourceText& line =
        price.HasItems() ? GameText::ITEM_NEED_COUNT : GameText::ITEM_NEED_COUNT_LACK;
    skin()->txtUpgradeMaterialName->SetText(line(ItemModel::inst()->GetItemName(price.itemId),
                                                 ItemModel::inst()->GetItemCount(price.itemId),
                                                 price.itemCount));
}

// The second button shows the cost of the whole plan if that raises the level, else the price of
// one level. At level 5, a plan up to level 8 for 900 coins shows 900, while a plan that stays at
// 5 shows the next level's price. Both colours go by the next level alone, as that is what
// ProcessEquipUpgrade asks for with either button.
void EquipInfoWindow::RefreshUpgradeCoin() {
    const Price price = nextLevelPrice();
    const OnceUpgradePlan plan = EquipTool::GetOnceUpgradeEquipMaxLv(*_equipInfo);
    const int totalCoins = plan.level > _equipInfo->equipLv ? plan.coinCount : price.coinCount;
    ShowCost(*skin()->btnUpgrade, price.coinCount, price.HasCoins());
    ShowCost(*skin()->btnOnceUpgrade, totalCoins, price.HasCoins());
}

void EquipInfoWindow::RefreshGuide() {
    UIGuideFrame& pointer = *skin()->frmGuide;
    if (const auto target = GuideTarget()) {
        pointer.PointAt(target, pointer.tFingerAndLight);
    } else {
        pointer.Hide();
    }
}

// The upgrade step comes first and applies to a worn piece as well as one in the bag. The steps
// for putting on need a piece in the bag, since only then is there something to put on. Null makes
// RefreshGuide hide the pointer.
Ref<Widget> EquipInfoWindow::GuideTarget() const {
    if (_mode == Mode::READ_ONLY) return nullptr;
    if (GuideTool::IsCurrGuide(GuideKey::EQUIP_UPGRADE)) return skin()->btnUpgrade;
    const EquipPart part = _equipInfo->part();
    const bool toBeWorn =
        IsFirstWeaponGuideFor(part) || IsEmptySlotGuide() || IsJewelGuideFor(part);
    if (toBeWorn && _mode == Mode::IN_BAG) return skin()->btnEquipPutOn;
    return nullptr;
}

void EquipInfoWindow::ProcessEquipUpgrade(bool upgradeToMax) {
    // Set before the checks, so a press that fails for lack of coins still counts when
    // OnCloseBtnClick decides on the gold offer.
    _bClickUpgrade = true;
    if (isAtLevelCap()) return GameTool::ShowGameTip(GameText::LEVEL_MAX());
    const Price price = nextLevelPrice();
    // Too few materials go straight to the material offer, or to where the material is found when
    // no offer is due, with no tip or word first: the material line above the buttons already
    // shows the lack, its count in red ("Whetstone: 0/1").
    const auto queueMaterialOffer = [this] {
        return PurchaseWindowTool::ShowPurchaseMaterialAutoPopupWindow(_equipInfo->part());
    };
    if (Shortage::OfItem(price.itemId, price.itemCount, queueMaterialOffer)) return;
    if (Shortage::OfCoins(price.coinCount)) return;

    // Reached only once the cap and both shortages are ruled out, so a press that was turned back
    // leaves the guide step current.
    GuideTool::SetGuideComplete(GuideKey::EQUIP_UPGRADE);
    if (upgradeToMax) {
        EquipTool::OnceUpgradeEquip(_equipInfo);
    } else {
        EquipTool::UpgradeEquip(_equipInfo);
    }
    SoundTool::inst()->PlaySoundEffect("Sound/Common/Upgrade");
}

void EquipInfoWindow::OnEquipInfoUpdate(EquipOperation operation) {
    if (operation == EquipOperation::RESET) return Close();
    // The event does not say which piece changed; a saved level above the shown one is the sign
    // that this piece has gained levels.
    if (operation != EquipOperation::UPGRADE || _currShowLv >= _equipInfo->equipLv) return;

    // The piece, its price and the attribute row are final at once; only the level line counts up,
    // one level every half second, so a jump of ten levels reads its true level five seconds later.
    // The attribute row adds each level's gain, so ten levels at +4 show +40 in one go.
    TimeManager::Remove(_levelCount);
    // The first level shows at once and the timer brings the rest: from 5 to 8, the line reads 6
    // now, 7 after half a second and 8 after one. If another upgrade arrives meanwhile, the old
    // timer is already removed and the count goes on from the level shown, with the remainder
    // worked out anew.
    ShowNextLevel();
    if (const int remaining = _equipInfo->equipLv - _currShowLv; remaining > 0) {
        _levelCount = TimeManager::Add(LEVEL_STEP_INTERVAL, {this, &EquipInfoWindow::ShowNextLevel},
                                       remaining);
    }
    RefreshUpgradeMaterial();
    RefreshUpgradeCoin();
}

// Needs a shown level below the saved one, as it adds one without a check. The level is raised
// first because RefreshBaseAttribute, run by the transition at its "valueChange" hook, reads it.
void EquipInfoWindow::ShowNextLevel() {
    RefreshEquipLevel(_currShowLv + 1);
    skin()->tUpgrade->Play();
    Transition& change = *baseAttributeRow().tlUpgrade;
    change.SetHook("valueChange", {this, &EquipInfoWindow::RefreshBaseAttribute});
    change.Play();
}

// The reset itself happens in the other window; this one closes when the RESET operation comes in
// through OnEquipInfoUpdate.
void EquipInfoWindow::OnEquipResetBtnClick() {
    if (_equipInfo->equipLv == 1) return GameTool::ShowGameTip(GameText::EQUIP_CANT_RESET_TIP());
    WindowManager::Open<EquipResetWindow>(_equipInfo);
}

void EquipInfoWindow::OnEquipPutOnBtnClick() {
    // Sent before the guide is dealt with, because CompletePutOnGuide asks whether an empty slot
    // can still be filled.
    Message::Send(MsgType::READY_PUT_ON_EQUIP, _equipInfo);
    CompletePutOnGuide();
    Close();
}

void EquipInfoWindow::CompletePutOnGuide() {
    const EquipPart part = _equipInfo->part();
    const bool nothingLeftToWear = !EquipTool::CanPutOnEquipmentToEmptySlot();
    if (IsFirstWeaponGuideFor(part)) {
        GuideTool::SetGuideComplete(GuideKey::EQUIP_FIRST_WEAPON);
        const std::string nextStep = GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1;
        // With nothing left for an empty slot, the first empty-slot step could not be carried out,
        // so it is completed together with the weapon step.
        if (nothingLeftToWear && !GuideModel::inst()->IsGuideComplete(nextStep)) {
            GuideTool::SetGuideComplete(nextStep);
        }
    } else if ((IsEmptySlotGuide() && nothingLeftToWear) || IsJewelGuideFor(part)) {
        // A copy, since completing the step changes the current key.
        GuideTool::SetGuideComplete(std::string(GuideModel::inst()->currGuideKey()));
    }
}

// The old timer goes first, so that two never turn the model at once. Steps of -3 degrees every
// 0.05 seconds make 60 degrees a second.
void EquipInfoWindow::StartAutoRotation() {
    TimeManager::Remove(_autoRotation);
    _autoRotation = TimeManager::Add(AUTO_ROTATION_INTERVAL,
                                     {this, [this] { RotateEquip(AUTO_ROTATION_STEP); }}, true);
}

void EquipInfoWindow::RotateEquip(float degrees) {
    skin()->frmEquipDisplay->equipHolder->object()->Rotate({0, 0, degrees});
}

// Removing the timers by owner also drops a restart still waiting from the last touch, which would
// otherwise set the model turning under the finger.
void EquipInfoWindow::OnEquipDisplayTouchBegin(UiEvent& touch) {
    // The count of levels stops with the rotation, so it jumps to its end.
    TimeManager::Remove(this);
    RefreshEquipLevel(_equipInfo->equipLv);
    RefreshBaseAttribute();
    _touchX = touch.position.x;
}

// Only the direction since the last event counts, not the distance: a move from 100 to 130 turns
// the model by -4.5 degrees, just like one from 100 to 101.
void EquipInfoWindow::OnEquipDisplayTouchMove(UiEvent& touch) {
    RotateEquip(touch.position.x > _touchX ? -DRAG_ROTATION_STEP : DRAG_ROTATION_STEP);
    _touchX = touch.position.x;
}

void EquipInfoWindow::OnEquipDisplayTouchEnd() {
    // Runs once, so the model rests for half a second after the finger lifts before it turns by
    // itself again.
    TimeManager::Add(AUTO_ROTATION_PAUSE, {this, &EquipInfoWindow::StartAutoRotation}, 1);
}

}  // namespace tarnwick
