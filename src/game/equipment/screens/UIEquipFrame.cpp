/*
 * Runs the slots, the bag and the item lists of the character page. Construction sorts the bag,
 * fills the widgets, wires the taps and only then listens to the models. Requests to put on or
 * take off a piece arrive as messages; the page picks the slot, asks about swapping levels where
 * that applies, and hands the change to EquipModel. OnEquipInfoUpdate then redraws slots, bag,
 * marks and numbers from the model. List cells are found by their index in the bag, so a change in
 * the order of the bag has to be followed by a refresh of the list.
 */
#include "game/equipment/screens/UIEquipFrame.h"

#include <algorithm>

#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AssetManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipTool.h"
#include "game/equipment/screens/EquipCompoundWindow.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/home/GuideModel.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/liveops/QuestModel.h"
#include "game/ui/GameTipFrame2Window.h"
#include "game/ui/ParticleSystemTool.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/UIMaterialGrid.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

// Shared by both flights, so that the piece going in and the one coming out take equally long.
constexpr float FLIGHT_TIME = 0.4f;
// How far the page scrolls while the band behind the top bar fades in.
constexpr float TOP_BAND_FADE_DISTANCE = 120;
constexpr const char* PUT_ON_EFFECT = "Perfabs/Wyv_huanzhuan01";
constexpr float PUT_ON_EFFECT_SCALE = 130;
constexpr float PUT_ON_EFFECT_DEPTH = 2950;

EquipList& Bag() { return EquipModel::inst()->lstUnequippedEquipInfo; }
// Empty for a slot with nothing in it.
Shared<EquipInfo> WornIn(int slot) { return EquipModel::inst()->lstEquippedEquipInfo[slot]; }

// Whatever is saved, other than the part order, counts as the quality order, so an unknown number
// cannot end up in the enum.
EquipSortWay SavedSortWay() {
    const int saved =
        Prefs::GetInt(PrefsKey::EQUIP_SORT_WAY, static_cast<int>(EquipSortWay::QUIP_QUALITY));
    return saved == static_cast<int>(EquipSortWay::EQUIP_PART) ? EquipSortWay::EQUIP_PART
                                                               : EquipSortWay::QUIP_QUALITY;
}

// All slots that take this part, in ascending order. A part may have more than one, which is what
// makes OnReadyPutOnEquip choose.
List<int> SlotsFor(EquipPart part) {
    List<int> slots;
    for (int slot = 0; slot < UIEquipFrame::SLOT_COUNT; ++slot) {
        if (EquipDefine::LST_EQUIP_SLOT_PART[slot] == part) slots.Add(slot);
    }
    return slots;
}

// Ordering by id keeps the cells in the same places from one refresh to the next, whatever order
// the model returns.
List<Shared<ItemInfo>> ItemsById(ItemType type) {
    auto items = ItemModel::inst()->GetItemList(type);
    items.Sort([](const auto& a, const auto& b) { return a->itemId < b->itemId; });
    return items;
}

}  // namespace

// The sort way has to be known before the bag is sorted, and the bag sorted before InitView draws
// it. Listening comes last, so that no event finds the flights or the lists still unset.
void UIEquipFrame::OnConstructed() {
    _equipSortWay = SavedSortWay();
    SortEquips();
    InitView();
    InitControl();
    Listen();
}

void UIEquipFrame::InitView() {
    imgBangs->SetHeight(PlatformTool::hasBangs ? EQUIP_BANGS_HEIGHT : 0);
    // Each flight has its own grid, because in an exchange one piece flies in while the other
    // flies out.
    _putOnFlight.emplace(tweenEquipGrid1, FLIGHT_TIME);
    _takeOffFlight.emplace(tweenEquipGrid2, FLIGHT_TIME);
    InitHeroPanel();
    RefreshEquippedEquips();
    RefreshEquipPartUnlockState();

    // The renderer is set before the first count, since the count is what makes the list ask for
    // cells.
    lstUnequippedEquip->SetItemRenderer(this, &UIEquipFrame::RenderUnequippedEquipList);
    RefreshUnequippedEquipList();
    RefreshCompoundTip();
    ctrlEquipSortWay->SetSelectedIndex(_equipSortWay);

    InitItemList(*lstMaterial, _lstMaterialInfo);
    InitItemList(*lstHeroDebris, _lstHeroDebrisInfo);
    RefreshItemLists();
    // By then the main screen has given the page its size.
    TimeManager::CallLater({this, &UIEquipFrame::RefreshGuide});
}

