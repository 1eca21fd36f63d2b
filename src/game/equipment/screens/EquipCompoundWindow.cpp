/*
 * Lets the player pick pieces from the bag and merge them into a better one. Two lists drive
 * everything: the bag in display order and the current choice, whose first piece decides what else
 * may join and how many are needed. Each change to either list goes through RefreshChoice, which
 * redraws slots, list and guide. A merge runs in stages, from the button through a transition and
 * a particle effect to Compound, with touch switched off in between.
 */
#include "game/equipment/screens/EquipCompoundWindow.h"

#include "engine/core/Log.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameTool.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/equipment/screens/EquipCompoundSuccessWindow.h"
#include "game/equipment/screens/EquipOnceCompoundWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/ui/ParticleSystemTool.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/ScrollPane.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr const char* COMPOUND_EFFECT = "Perfabs/Wyv_hecheng01";
constexpr float COMPOUND_EFFECT_SCALE = 100;
// The result opens this long before the effect ends.
constexpr float COMPOUND_EFFECT_TAIL = 1;
constexpr float FLIGHT_TIME = 0.2f;

// GOLDEN and above take two pieces of the same quality and part; below that, three pieces with the
// same equipId are needed.
bool MergesInPairs(const EquipInfo& piece) { return piece.quality() >= ItemQuality::GOLDEN; }

// Each group is sorted by itself before they are joined, so that a piece that can merge comes
// ahead of one that cannot, whatever their qualities.
EquipList MergeableFirst() {
    EquipList mergeable;
    EquipList others;
    for (const auto& piece : EquipModel::inst()->GetAllEquipInfoList()) {
        (EquipModel::inst()->CanCompound(piece) ? mergeable : others).Add(piece);
    }
    mergeable.Sort(EquipModel::SortEquipByQuality);
    others.Sort(EquipModel::SortEquipByQuality);
    mergeable.AddRange(others);
    return mergeable;
}

}  // namespace

EquipCompoundWindow::EquipCompoundWindow() : WindowOf(FULL_SCREEN) {}

void EquipCompoundWindow::InitModel() {
    // Filled before InitView, whose RefreshChoice takes the item count from it.
    _lstAllEquipinfo = MergeableFirst();
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE, this,
                                    &EquipCompoundWindow::OnEquipInfoUpdate);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &EquipCompoundWindow::RefreshGuide);
}

void EquipCompoundWindow::InitView() {
    skin()->imgBangs->SetHeight(PlatformTool::hasBangs ? EQUIP_BANGS_HEIGHT : 0);
    // Shown only if a bulk merge would make at least two pieces; for a single one the ordinary
    // merge does.
    skin()->btnOnceCompound->SetVisible(
        EquipModel::inst()->GetOnceCompoundEquipInfo().results.Count() > 1);
    _flight.emplace(skin()->tweenEquipGrid, FLIGHT_TIME);
    // Has to be set before RefreshChoice gives the list its item count, since the cells are filled
    // by this method.
    list().SetItemRenderer(this, &EquipCompoundWindow::RenderMyEquipListItem);
    RefreshChoice();
}

void EquipCompoundWindow::InitControl() {
    ScrollInertiaProxy::Attach(skin()->frmEquipLst->lstMyEquip);
    list().onClickItem.Add(this, &EquipCompoundWindow::OnMyEquipListClickItem);
    // Scrolling moves the cell that the guide points at, or takes it out of view, so the pointer
    // is placed again each time.
    list().scrollPane()->onScroll.Add(this, &EquipCompoundWindow::RefreshGuide);
    for (const auto& slot : skin()->frmSourceEquips) {
        slot->onClick.Add(this, [this, slot] { OnSourceEquipListClickItem(slot); });
    }
    skin()->btnClose->onClick.Add(this, &EquipCompoundWindow::OnCloseBtnClick);
    skin()->btnCompound->onClick.Add(this, &EquipCompoundWindow::OnCompoundBtnClick);
    skin()->btnOnceCompound->onClick.Add(this, &EquipCompoundWindow::OnOnceCompoundBtnClick);
    // By then the window has its place on the stage.
    TimeManager::CallLater({this, &EquipCompoundWindow::RefreshGuide});
}

void EquipCompoundWindow::OnCloseBtnClick() {
    // Leaving the window counts as finishing this guide, even without a merge.
    GuideTool::CompleteIfCurrent(GuideKey::EQUIP_COMPOUND);
    Close();
}

// An empty choice is not a pair, so the three-slot layout is the one shown at the start.
bool EquipCompoundWindow::isTwoPieceChoice() const {
    return !_lstSourceEquipInfo.empty() && MergesInPairs(*_lstSourceEquipInfo.front());
}

