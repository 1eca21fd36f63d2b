/*
 * Shows won prizes as one, two or four animated items and runs the windows around them.
 * ShowRouletteItems picks a list by the number of prizes, and its renderer hands each entry to
 * SetReward, which fills the component and starts its entrance; OnShown then adds the effects. The
 * guess rate travels with the prizes and decides both whether the counts double and how the prize
 * window ends, by a timer or by a button. The other two windows list a visit's winnings and send
 * the answer to the question about leaving.
 */
#include "game/bar/roulette/RouletteComponents.h"

#include "engine/draw/Template.h"
#include "game/bar/RouletteDefine.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemData.h"
#include "game/items/ItemModel.h"
#include "game/store/StoreDefine.h"
#include "game/ui/RarityBackdrop.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

// Step between neighbouring prizes, in the unit TimeManager::Add takes: indexes 0 to 3 start at 0,
// 0.15, 0.3 and 0.45.
constexpr float STAGGER = 0.15f;
constexpr float ROTATE_EFFECT_SCALE = 80;
constexpr const char* ROTATE_EFFECT = "Perfabs/Wyv_zpgy";
constexpr const char* SHOW_SOUND = "Sound/Common/ShowWindow3";

// The first effect put into a holder stays, whatever path a later call names. The test comes
// before the load, so a repeated call loads nothing.
void FillOnce(const Ref<Graph>& holder, const std::string& path, float scale) {
    if (holder->object()) return;
    ShowInHolder(holder, Template::Load(path), scale);
}

}  // namespace

// The fields are stored before the entrance can start, because DoubleCount and OnShown read them
// and not the arguments. The label begins with the plain count even after a right guess: 5 at rate
// 2 reads 5 first and 10 once it has swelled.
void UISuperRouletteShowItemCom::SetReward(int index, const std::string& itemId, int itemCnt,
                                           int guessRate) {
    const ItemModel& items = *ItemModel::inst();
    const ItemData* item = items.GetItemData(itemId);
    if (!item) return;
    // Keeps the prize out of sight while it waits its turn. It stands after the early return, so
    // an unknown item is not shrunk to nothing.
    SetScale(0, 0);
    // Gear has a background picked by its id; everything else shares one fixed picture.
    const bool equipment = items.IsOfType(itemId, ItemType::EQUIP);
    itemBg->SetUrl(equipment ? items.GetItemBgIcon(itemId)
                             : std::string("ui://Roulette/") + "超级转盘-非装备底无光");
    itemIcon->SetUrl(items.GetItemIcon(itemId));
    equipPart->ShowItem(itemId);
    lblCount->SetText(GameTool::CountText(itemCnt));
    _guessRate = guessRate;
    _itemCnt = itemCnt;
    _itemQuality = item->itemQuality;
    const auto show = [this] {
        tShow->Play({this, &UISuperRouletteShowItemCom::OnShown});
        // Started beside the entrance and not from its callback, so the count swells while the
        // prize is still coming in.
        if (_guessRate == RouletteDefine::SUPER_GUESS_CORRECT_RATE) DoubleCount();
    };
    if (!Staggered() || index == 0) return show();
    TimeManager::Add(index * STAGGER, {this, show}, false);
}

// Changes the label at once, without the swelling. It multiplies the stored plain count, so two
// calls with rate 2 on a count of 50 both give 100, not 200.
void UISuperRouletteShowItemCom::ShowGuessRate(int guessRate) {
    _guessRate = guessRate;
    lblCount->SetText(GameTool::CountText(_itemCnt * guessRate));
}

// The count swells as the prize comes in and turns doubled at its fullest, short enough that the
// last of four staggered prizes stands doubled before the button to collect them shows.
void UISuperRouletteShowItemCom::DoubleCount() {
    tCntShowMax->Play({this, [this] {
                           lblCount->SetText(GameTool::CountText(_itemCnt * _guessRate));
                           tCntShowMin->Play();
                       }});
}

void UISuperRouletteShowItemCom::OnShown() {
    // The glow of the prize's quality, as the item grids have it; one without a quality glows
    // white.
    const ItemQuality quality =
        _itemQuality == ItemQuality::NONE ? ItemQuality::WHITE : _itemQuality;
    // A quality without an effect path gives null and gets no glow; the turning effect below is
    // added all the same.
    if (const char* glow = QualityGridEffectPath(quality))
        FillOnce(holder, glow, QualityEffectScale());
    FillOnce(holderRoate, ROTATE_EFFECT, ROTATE_EFFECT_SCALE);
}

