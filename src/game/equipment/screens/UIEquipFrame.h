/*
 * Binds the widgets of the character page by their names in the skin and keeps the little state
 * that is the page's own. Pieces, items, heroes and pets belong to the models: handlers pass
 * changes on to them, and the Refresh methods read them back when the models report a change.
 * `_currBase` and `_lstCurrShowBattlePet` are different, as they remember what is on show so that
 * the next refresh can tell what has changed.
 */
#pragma once

#include <array>
#include <optional>

#include "game/equipment/EquipModel.h"
#include "game/equipment/screens/EquipComponents.h"
#include "game/equipment/screens/EquipFlight.h"
#include "game/pets/PetDefine.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIHeroHolder.h"

namespace tarnwick {

struct ItemInfo;

// The character page of the main screen: the hero and the pets among the eight slots, and below
// them the bag, the materials and the shards. Pieces are put on here; others only ask for it.
class UIEquipFrame : public Container {
public:
    UI_COMPONENT(UIEquipFrame, "Equip/EquipFrame");

    // Also the range of the slot numbers, 0 to 7, with which the worn pieces and the table of slot
    // parts are indexed, so all of them have to agree.
    static constexpr int SLOT_COUNT = 8;

    Child<Controller> ctrlEquipSortWay{this, "ctrlEquipSortWay"};
    // Its pages are chosen by the names "rise" and "fall", which the skin therefore has to keep.
    Child<Controller> ctrlAttributeChangeType{this, "ctrlAttributeChangeType"};
    // Its pages stand in the order none, hero alone, hero and pet, and are chosen by index.
    Child<Controller> ctrlShowChangeHeroAndPet{this, "ctrlShowChangeHeroAndPet"};
    // Page 0 while the necklace and the ring are locked, page 1 once they are unlocked.
    Child<Controller> ctrlUnlockNecklaceAndRing{this, "ctrlUnlockNecklaceAndRing"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<Graph> imgTopBand{this, "imgTopBand"};
    Child<Graph> imgFoot{this, "imgFoot"};
    Children<UIEquipedEquipGrid> frmSlots{this, "frmSlot", SLOT_COUNT};
    Child<Graph> heroEffectHolder{this, "heroEffectHolder"};
    Child<UIHeroHolder> heroHolder{this, "heroHolder"};
    Child<Graph> pet1Holder{this, "pet1Holder"};
    Child<Graph> pet2Holder{this, "pet2Holder"};
    Child<Graph> putOnEffectHolder{this, "putOnEffectHolder"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<TextField> txtAttributeChange{this, "txtAttributeChange"};
    Child<TextField> txtAtk{this, "txtAtk"};
    Child<TextField> txtSuperSkill{this, "txtSuperSkill"};
    Child<TextField> txtHp{this, "txtHp"};
    Child<UIEquipBtn1> btnChangeHero{this, "btnChangeHero"};
    Child<UIEquipBtn1> btnChangePet{this, "btnChangePet"};
    Child<Button> btnEquipSort{this, "btnEquipSort"};
    Child<Button> btnEquipCompound{this, "btnEquipCompound"};
    Child<Image> imgEquipCompoundTip{this, "imgEquipCompoundTip"};
    Child<ListView> lstUnequippedEquip{this, "lstUnequippedEquip"};
    Child<TextField> txtEmptyBag{this, "txtEmptyBag"};
    Child<Image> imgMaterialStart{this, "imgMaterialStart"};
    Child<ListView> lstMaterial{this, "lstMaterial"};
    Child<Image> imgHeroDebrisStart{this, "imgHeroDebrisStart"};
    Child<ListView> lstHeroDebris{this, "lstHeroDebris"};
    // Flies from the bag into a slot; the second grid flies from the slot back to the bag.
    Child<UIEquipGrid> tweenEquipGrid1{this, "tweenEquipGrid1"};
    Child<UIEquipGrid> tweenEquipGrid2{this, "tweenEquipGrid2"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tAttributeChange{this, "tAttributeChange"};

private:
    using ItemList = List<Shared<ItemInfo>>;
    // Attack, super skill and hit points.
    using BaseAttributes = std::array<int, 3>;

    // --- Slots, bag and items (UIEquipFrame.cpp) ---

    void OnConstructed() override;
    void InitView();
    void InitControl();
    void FollowScroll();
    // `items` is kept by reference in the handlers of the list, so only a member may be passed.
    void InitItemList(ListView& list, const ItemList& items);
    void Listen();
    void OnEquipInfoUpdate(EquipOperation operation);
    void OnItemInfoUpdate();
    void RefreshUpgradeTips();

    void SortEquips();
    void RefreshEquippedEquips();
    void RefreshEquippedEquip(int slot);
    void RefreshEquipPartUnlockState();
    void RefreshUnequippedEquipList();
    void RenderUnequippedEquipList(int index, UIEquipBtnGrid& cell);
    void RefreshCompoundTip();
    void RefreshItemLists();
    // Empty for a piece that is not in the bag.
    Ref<Widget> BagCellOf(const Shared<EquipInfo>& piece) const;

    void OnEquipSortBtnClick();
    void OnUnequippedEquipListClickItem(int index);
    void OnEquippedEquipGridClick(int slot);
    void OnFrameClick();

    void OnReadyPutOnEquip(Shared<EquipInfo> piece);
    void OnReadyTakeOffEquip(Shared<EquipInfo> piece);
    // Offers a swap of levels first where it makes sense; PutOn does the change itself, with both
    // flights.
    void PutOnAfterAsking(const Shared<EquipInfo>& piece, int slot);
    void PutOn(const Shared<EquipInfo>& piece, int slot);
    void ShowPutOnEffect();

    // --- Hero, pets and the tutorial's pointer (UIEquipFrameHero.cpp) ---

    void InitHeroPanel();
    void ListenToHeroes();
    void ListenToPets();
    void RefreshSelectedHero();
    void RefreshBaseAttribute();
    // `before` has to be a copy made ahead of RefreshBaseAttribute, or there is no difference to
    // show.
    void ShowAttributeChangeEffect(const BaseAttributes& before);
    void RefreshChangeHeroAndPetBtns();
    void RefreshHeroUpgradeTip();
    void RefreshChangePetBtnTip();
    void RefreshBattlePets();
    void RefreshGuide();
    void OnChangeHeroBtnClick();
    void OnChangePetBtnClick();

    // Replaced by the saved choice as soon as the page is constructed.
    EquipSortWay _equipSortWay = EquipSortWay::QUIP_QUALITY;
    // Both lists are replaced as a whole when items change. The renderers refer to these very
    // members, so list and item count have to be renewed together.
    ItemList _lstMaterialInfo;
    ItemList _lstHeroDebrisInfo;
    // A badge, until the player has tapped one of the two slots or anything else.
    Shared<EquipInfo> _waitPutOnEquip;
    // Attributes as last shown, with fractions cut off; all zero until the hero panel is set up.
    BaseAttributes _currBase{};
    // One entry for each pet holder, indexed by battle slot. Starting from NO_PET means that the
    // first refresh draws just the holders that have a pet.
    List<int> _lstCurrShowBattlePet = {PetDefine::NO_PET, PetDefine::NO_PET};
    // Empty until InitView, since a flight needs its grid. PutOn uses both without asking, so it
    // must not run before that.
    std::optional<EquipFlight> _putOnFlight;
    std::optional<EquipFlight> _takeOffFlight;
};

}  // namespace tarnwick