void UIEquipFrame::InitControl() {
    ScrollInertiaProxy::Attach(this);
    scrollPane()->onScroll.Add(this, &UIEquipFrame::FollowScroll);
    // Called once by hand, so that the band and the foot are right before the first scroll.
    FollowScroll();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        frmSlots[slot]->frmEquipGrid->onClick.Add(this,
                                                  [this, slot] { OnEquippedEquipGridClick(slot); });
    }
    lstUnequippedEquip->onClickItem.Add(this, &UIEquipFrame::OnUnequippedEquipListClickItem);
    btnEquipSort->onClick.Add(this, &UIEquipFrame::OnEquipSortBtnClick);
    btnEquipCompound->onClick.Add(this, [] { WindowManager::Open<EquipCompoundWindow>(); });
    btnChangeHero->onClick.Add(this, &UIEquipFrame::OnChangeHeroBtnClick);
    btnChangePet->onClick.Add(this, &UIEquipFrame::OnChangePetBtnClick);
    onClick.Add(this, &UIEquipFrame::OnFrameClick);
}

// The band stays behind the top bar and comes in as the bag rises to it; over the hero's meadow,
// at the top of the page, there is none.
void UIEquipFrame::FollowScroll() {
    const Vec2 offset = scrollPane()->offset();
    // Moving both by the scroll offset cancels the scrolling, so they stand still while the page
    // moves under them.
    imgTopBand->overlay.shift = offset;
    imgFoot->overlay.shift = offset;
    // At an offset of 60 the band is half faded in, and from 120 on it is full. Pulling the page
    // beyond its top gives a negative offset, which counts as 0.
    imgTopBand->overlay.fade = std::clamp(offset.y / TOP_BAND_FADE_DISTANCE, 0.0F, 1.0F);
}

// Both handlers keep a reference to `items`, not a copy, so it must be a list that lives as long
// as the page. In return RefreshItemLists can replace its contents without binding anything again.
void UIEquipFrame::InitItemList(ListView& list, const ItemList& items) {
    list.SetItemRenderer<UIMaterialBtnGrid>(this, [&items](int index, UIMaterialBtnGrid& cell) {
        cell.frmMaterialGrid->UpdateMaterialInfo(items[index]->itemId, items[index]->itemCount);
    });
    list.onClickItem.Add(this, [&items](int index) {
        WindowManager::Open<ItemInfoWindow>(items[index]->itemId, items[index]->itemCount);
    });
}

void UIEquipFrame::Listen() {
    ListenToHeroes();
    ListenToPets();
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &UIEquipFrame::RefreshGuide);
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, this,
                                    &UIEquipFrame::OnEquipInfoUpdate);
    EquipModel::inst()->AddListener(EquipEvent::UNLOCKED_EQUIP_PART_CHANGE, this,
                                    &UIEquipFrame::RefreshEquipPartUnlockState);
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   &UIEquipFrame::OnItemInfoUpdate);
    TalentModel::inst()->AddListener(TalentEvent::TALENT_INFO_UPDATE, this,
                                     &UIEquipFrame::RefreshBaseAttribute);
    // The upgrade marks on the slots wait for this quest, so a change in its state has to redraw
    // them.
    QuestModel::inst()->AddListener(QuestEvent::QUEST_STATE_CHANGE, this, [this](int questId) {
        if (questId == EquipDefine::EQUIP_UPGRADE_TIP_UNLOCK_QUEST_ID) RefreshEquippedEquips();
    });
    Message::AddListener(MsgType::READY_PUT_ON_EQUIP, this, &UIEquipFrame::OnReadyPutOnEquip);
    Message::AddListener(MsgType::READY_TAKE_OFF_EQUIP, this, &UIEquipFrame::OnReadyTakeOffEquip);
    Message::AddListener(MsgType::PLAYER_LEVEL_CHANGE, this, &UIEquipFrame::RefreshHeroUpgradeTip);
    // Coins change what can be upgraded, so the marks on the slots and on both roster buttons are
    // worked out anew.
    EventCenter::AddListener(SelfEventType::UPDATECOIN, this,
                             [this](int, bool) { RefreshUpgradeTips(); });
}

