/*
 * Builds a line-up as a list of hero ids and hands it to the battle. The list starts with the main
 * hero, and InitView draws it into the slots and fills a sorted list of the other heroes. A click
 * on an unlocked row adds or removes that hero, after which the rows, slots and bond count are
 * refreshed from the same list. Confirming stores the line-up before the active bonds are set up
 * from it, then announces completion and closes.
 */
#include "game/battle/screens/BattleMultipleHeroSelectHeroWindow.h"

#include <algorithm>

#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/Message.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroFetterWindow.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/modes/Expedition2Model.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

using HeadGrid = UIBattleMultipleHeroHeroHeadGrid;
constexpr int SLOT_COUNT = UIBattleMultipleHeroSelectHeroFrame::SLOT_COUNT;

HeroModel& Heroes() { return *HeroModel::inst(); }

// The unlocked come first.
bool SortHeroList(const std::string& a, const std::string& b) {
    // False sorts before true, so the sort number only orders heroes that are alike in being
    // unlocked or not. An unlocked hero with sort 7 gives (false, 7) and precedes a locked one
    // with sort 2, (true, 2).
    const auto rank = [](const std::string& heroId) {
        return std::pair(!Heroes().IsHeroUnlocked(heroId), Must(Heroes().GetHeroData(heroId)).sort);
    };
    return rank(a) < rank(b);
}

}  // namespace

void UIBattleMultipleHeroHeroHeadGrid::ShowHero(const std::string& heroId, bool unlocked) {
    const HeroData& hero = Must(Heroes().GetHeroData(heroId));
    ctrlUnlocked->SetSelectedIndexSilently(unlocked);
    frmHeroHead->ctrlQuality->SetSelectedIndex(hero.heroQuality);
    frmHeroHead->imgHeroHead->SetUrl(Format(
        unlocked ? HeroDefine::UNLOCK_HERO_HEAD_IMG_PATH : HeroDefine::LOCK_HERO_HEAD_IMG_PATH,
        hero.resourceName));
    if (unlocked) txtLv->SetVar("Lv", Heroes().GetHeroInfo(heroId)->heroLv);
}

void BattleMultipleHeroSelectHeroWindow::InitModel() {
    _lstSelectedHero = {BattleModel::inst()->mainHeroInfo->heroId};
    for (const auto& [heroId, hero] : Heroes().dicHeroData) {
        // With the main hero left out of the clickable rows, no click can remove it from index 0
        // of the line-up.
        if (heroId != _lstSelectedHero[0]) _lstHeroId.Add(heroId);
    }
}

void BattleMultipleHeroSelectHeroWindow::InitView() {
    // The summit's line-up is the order in which its heroes fight, one at a time.
    const bool relay = BattleModel::inst()->battleType == BattleType::EXPEDITION2_BATTLE;
    skin()->ctrlLineUp->SetSelectedIndex(
        static_cast<int>(relay ? UIBattleMultipleHeroSelectHeroFrame::LineUpPage::RELAY
                               : UIBattleMultipleHeroSelectHeroFrame::LineUpPage::TEAM));
    RefreshSelectHeros();
    skin()->lstHero->SetItemRenderer(this, &BattleMultipleHeroSelectHeroWindow::RenderHeroListItem);
    RefreshHeroList();
}

void BattleMultipleHeroSelectHeroWindow::InitControl() {
    using Self = BattleMultipleHeroSelectHeroWindow;
    skin()->lstHero->onClickItem.Add(this, &Self::OnHeroListClickItem);
    // The rows must exist by now, which RefreshHeroList in InitView sees to. Each handler keeps
    // the row's index and looks up the id when clicked, because an unlock sorts _lstHeroId again
    // and an id captured here could end up on the wrong row.
    for (int index = 0; index < _lstHeroId.Count(); ++index) {
        skin()->lstHero->ItemAt<HeadGrid>(index)->btnUnlockHero->onClick.Add(
            this, [this, index] { OnUnlockHeroBtnClick(_lstHeroId[index]); });
    }
    skin()->btnConfirm->onClick.Add(this, &Self::OnConfirmBtnClick);
    skin()->btnWatchFetter->onClick.Add(this, &Self::OnWatchFetterBtnClick);
    Heroes().AddListener(HeroEvent::HERO_UNLOCK, this, &Self::RefreshHeroList);
}

