/*
 * Shows the items received, revealing them one by one, and then any level-ups that came with them.
 * Touches are off during the reveal, and a tap afterwards closes the window, as does the timer if
 * a delay was given. Both go through CloseGetItemWindow, which shows one upgrade window per level
 * before this one closes.
 */
#include "game/ui/GetItemWindow.h"

#include "engine/draw/Template.h"
#include "game/battle/screens/ResultPlayerUpgradeWindow.h"
#include "game/core/GameManager.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/ui/RarityBackdrop.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

constexpr float REVEAL_INTERVAL = 0.1f;
constexpr float REVEAL_SCALE = 2.5f;
constexpr float REVEAL_TIME = 0.3f;
constexpr float TIME_TO_LOOK = 1;
// A window's class cannot be opened again until its close is over.
constexpr float NEXT_LEVEL_DELAY = 0.01f;
constexpr float EFFECT_DEPTH = 2000;
constexpr float GRID_EFFECT_SCALE = 85;

// NONE for whatever is not equipment.
ItemQuality EquipmentQualityOf(const DropInfo& drop) {
    const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
    // An id without item data counts as NONE too.
    return item && item->itemType == ItemType::EQUIP ? item->itemQuality : ItemQuality::NONE;
}

}  // namespace

GetItemWindow::GetItemWindow(DropList lstDropInfo, float delayClose)
    : WindowOf(FULL_SCREEN), _lstDropInfo(std::move(lstDropInfo)), _delayClose(delayClose) {}

GetItemWindow::GetItemWindow(DropList lstDropInfo, std::string title)
    : GetItemWindow(std::move(lstDropInfo)) {
    _title = std::move(title);
}

GetItemWindow::GetItemWindow(const GiveItemResult& giveItemResult, float delayClose)
    : GetItemWindow(giveItemResult.lstDropInfo, delayClose) {
    _upgradeLv = giveItemResult.upgradeLv;
}

void GetItemWindow::InitView() {
    skin()->txtTitle->SetText(_title.empty() ? GameText::CONGRATULATE_GET() : _title);
    ListView& list = *skin()->frmItemList->lstItem;
    list.SetItemRenderer(this, &GetItemWindow::RenderItemListItem);
    // The count must be set before StartReveal, which fetches every grid by index to hide it.
    list.SetItemCount(_lstDropInfo.Count());
    ShowBackgroundEffect();
    StartReveal();
    SoundTool::inst()->PlaySoundEffect("Sound/Common/GetReward");
}

void GetItemWindow::InitControl() {
    skin()->onClick.Add(this, &GetItemWindow::CloseGetItemWindow);
    if (_delayClose > 0)
        TimeManager::Add(_delayClose, {this, &GetItemWindow::CloseGetItemWindow}, 1);
}

void GetItemWindow::RenderItemListItem(int index, UIItemGrid& grid) {
    grid.SetItem(_lstDropInfo[index]->dropItemId, _lstDropInfo[index]->dropItemCount);
}

void GetItemWindow::ShowBackgroundEffect() {
    ItemQuality best = ItemQuality::NONE;
    // Taking the maximum relies on ItemQuality being ordered from worst to best, with NONE lowest.
    for (const auto& drop : _lstDropInfo) best = std::max(best, EquipmentQualityOf(*drop));
    // No backdrop means no extra sound either.
    if (!ShowRarityBackdrop(skin()->fullScreenEffectHolder, best, skin()->height())) return;
    SoundTool::inst()->PlaySoundEffect("Sound/Store/EquipReadyShow");
}

void GetItemWindow::StartReveal() {
    skin()->SetTouchable(false);
    skin()->txtContinue->SetVisible(false);
    const Sequence reveal = Tweens::Sequence(this);
    for (int index = 0; index < _lstDropInfo.Count(); ++index) {
        skin()->frmItemList->lstItem->ItemAt(index)->SetVisible(false);
        // The interval is shorter than the scaling in RevealItem, so neighbouring items overlap.
        // Three items appear at 0, 0.1 and 0.2 seconds, and FinishReveal follows at 0.3 + 1 = 1.3
        // seconds.
        reveal.AppendCallback([this, index] { RevealItem(index); }).AppendInterval(REVEAL_INTERVAL);
    }
    reveal.AppendInterval(TIME_TO_LOOK).AppendCallback([this] { FinishReveal(); }).SetUnscaled();
}

void GetItemWindow::RevealItem(int index) {
    ListView& list = *skin()->frmItemList->lstItem;
    const Ref<UIItemGrid> grid = list.ItemAt<UIItemGrid>(index);
    grid->SetVisible(true);
    // Starts oversized and shrinks to normal size.
    grid->SetScale(REVEAL_SCALE);
    UiTweens::Scale(grid, Vec2(1), REVEAL_TIME);
    if (const char* path = QualityGridEffectPath(EquipmentQualityOf(*_lstDropInfo[index]))) {
        ShowInHolder(grid->effectHolderBack, Template::Load(path), GRID_EFFECT_SCALE, EFFECT_DEPTH);
    }
    list.ScrollToItem(index, true);
}

void GetItemWindow::FinishReveal() {
    skin()->SetTouchable(true);
    // The hint to continue stays hidden when the window closes by timer, though a tap works then
    // as well.
    skin()->txtContinue->SetVisible(_delayClose == 0);
}

void GetItemWindow::CloseGetItemWindow() {
    // After a tap the timer may still be pending; left in place, it would start a second run of
    // upgrade windows.
    TimeManager::Remove({this, &GetItemWindow::CloseGetItemWindow}, true);
    ShowUpgradeWindow(_upgradeLv);
}

void GetItemWindow::ShowUpgradeWindow(int levelsLeft) {
    if (levelsLeft < 1) return Close();
    // The player's level already includes the gain. At level 12 after two level-ups, levelsLeft 2
    // shows 11, then 1 shows 12, and 0 closes this window.
    const int newLevel = GameManager::inst()->GetPlayerLv() - levelsLeft + 1;
    const auto levelUp = WindowManager::Open<ResultPlayerUpgradeWindow>(newLevel, false);
    // If the upgrade window does not open, nothing would call back, so the remaining levels are
    // skipped and this window closes.
    if (!levelUp) return Close();
    const Action showNext{this, [this, levelsLeft] { ShowUpgradeWindow(levelsLeft - 1); }};
    levelUp->onClosed.Add(this, [showNext] { TimeManager::Add(NEXT_LEVEL_DELAY, showNext, 1); });
}

}  // namespace tarnwick