void UIEquipFrame::OnEquipInfoUpdate(EquipOperation operation) {
    if (operation == EquipOperation::PUT_ON) ShowPutOnEffect();
    // A copy, taken before RefreshBaseAttribute overwrites the numbers; the effect at the end
    // needs both.
    const BaseAttributes before = _currBase;
    RefreshEquippedEquips();
    // The bag is sorted before its list is refreshed, and the list before the guide and the
    // flights look for cells in it.
    SortEquips();
    RefreshUnequippedEquipList();
    RefreshGuide();
    RefreshCompoundTip();
    RefreshBaseAttribute();
    // The change in attributes is announced for putting on and taking off alone; after other
    // operations the numbers are just updated.
    if (operation == EquipOperation::PUT_ON || operation == EquipOperation::TAKE_OFF) {
        ShowAttributeChangeEffect(before);
    }
}

void UIEquipFrame::OnItemInfoUpdate() {
    RefreshItemLists();
    RefreshUpgradeTips();
}

void UIEquipFrame::RefreshUpgradeTips() {
    RefreshEquippedEquips();
    RefreshHeroUpgradeTip();
    RefreshChangePetBtnTip();
}

// It is the model's own list, so the bag is saved in this order too.
void UIEquipFrame::SortEquips() {
    Bag().Sort(_equipSortWay == EquipSortWay::EQUIP_PART ? EquipModel::SortEquipByEquipPart
                                                         : EquipModel::SortEquipByQuality);
}

void UIEquipFrame::RefreshEquippedEquips() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) RefreshEquippedEquip(slot);
}

// The quest is asked first: until it has been received the mark stays hidden, however good the
// chances of an upgrade. The animation is stopped along with the mark, so that it does not run on
// unseen.
void UIEquipFrame::RefreshEquippedEquip(int slot) {
    frmSlots[slot]->frmEquipGrid->UpdateEquipInfo(WornIn(slot));
    const bool canUpgrade =
        QuestModel::inst()->IsQuestReceived(EquipDefine::EQUIP_UPGRADE_TIP_UNLOCK_QUEST_ID) &&
        EquipTool::CanUpgrade(WornIn(slot), true);
    UICanUpgradeEffect& mark = *frmSlots[slot]->frmCanUpgradeEffect;
    mark.SetVisible(canUpgrade);
    if (canUpgrade) {
        mark.tCanUpgrade->Loop();
    } else {
        mark.tCanUpgrade->Stop();
    }
}

void UIEquipFrame::RefreshEquipPartUnlockState() {
    const int flags = EquipModel::inst()->unlockedEquipPartFlag();
    // The comparison turns the bit into page 0 or 1. Were the flag 4 and the unlocked parts 5, the
    // bare result would be 4, which is no page of this controller's two states.
    ctrlUnlockNecklaceAndRing->SetSelectedIndex((flags & EquipModel::NECKLACE_AND_RING_FLAG) != 0);
}

void UIEquipFrame::RefreshUnequippedEquipList() {
    lstUnequippedEquip->SetItemCount(Bag().Count());
    txtEmptyBag->SetVisible(Bag().empty());
}

