#include "game/equipment/screens/EquipOnceCompoundWindow.h"

#include "game/data/GameText.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// The window has room for six rows of pieces between its two lists.
constexpr float ROOM_IN_ROWS = 6;
constexpr float MOST_MADE_ROWS = 2;

int RowCount(const ListView& list) {
    return (list.itemCount() + list.columnCount() - 1) / list.columnCount();
}

// Whole rows while they fit the room, else as many whole rows as fit with half a row more.
float RowsShown(int rows, float room) {
    return static_cast<float>(rows) <= room ? static_cast<float>(rows)
                                            : std::floor(room - 0.5f) + 0.5f;
}

// A half row is cut at the list's foot, where its padding would be.
void ShowRows(ListView& list, float rows) {
    if (list.childCount() == 0) return;
    const float item = list.GetChildAt(0)->height();
    const Layout& layout = list.layout();
    const float whole = std::floor(rows);
    float height = layout.padding.start.y + whole * item + (whole - 1) * layout.gap.y;
    height += rows > whole ? layout.gap.y + item / 2 : layout.padding.end.y;
    list.SetHeight(height);
}

}  // namespace

EquipOnceCompoundWindow::EquipOnceCompoundWindow(EquipList results, EquipList sources)
    : WindowOf(POPUP), _results(std::move(results)), _sources(std::move(sources)) {}

void EquipOnceCompoundWindow::InitView() {
    ListView& made = *skin()->frmCompoundEquipList->lstEquip;
    ListView& used = *skin()->frmSourceEquipList->lstEquip;
    ShowSorted(made, _results);
    ShowSorted(used, _sources);
    // The pieces made take their rows up to two, and those used up the rest of the room; a piece
    // is cut only as the sign of more rows, which its list scrolls to.
    const float madeRows = RowsShown(RowCount(made), MOST_MADE_ROWS);
    ShowRows(made, madeRows);
    ShowRows(used, RowsShown(RowCount(used), ROOM_IN_ROWS - madeRows));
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
