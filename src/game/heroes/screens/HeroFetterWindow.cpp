/*
 * Lists the hero bonds, putting those first whose heroes are all in the given selection. InitModel
 * gathers and sorts pointers to the model's bonds, InitView sizes the list from them and so must
 * come second, and RenderFetterItem fills one entry by its index. IsActive decides both the order
 * and the selected state.
 */
#include "game/heroes/screens/HeroFetterWindow.h"

#include <algorithm>

#include "game/battle/hero/AttributeTool.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"

namespace tarnwick {

HeroFetterWindow::HeroFetterWindow(List<std::string> lstSelectedHeroId)
    : WindowOf(POPUP), _lstSelectedHeroId(std::move(lstSelectedHeroId)) {}

void HeroFetterWindow::InitModel() {
    for (const HeroFetterData& fetter : HeroModel::inst()->lstHeroFetterData) {
        // Points into the model's own list, so that list must not be reloaded while the window is
        // in use.
        _lstFetter.Add(&fetter);
    }
    // Stable, so that each group keeps the table's order.
    _lstFetter.Sort([this](const HeroFetterData* first, const HeroFetterData* second) {
        // True only for an active bond against an inactive one: A off, B on, C off, D on becomes
        // B, D, A, C.
        return IsActive(*first) && !IsActive(*second);
    });
}

void HeroFetterWindow::InitView() {
    ListView& list = *skin()->lstFetter;
    list.SetItemRenderer(this, &HeroFetterWindow::RenderFetterItem);
    list.SetItemCount(_lstFetter.Count());
}

bool HeroFetterWindow::IsActive(const HeroFetterData& fetter) const {
    // A bond without heroes counts as active, since all_of is true for an empty range.
    return std::ranges::all_of(fetter.lstHeroId, [this](const std::string& heroId) {
        return _lstSelectedHeroId.Contains(heroId);
    });
}

// Each bond hands its own heroes to its heads, so a list that reuses its items shows them right.
void HeroFetterWindow::RenderFetterItem(int index, UIHeroFetterItem& item) {
    const HeroFetterData& fetter = *_lstFetter[index];
    item.lstHeroHead->SetItemRenderer<UIHeroFetterHeadItem>(
        this, [heroIds = &fetter.lstHeroId](int head, UIHeroFetterHeadItem& cell) {
            // Every id in a bond needs a row in the hero table.
            const HeroData& hero = Must(HeroModel::inst()->GetHeroData((*heroIds)[head]));
            cell.frmHeroHead->ctrlQuality->SetSelectedIndex(static_cast<int>(hero.heroQuality));
            cell.frmHeroHead->imgHeroHead->SetUrl(
                Format(HeroDefine::HERO_HEAD_FETTER_IMG_PATH, hero.resourceName));
        });
    item.lstHeroHead->SetItemCount(fetter.lstHeroId.Count());
    item.txtFetterAttribute->SetVar(
        "Attribute", AttributeTool::GetAttributeDesc(fetter.fetterAttributeType,
                                                     fetter.fetterAttributeValue, false));
    item.ctrlSelected->SetSelectedIndex(IsActive(fetter) ? 1 : 0);
}

}  // namespace tarnwick
