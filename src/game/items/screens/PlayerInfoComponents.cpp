/*
 * Fills the two pages of a profile: the hero with pets and stats, and the choice of heads and
 * frames. InitBasicInfo turns a ready PlayerBasicInfo into models and texts, so the page does not
 * care whose data it shows. The choice page fetches and sorts its two lists once, when
 * constructed, and the list widgets then draw from them by index. A tap goes through OnItemClick,
 * which reads the item at that same index, and change messages redraw the lists so that the
 * selected mark follows.
 */
#include "game/items/screens/PlayerInfoComponents.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/HeroWeaponHolder.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/ui/UiEffect.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr float HERO_SCALE = 200;
constexpr float HERO_DEPTH = 2000;
constexpr float PET_SCALE = 50;
constexpr float PET_DEPTH = 1000;
constexpr int UI_LAYER = 5;

// Owned ones first, then by id.
void SortByOwned(List<const ItemData*>& items) {
    const ItemModel& model = *ItemModel::inst();
    std::ranges::stable_sort(items, [&](const ItemData* a, const ItemData* b) {
        const int ownedA = model.GetItemCount(a->itemId);
        const int ownedB = model.GetItemCount(b->itemId);
        // The larger count goes first, not merely owned before not owned. Ids compare as text, so
        // "10" comes before "9".
        if (ownedA != ownedB) return ownedA > ownedB;
        return a->itemId < b->itemId;
    });
}

// An id without equipment data gives NONE, so a hero can also be posed without a weapon.
WeaponType WeaponTypeOf(const std::string& weaponId) {
    const EquipData* weapon = EquipModel::inst()->GetEquipData(weaponId);
    return weapon ? weapon->weaponType : WeaponType::NONE;
}

}  // namespace

void UIPlayerBasicInfoFrame::InitBasicInfo(const PlayerBasicInfo& info) {
    ShowHeroModel(info.heroId, info.weaponId);
    RefreshHeroName(info.heroId);
    ShowPetInHolder(pet1Holder, info.pet1, PET_SCALE, PET_DEPTH);
    ShowPetInHolder(pet2Holder, info.pet2, PET_SCALE, PET_DEPTH);
    RefreshHeroLv(info.heroLv, info.charLevel);
    RefreshAttribute(info.attack, info.superSkill, info.hp);
}

// Shows the hero, hands it the weapon and then poses it for that weapon's type. The hero needs a
// data record and its model an Animator, while a HeroWeaponHolder is optional.
void UIPlayerBasicInfoFrame::ShowHeroModel(const std::string& heroId, const std::string& weaponId) {
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(heroId));
    // The hero's own scale multiplies the base: 1.2 gives 240.
    const Ref<SceneObject> model =
        ShowHeroInHolder(heroHolder, hero.heroId, HERO_SCALE * hero.scale, HERO_DEPTH);
    if (const auto hands = model->FindInChildren<HeroWeaponHolder>()) {
        hands->equipId = weaponId;
        hands->weaponChangeCallback.Add(this, &UIPlayerBasicInfoFrame::OnHeroWeaponChange);
    }
    PoseHeroModel(*model->FindInChildren<Animator>(), hero.heroId, WeaponTypeOf(weaponId));
}

// Sets the layer again on the whole model, so that what a weapon change attached is drawn on the
// same layer as the hero. The holder may be empty by then.
void UIPlayerBasicInfoFrame::OnHeroWeaponChange() {
    if (const auto model = heroHolder->object()) model->SetLayerWithChildren(UI_LAYER);
}

void UIPlayerBasicInfoFrame::RefreshHeroName(const std::string& heroId) {
    txtHeroName->SetText(Must(HeroModel::inst()->GetHeroData(heroId)).heroName_t());
}

void UIPlayerBasicInfoFrame::RefreshHeroLv(int heroLv, int playerLv) {
    // The player's level is the full bar: hero level 12 at player level 20 shows 12 of 20.
    pgbHeroLevel->SetMax(playerLv);
    pgbHeroLevel->SetValue(heroLv);
}