// `index` counts in the bag, which holds as long as the item count comes from the same list.
void UIEquipFrame::RenderUnequippedEquipList(int index, UIEquipBtnGrid& cell) {
    const Shared<EquipInfo>& piece = Bag()[index];
    UIEquipGrid& grid = *cell.frmEquipGrid;
    grid.UpdateEquipInfo(piece);
    grid.imgNew->SetVisible(piece->isNew || !piece->isViewed);
    // Marks the pieces that could go into a slot that is still free.
    grid.imgCanEquip->SetVisible(EquipModel::inst()->GetEmptySlotParts().Contains(piece->part()));
}

void UIEquipFrame::RefreshCompoundTip() {
    imgEquipCompoundTip->SetVisible(EquipModel::inst()->HasCanCompoundEquip());
}

void UIEquipFrame::RefreshItemLists() {
    _lstMaterialInfo = ItemsById(ItemType::MATERIAL);
    lstMaterial->SetItemCount(_lstMaterialInfo.Count());
    imgMaterialStart->SetVisible(!_lstMaterialInfo.empty());

    _lstHeroDebrisInfo = ItemsById(ItemType::HERO_DEBRIS);
    lstHeroDebris->SetItemCount(_lstHeroDebrisInfo.Count());
    imgHeroDebrisStart->SetVisible(!_lstHeroDebrisInfo.empty());
}

// Takes the cell by the piece's place in the bag, so the answer is right only while the list has
// been refreshed since the bag last changed.
Ref<Widget> UIEquipFrame::BagCellOf(const Shared<EquipInfo>& piece) const {
    const int index = Bag().IndexOf(piece);
    return index < 0 ? nullptr : lstUnequippedEquip->ItemAt(index);
}

void UIEquipFrame::OnEquipSortBtnClick() {
    _equipSortWay = _equipSortWay == EquipSortWay::EQUIP_PART ? EquipSortWay::QUIP_QUALITY
                                                              : EquipSortWay::EQUIP_PART;
    SortEquips();
    RefreshUnequippedEquipList();
    // Sorting moves the piece that the guide points at, so the pointer has to find its cell again.
    RefreshGuide();
    ctrlEquipSortWay->SetSelectedIndex(_equipSortWay);
    Prefs::SetInt(PrefsKey::EQUIP_SORT_WAY, static_cast<int>(_equipSortWay));
}

void UIEquipFrame::OnUnequippedEquipListClickItem(int index) {
    // A copy of the pointer, so the piece stays at hand even if the bag is sorted or changed while
    // its window opens.
    const Shared<EquipInfo> piece = Bag()[index];
    piece->isViewed = true;
    // Hides the mark on this one cell directly, which spares a redraw of the whole list.
    lstUnequippedEquip->ItemAt<UIEquipBtnGrid>(index)->frmEquipGrid->imgNew->SetVisible(false);
    WindowManager::Open<EquipInfoWindow>(piece, true);
}

// While a piece is waiting for a slot, a tap chooses instead of opening the info window. A slot
// for another part does nothing by itself, but the tap goes on to OnFrameClick and ends the
// waiting. That is also why the piece is not cleared here.
void UIEquipFrame::OnEquippedEquipGridClick(int slot) {
    UiSettings::inst()->PlayButtonSound();
    if (!_waitPutOnEquip) {
        WindowManager::Open<EquipInfoWindow>(WornIn(slot), true);
    } else if (EquipDefine::LST_EQUIP_SLOT_PART[slot] == _waitPutOnEquip->part()) {
        PutOnAfterAsking(_waitPutOnEquip, slot);
    }
}

// Every tap on the page arrives here, after the handler of whatever was tapped.
void UIEquipFrame::OnFrameClick() {
    // Takes the waiting piece and empties the field in one step. Without a waiting piece there are
    // no change marks to clear.
    if (!std::exchange(_waitPutOnEquip, nullptr)) return;
    for (const auto& slot : frmSlots) slot->frmEquipGrid->ctrlShowChangeTip->SetSelectedIndex(0);
}