// Slots in the order in which picks fill them. The layouts share slot 2: it takes the third pick
// of three, but the second pick of a pair, whose first goes to slot 3.
List<Ref<UIEquipGrid>> EquipCompoundWindow::sourceSlots() const {
    const auto& slots = skin()->frmSourceEquips;
    if (isTwoPieceChoice()) return {slots[3], slots[2]};
    return {slots[0], slots[1], slots[2]};
}

bool EquipCompoundWindow::isChoiceFull() const {
    return _lstSourceEquipInfo.Count() == sourceSlots().Count();
}

// Looking at the piece's own rule is enough. A lower piece never shares an equipId with a golden
// first pick of another kind, and a golden piece fails the quality test against a lower first
// pick.
bool EquipCompoundWindow::MatchesChoice(const EquipInfo& piece) const {
    if (_lstSourceEquipInfo.empty()) return true;
    const EquipInfo& first = *_lstSourceEquipInfo.front();
    if (!MergesInPairs(piece)) return piece.equipId == first.equipId;
    return piece.quality() == first.quality() && piece.part() == first.part();
}

void EquipCompoundWindow::RenderMyEquipListItem(int index, UIEquipBtnGrid& cell) {
    const Shared<EquipInfo>& piece = _lstAllEquipinfo[index];
    UIEquipGrid& grid = *cell.frmEquipGrid;
    grid.UpdateEquipInfo(piece);
    // Every mark is set both ways, on and off, because a cell may have shown another piece before.
    grid.imgSelect->SetVisible(_lstSourceEquipInfo.Contains(piece));
    grid.ctrlEquiped->SetSelectedIndex(EquipModel::inst()->IsEquipped(piece));
    grid.ctrlLock->SetSelectedIndex(!MatchesChoice(*piece));
    grid.imgTip->SetVisible(EquipModel::inst()->CanCompound(piece));
}

// Only the pick that completes a choice enables the merge button again.
void EquipCompoundWindow::RefreshChoice() {
    skin()->btnCompound->SetEnabled(false);
    RefreshSourceEquipGrids();
    // The one step here that touches the list, so the selection and lock marks rely on it to
    // follow the new choice.
    list().SetItemCount(_lstAllEquipinfo.Count());
    RefreshGuide();
}

void EquipCompoundWindow::RefreshSourceEquipGrids() {
    // All slots are hidden first because the two layouts use different ones; a slot of the
    // previous layout would otherwise stay on screen.
    for (const auto& slot : skin()->frmSourceEquips) slot->SetVisible(false);
    skin()->ctrlEquipQuality->SetSelectedIndex(isTwoPieceChoice());
    const auto slots = sourceSlots();
    for (int index = 0; index < _lstSourceEquipInfo.Count(); ++index) {
        slots[index]->UpdateEquipInfo(_lstSourceEquipInfo[index]);
    }
}

void EquipCompoundWindow::RefreshGuide() {
    UIGuideFrame& buttonPointer = *skin()->frmGuide;
    UIGuideFrame& listPointer = *skin()->frmEquipLst->frmGuide;
    // Both pointers are hidden before any early return, so at most one shows afterwards, and none
    // once the guide is over.
    buttonPointer.Hide();
    listPointer.Hide();
    if (!GuideTool::IsCurrGuide(GuideKey::EQUIP_COMPOUND)) return;
    if (_lstSourceEquipInfo.Count() == EquipDefine::EQUIP_COMPOUND_NEED_SOURCE_COUNT) {
        return buttonPointer.PointAt(skin()->btnCompound, buttonPointer.tFingerAndLight);
    }
    // Finds the first piece that would carry the choice on: not picked yet, able to merge, and
    // with the equipId of the first pick if there is one.
    const int next = _lstAllEquipinfo.FindIndex([this](const Shared<EquipInfo>& piece) {
        if (_lstSourceEquipInfo.Contains(piece)) return false;
        const bool sameLine =
            _lstSourceEquipInfo.empty() || piece->equipId == _lstSourceEquipInfo.front()->equipId;
        return sameLine && EquipModel::inst()->CanCompound(piece);
    });
    // A piece that is scrolled out of view has no cell.
    const Ref<Widget> cell = next < 0 ? nullptr : list().ItemAt(next);
    if (cell) listPointer.PointAt(cell, listPointer.tFingerAndLight);
}

