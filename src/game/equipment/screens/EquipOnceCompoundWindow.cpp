#include "game/equipment/screens/EquipOnceCompoundWindow.h"

#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

EquipOnceCompoundWindow::EquipOnceCompoundWindow(EquipList results, EquipList sources)
    : WindowOf(POPUP), _results(std::move(results)), _sources(std::move(sources)) {}

void EquipOnceCompoundWindow::InitView() {
    ShowSorted(*skin()->frmCompoundEquipList->lstEquip, _results);
    ShowSorted(*skin()->frmSourceEquipList->lstEquip, _sources);
}

void EquipOnceCompoundWindow::InitControl() {
    skin()->btnOnceCompound->onClick.Add(this, &EquipOnceCompoundWindow::OnOnceCompoundBtnClick);
}

void EquipOnceCompoundWindow::ShowSorted(ListView& list, EquipList& pieces) {
    pieces.Sort(EquipModel::SortEquipByQuality);
    list.SetItemRenderer<UIEquipGrid>(
        this, [&pieces](int index, UIEquipGrid& grid) { grid.UpdateEquipInfo(pieces[index]); });
    list.SetItemCount(pieces.Count());
}

void EquipOnceCompoundWindow::OnOnceCompoundBtnClick() {
    EquipTool::OnceCompoundEquip(_results, _sources);
    DropList made;
    for (const auto& piece : _results) made.Add(DropInfo::Create(piece->itemId, 1));
    WindowManager::Open<GetItemWindow>(made, GameText::COMPOUND_SUCCESS());
    Close();
}

}  // namespace tarnwick