void UIPlayerBasicInfoFrame::RefreshAttribute(int attack, int superSkill, int hp) {
    using enum AttributeType;
    frmAtk->txtValue->SetText(AttributeTool::GetAttributeValueDesc(ATK_FIXED_VALUE, attack));
    frmSuperSkill->txtValue->SetText(
        AttributeTool::GetAttributeValueDesc(SUPER_SKILL_FIXED_VALUE, superSkill));
    frmHp->txtValue->SetText(AttributeTool::GetAttributeValueDesc(HP_FIXED_VALUE, hp));
}

void UIPlayerHeadSelectFrame::OnConstructed() {
    _heads = ItemModel::inst()->GetItemDataList(ItemType::PLAYER_HEAD);
    _frames = ItemModel::inst()->GetItemDataList(ItemType::PLAYER_HEAD_FRAME);
    SortByOwned(_heads);
    SortByOwned(_frames);

    // The lists are held by reference, so they must be this frame's members and not temporaries.
    // The flag picks which worn id a row is compared with.
    const auto renderer = [](const List<const ItemData*>& items, bool heads) {
        return [&items, heads](int index, UIPlayerHeadItem& item) {
            const ItemModel& model = *ItemModel::inst();
            const std::string& id = items[index]->itemId;
            const GameManager& game = *GameManager::inst();
            item.imgPlayerHead->SetUrl(model.GetItemIcon(id));
            item.ctrlUnlocked->SetSelectedIndex(model.GetItemCount(id) > 0 ? 1 : 0);
            const std::string worn = heads ? game.GetPlayerHead() : game.GetPlayerHeadFrame();
            item.ctrlSelected->SetSelectedIndex(id == worn ? 1 : 0);
            item.imgNew->SetVisible(model.ItemIsNew(id));
        };
    };
    lstPlayerHead->SetItemRenderer<UIPlayerHeadItem>(this, renderer(_heads, true));
    lstPlayerHeadFrame->SetItemRenderer<UIPlayerHeadItem>(this, renderer(_frames, false));
    lstPlayerHead->SetItemCount(_heads.Count());
    lstPlayerHeadFrame->SetItemCount(_frames.Count());

    // A touch that begins anywhere on the root hides the tip, so one opened by a tap lasts until
    // the next touch.
    UiRoot::inst()->onTouchBegin.Add(this, [this] { frmToolTip->SetVisible(false); });
    lstPlayerHead->onClickItem.Add(
        this, [this](int index) { OnItemClick(lstPlayerHead, _heads, index); });
    lstPlayerHeadFrame->onClickItem.Add(
        this, [this](int index) { OnItemClick(lstPlayerHeadFrame, _frames, index); });
    Message::AddListener(MsgType::PLAYER_HEAD_CHANGE, this, [this] { lstPlayerHead->Refresh(); });
    Message::AddListener(MsgType::PLAYER_HEAD_FRAME_CHANGE, this,
                         [this] { lstPlayerHeadFrame->Refresh(); });
}

void UIPlayerHeadSelectFrame::OnItemClick(const Ref<ListView>& list,
                                          const List<const ItemData*>& items, int index) {
    const ItemData& item = *items[index];
    const bool heads = list == lstPlayerHead;
    GameManager& game = *GameManager::inst();
    // Tapping what is already worn ends here, before its new mark is looked at.
    if (item.itemId == (heads ? game.GetPlayerHead() : game.GetPlayerHeadFrame())) return;
    ItemModel& model = *ItemModel::inst();
    if (model.GetItemCount(item.itemId) != 0) {
        // The mark is cleared before the item is worn, so a redraw on the change message no longer
        // shows it.
        if (model.ItemIsNew(item.itemId)) model.ClearItemNewTag(item.itemId);
        return heads ? game.SetPlayerHead(item.itemId) : game.SetPlayerHeadFrame(item.itemId);
    }
    // For an item not owned, the tip points at the middle of the cell's top edge, in this frame's
    // coordinates. A cell at x 100, y 300 and 80 wide gives (140, 300).
    const Rect cell = list->ItemAt<UIPlayerHeadItem>(index)->RectIn(this);
    GameTool::ShowToolTip(frmToolTip, {cell.centre().x, cell.y}, GameText::GET_WAY(),
                          item.itemDesc_t());
}

}  // namespace tarnwick