void ShowRouletteItems(ListView& one, ListView& two, ListView& four, const List<ShownItem>& items,
                       int guessRate) {
    // Three prizes, or none, match no list and leave this null.
    ListView* list = items.Count() == 1   ? &one
                     : items.Count() == 2 ? &two
                     : items.Count() == 4 ? &four
                                          : nullptr;
    // All three are emptied before the choice is acted on, so a list filled by an earlier call
    // cannot stay on show beside the new one.
    for (ListView* each : {&one, &two, &four}) each->SetItemCount(0);
    if (!list) return;
    // Typed on the shared base, so one renderer serves all three layouts. It captures the items by
    // value, since the list may call it after the caller's own list is gone.
    list->SetItemRenderer<UISuperRouletteShowItemCom>(
        list, [items, guessRate](int index, UISuperRouletteShowItemCom& com) {
            com.SetReward(index, items[index].itemId, items[index].count, guessRate);
        });
    // Set after the renderer, because it is the count that makes the list render its entries.
    list->SetItemCount(items.Count());
}

void SuperRouletteShowItemWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(SHOW_SOUND);
    UISuperRouletteShowItemFrame& frame = *skin();
    ShowRouletteItems(*frame.lstReward1, *frame.lstReward2, *frame.lstReward4, _lstShowItemInfo,
                      _guessRate);
    frame.btnGetItem->onClick.Add(this, [this] { Close(); });
    // Hidden in both cases; without a guess the early return below leaves it so and the window
    // closes itself.
    frame.btnGetItem->SetVisible(false);
    const int count = _lstShowItemInfo.Count();
    if (_guessRate == RouletteDefine::SUPER_NO_GUESS_RATE) {
        frame.lblTip->SetText(GameText::SUPER_ROULETTE_SHOW_GET());
        const float after = count == 1 ? 1.2f : count == 4 ? 2.f : 1.5f;
        TimeManager::Add(after, {this, [this] { Close(); }}, false);
        return;
    }
    frame.lblTip->SetText(GameText::SUPER_ROULETTE_SHOW_GUESS_CORRECT());
    // With four prizes the last starts at 0.45 and the button comes at 0.6, which leaves 0.15 for
    // its count to double. Lengthening STAGGER or tCntShowMax calls for longer delays here.
    const float after = count == 1 ? 0.25f : count == 2 ? 0.4f : count == 4 ? 0.6f : 0;
    TimeManager::Add(after,
                     {this,
                      [this] {
                          skin()->btnGetItem->SetVisible(true);
                          skin()->tGetBtnShow->Play();
                      }},
                     false);
}

SuperRouletteItemPackageWindow::SuperRouletteItemPackageWindow(const DropList& lstDropInfo)
    : WindowOf(FULL_SCREEN) {
    // Cloned entry by entry, so the window goes on showing what was won when it opened, even if
    // the caller's entries change.
    for (const auto& drop : lstDropInfo) _lstDropInfo.Add(drop->Clone());
}

void SuperRouletteItemPackageWindow::InitView() {
    skin()->frmItemList->SetItemRenderer<UIItemGrid>(
        skin()->frmItemList, [this](int index, UIItemGrid& grid) {
            // The index stays in range because the list's count is taken from this same
            // _lstDropInfo, filled by the constructor before the view is built.
            const DropInfo& drop = *_lstDropInfo[index];
            grid.SetItem(drop.dropItemId, drop.dropItemCount);
        });
    skin()->frmItemList->SetItemCount(_lstDropInfo.Count());
    skin()->btnClose->onClick.Add(this, &SuperRouletteItemPackageWindow::OnCloseBtnClick);
}

// While the free hero is still to be won, leaving also sets its count of spins back to naught.
void SuperRouletteConfirmCloseWindow::InitView() {
    const bool counting = !HeroModel::inst()->IsHeroUnlocked(RouletteDefine::SUPER_ROLL_HERO_ID);
    skin()->ctrlHeroCount->SetSelectedIndex(counting ? 1 : 0);
}

// Neither button touches the visit itself: OK sends true, Cancel sends false, and acting on the
// answer is left to whoever receives the message.
void SuperRouletteConfirmCloseWindow::InitControl() {
    skin()->btnOK->onClick.Add(this, [this] {
        Message::Send(MsgType::SUPER_ROULETTE_CONFIRM_CLOSE, true);
        Close();
    });
    skin()->btnCancel->onClick.Add(this, [this] {
        Message::Send(MsgType::SUPER_ROULETTE_CONFIRM_CLOSE, false);
        Close();
    });
}

}  // namespace tarnwick