// A part with one slot goes there, with the question about levels if it applies. With several
// slots the first free one is used at once: if the first is taken and the second free, the piece
// goes into the second. If all are taken they are marked, and the piece waits for the player's
// tap.
void UIEquipFrame::OnReadyPutOnEquip(Shared<EquipInfo> piece) {
    const List<int> slots = SlotsFor(piece->part());
    if (slots.Count() == 1) {
        PutOnAfterAsking(piece, slots.front());
    } else if (const int* empty = slots.Find([](int slot) { return !WornIn(slot); })) {
        EquipModel::inst()->EquipPutOn(piece, *empty);
    } else {
        for (int slot : slots) frmSlots[slot]->frmEquipGrid->ctrlShowChangeTip->SetSelectedIndex(1);
        _waitPutOnEquip = piece;
    }
    SoundTool::inst()->PlaySoundEffect("Sound/Equip/ChangeEquip");
}

void UIEquipFrame::OnReadyTakeOffEquip(Shared<EquipInfo> piece) {
    const int slot = EquipModel::inst()->lstEquippedEquipInfo.IndexOf(piece);
    // Free slots hold empty pointers, so an empty `piece` could match one of them; the check keeps
    // that from counting as something to take off.
    if (piece && slot >= 0) EquipModel::inst()->EquipTakeOff(slot);
}

// A piece that is no worse than the worn one, but of a lower level, may swap levels with it.
void UIEquipFrame::PutOnAfterAsking(const Shared<EquipInfo>& piece, int slot) {
    // With equal quality, a piece at level 3 against a worn one at level 12 leads to the question;
    // at level 12 or above it is put on straight away, as swapping would gain nothing. An empty
    // slot or a piece of lower quality asks nothing either.
    const Shared<EquipInfo> worn = WornIn(slot);
    if (!worn || piece->quality() < worn->quality() || piece->equipLv >= worn->equipLv) {
        return PutOn(piece, slot);
    }
    const auto question = WindowManager::Open<GameTipFrame2Window>(
        GameText::TIP(), GameText::EXCHANGE_EQUIP_LEVEL_TIP());
    // Both handlers hold their own copies of the pointers, since OnFrameClick empties
    // `_waitPutOnEquip` long before the player answers.
    question->onOK = {this, [worn, piece] { EquipModel::inst()->ExchangeEquipLv(worn, piece); }};
    // Putting on hangs on the closing of the window and not on OK, so a player who declines the
    // swap still gets the piece put on.
    question->onClosed.Add(this, [this, piece, slot] { PutOn(piece, slot); });
}

// The order matters. The worn piece and the new one's cell are looked up before the model changes,
// because afterwards the slot holds the new piece and the bag no longer does. The cell of the old
// piece exists only once it is back in the bag, so its flight starts last.
void UIEquipFrame::PutOn(const Shared<EquipInfo>& piece, int slot) {
    const Shared<EquipInfo> worn = WornIn(slot);
    const Ref<Widget> place = frmSlots[slot]->grpPiece;
    _putOnFlight->IntoSlot(piece, BagCellOf(piece), place);
    EquipModel::inst()->EquipPutOn(piece, slot);
    if (worn) _takeOffFlight->OutOfSlot(worn, place, BagCellOf(worn));
}

void UIEquipFrame::ShowPutOnEffect() {
    const Template* prefab = AssetManager::Load<Template>(PUT_ON_EFFECT);
    // Without the effect's template the piece is still put on, just without the show.
    if (!prefab) return;
    const Ref<SceneObject> effect =
        ShowInHolder(putOnEffectHolder, prefab, PUT_ON_EFFECT_SCALE, PUT_ON_EFFECT_DEPTH);
    // The effect owns its timer, so one that is replaced takes the timer with it.
    TimeManager::Add(ParticleSystemTool::GetParticleSystemTime(*effect),
                     {effect, [effect] { effect->Destroy(); }}, 1);
}

}  // namespace tarnwick