void BattleMultipleHeroSelectHeroWindow::RefreshHeroList() {
    _lstHeroId.Sort(SortHeroList);
    skin()->lstHero->SetItemCount(_lstHeroId.Count());
}

void BattleMultipleHeroSelectHeroWindow::RenderHeroListItem(int index, HeadGrid& item) {
    const std::string& heroId = _lstHeroId[index];
    item.ShowHero(heroId, Heroes().IsHeroUnlocked(heroId));
    item.ctrlSelected->SetSelectedIndex(_lstSelectedHero.Contains(heroId));
}

void BattleMultipleHeroSelectHeroWindow::RefreshSelectHeros() {
    for (int index = 0; index < SLOT_COUNT; ++index) {
        HeadGrid& slot = *skin()->slots[index];
        // With two heroes chosen, slots 0 and 1 are shown and 2 to 4 are hidden and left unfilled,
        // as they have no id to read.
        slot.SetVisible(_lstSelectedHero.HasIndex(index));
        if (slot.visible()) slot.ShowHero(_lstSelectedHero[index], true);
    }
}

void BattleMultipleHeroSelectHeroWindow::RefreshActiveFetterCount() {
    const auto isInLineUp = [this](const std::string& id) { return _lstSelectedHero.Contains(id); };
    // A bond counts only when all its heroes are in the line-up: two out of three add nothing.
    const List<HeroFetterData> active =
        Heroes().lstHeroFetterData.Where([&](const HeroFetterData& bond) {
            return std::ranges::all_of(bond.lstHeroId, isInLineUp);
        });
    skin()->txtFetterCount->SetVar("FetterCount", active.Count());
}

void BattleMultipleHeroSelectHeroWindow::OnHeroListClickItem(int index) {
    const std::string& heroId = _lstHeroId[index];
    if (!Heroes().IsHeroUnlocked(heroId)) return;
    UiSettings::inst()->PlayButtonSound();
    // Remove doubles as the test for a hero already chosen. Otherwise the hero goes to the end,
    // unless the main hero and four others already fill the five places; then nothing changes.
    if (!_lstSelectedHero.Remove(heroId)) {
        if (_lstSelectedHero.Count() >= SLOT_COUNT) return;
        _lstSelectedHero.Add(heroId);
    }
    skin()->lstHero->Refresh();
    RefreshSelectHeros();
    RefreshActiveFetterCount();
}

void BattleMultipleHeroSelectHeroWindow::OnUnlockHeroBtnClick(const std::string& heroId) {
    WindowManager::Open<HeroSelectWindow>(heroId, HeroPageOpenSource::BATTLE_MULTIPLE_HERO);
}

void BattleMultipleHeroSelectHeroWindow::OnWatchFetterBtnClick() {
    WindowManager::Open<HeroFetterWindow>(_lstSelectedHero);
}

void BattleMultipleHeroSelectHeroWindow::OnConfirmBtnClick() {
    BattleModel& battle = *BattleModel::inst();
    if (battle.battleType == BattleType::EXPEDITION2_BATTLE) {
        Expedition2Model::inst()->battleProgressInfo->lstHeroOrder = _lstSelectedHero;
    } else {
        // Index 0 is the main hero, who is no assistant. When it stands alone the loop adds
        // nothing, yet the choice is still marked as made and saved.
        for (int index = 1; index < _lstSelectedHero.Count(); ++index) {
            battle.lstAssistantHeroInfo.Add(
                battle.CreateAssistantHeroInfo(_lstSelectedHero[index]));
        }
        battle.selectedAssistantHero = true;
        battle.SaveBattleProgressInfo(BattleSaveProgressType::ALL);
    }
    BattleTool::InitActiveHeroFetters();
    Message::Send(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE);
    Close();
}

}  // namespace tarnwick