void EquipCompoundWindow::OnMyEquipListClickItem(int index) {
    const Shared<EquipInfo> piece = _lstAllEquipinfo[index];
    if (piece->quality() == ItemQuality::RED) {
        return GameTool::ShowGameTip(GameText::CANT_COMPOUND_TIP1());
    }
    // A second click on a chosen piece takes it back. This comes before the check for a full
    // choice, or a full one could not be undone from the list.
    if (_lstSourceEquipInfo.Remove(piece)) return RefreshChoice();
    if (isChoiceFull() || !MatchesChoice(*piece)) return;

    _lstSourceEquipInfo.Add(piece);
    RefreshChoice();
    // Follows the refresh because the first pick decides the layout and the refresh hides the
    // slots. The newest pick's place is Count() - 1: a third piece flies to index 2, the second of
    // a pair to index 1, which is slot 2.
    _flight->IntoSlot(piece, list().ItemAt(index), sourceSlots()[_lstSourceEquipInfo.Count() - 1]);
    // Must stay after RefreshChoice, which turns the button off each time.
    skin()->btnCompound->SetEnabled(isChoiceFull() && EquipModel::inst()->CanCompound(piece));
}

void EquipCompoundWindow::OnSourceEquipListClickItem(const Ref<UIEquipGrid>& slot) {
    const int index = sourceSlots().IndexOf(slot);
    // Clicks on a slot that holds no pick are ignored.
    if (!_lstSourceEquipInfo.HasIndex(index)) return;
    UiSettings::inst()->PlayButtonSound();
    // Later picks move up one place, so after removing the first of three the other two fill the
    // first two slots.
    _lstSourceEquipInfo.RemoveAt(index);
    RefreshChoice();
}

void EquipCompoundWindow::OnEquipInfoUpdate() {
    // The bag is read again first, as the choice is then checked against it.
    _lstAllEquipinfo = MergeableFirst();
    // A piece that has left the bag (sold, reset or merged elsewhere) leaves the choice too: kept,
    // the next merge would spend a piece the player no longer has, and make its result from
    // nothing.
    _lstSourceEquipInfo.RemoveIf(
        [this](const Shared<EquipInfo>& piece) { return !_lstAllEquipinfo.Contains(piece); });
    RefreshChoice();
}

void EquipCompoundWindow::OnCompoundBtnClick() {
    // Touch stays off until Compound, or the early exit in ShowCompoundEffect, so the choice
    // cannot be changed by clicks while the animation runs.
    skin()->SetTouchable(false);
    skin()->tCompound->Play({this, &EquipCompoundWindow::ShowCompoundEffect});
}

void EquipCompoundWindow::ShowCompoundEffect() {
    // OnEquipInfoUpdate can empty the choice while the transition plays. Touch has to come back on
    // this path too, or the window would stay locked.
    if (_lstSourceEquipInfo.empty()) return skin()->SetTouchable(true);
    GuideTool::CompleteIfCurrent(GuideKey::EQUIP_COMPOUND);
    const Ref<SceneObject> effect = ShowInHolder(
        skin()->compoundEffectHolder, Template::Load(COMPOUND_EFFECT), COMPOUND_EFFECT_SCALE);
    for (const auto& slot : skin()->frmSourceEquips) slot->SetVisible(false);
    SoundTool::inst()->PlaySoundEffect(EquipDefine::SOUND_COMPOUND);
    // The merge itself waits for the effect, less its tail: with an effect of 3 seconds it runs
    // after 2.
    TimeManager::Add(ParticleSystemTool::GetParticleSystemTime(*effect) - COMPOUND_EFFECT_TAIL,
                     {this, &EquipCompoundWindow::Compound}, 1);
}

void EquipCompoundWindow::Compound() {
    skin()->SetTouchable(true);
    // Takes the choice and leaves it empty in one step, before the merge. The refresh then draws
    // empty slots, while the local list keeps the sources for the calls below.
    const EquipList sources = std::exchange(_lstSourceEquipInfo, {});
    RefreshChoice();
    const Shared<EquipInfo> result = EquipModel::inst()->GetComppoundEquipInfo(sources);
    // Without a result nothing has been spent yet; the choice is cleared and the window can be
    // used again.
    if (!result) return Log::Warning("Equipment {} merges into no item", sources.front()->equipId);

    EquipTool::CompoundEquip(sources, result);
    // A new piece with the first source's ids stands for the "before" side, leaving the source
    // itself unchanged. It gets the result's level, so the success window shows what the merge
    // gained and not a difference in levels.
    const Shared<EquipInfo> before =
        EquipInfo::CreateDefaultEquipInfo(sources.front()->itemId, sources.front()->equipId);
    before->equipLv = result->equipLv;
    WindowManager::Open<EquipCompoundSuccessWindow>(before, result);
}

void EquipCompoundWindow::OnOnceCompoundBtnClick() {
    // Worked out again at the click, because the bag may have changed since InitView decided
    // whether to show the button.
    const OnceCompoundPlan plan = EquipModel::inst()->GetOnceCompoundEquipInfo();
    if (plan.results.empty()) return GameTool::ShowGameTip(GameText::CANT_ONCE_COMPOUND_TIP());
    WindowManager::Open<EquipOnceCompoundWindow>(plan.results, plan.sources);
}

}  // namespace tarnwick
