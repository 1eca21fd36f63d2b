/*
 * Fills the language list and carries out a pick. InitView makes the rows and places the list,
 * either at the scroll position it was given or near the current language. A click changes the
 * language in the model and then schedules a rebuild: all windows close, the update event goes
 * out, and the settings and a new copy of this window open, which gets the old scroll position
 * through its constructor.
 */
#include "game/data/screens/LangueSelectWindow.h"

#include <algorithm>

#include "game/core/EventCenter.h"
#include "game/core/TimeManager.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/home/screens/SettingWindow.h"
#include "game/ui/WindowManager.h"
#include "widgets/ScrollPane.h"

namespace tarnwick {
namespace {

int CurrentRow() {
    const std::string& current = LangueModel::inst()->langueCode();
    const auto& rows = LangueDefine::LST_LANGUE_CONFIG;
    // A code that is in no row gives the row count, one past the last row.
    return static_cast<int>(std::ranges::find(rows, current, &LangueConfig::langueCode) -
                            std::begin(rows));
}

}  // namespace

void LangueSelectWindow::InitView() {
    ListView& list = *skin()->lstLangue;
    list.SetItemRenderer(this, &LangueSelectWindow::RenderLangueItem);
    list.SetItemCount(static_cast<int>(std::size(LangueDefine::LST_LANGUE_CONFIG)));
    const int current = CurrentRow();
    list.SetSelectedIndex(current);
    if (scrollPosY < 0) {
        // With row 7 current, row 4 comes first; with row 2 current, the list starts at row 0.
        list.ScrollToItem(std::max(0, current - ROWS_ABOVE_CURRENT), false, ScrollAlign::FIRST);
    } else {
        list.scrollPane()->SetPosY(scrollPosY);
    }
}

void LangueSelectWindow::InitControl() {
    skin()->lstLangue->onClickItem.Add(this, &LangueSelectWindow::OnLangueItemClick);
}

void LangueSelectWindow::RenderLangueItem(int index, UILangueSelectItem& item) {
    const LangueConfig& row = LangueDefine::LST_LANGUE_CONFIG[index];
    item.txtLangue->SetText(LangueDef::GetLangueName(row.langueCode));
    // Each name in its own language's face; one without a face of its own keeps the game's, not
    // that of the language in use.
    item.txtLangue->SetFont(row.fontName.empty() ? TextFormat::OWN_FONT
                                                 : std::string(row.fontName));
}

void LangueSelectWindow::OnLangueItemClick(int index) {
    const LangueConfig& row = LangueDefine::LST_LANGUE_CONFIG[index];
    if (row.langueCode == LangueModel::inst()->langueCode()) return;
    LangueModel::inst()->ChangeLangue(std::string(row.langueCode));
    // Deferred because the rebuild closes this very window, whose list is still handling the
    // click.
    TimeManager::CallLater({GameLifetime(), [self = Ref<LangueSelectWindow>(this)] {
                                // Read before the windows close. If this window is already gone,
                                // -1 makes the new one show the current language instead.
                                const float scrolled =
                                    self ? self->skin()->lstLangue->scrollPane()->posY() : -1;
                                WindowManager::CloseAllWindow();
                                EventCenter::Broadcast(SelfEventType::UPDATELANGUAGE);
                                WindowManager::Open<SettingWindow>(false);
                                WindowManager::Open<LangueSelectWindow>(scrolled);
                            }});
}

}  // namespace tarnwick
