#pragma once

#include <string>

#include "game/ui/UIHeroHeadFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"

namespace tarnwick {

// A hero in the list of assistants, or in the line-up.
class UIBattleMultipleHeroHeroHeadGrid : public Container {
public:
    UI_COMPONENT(UIBattleMultipleHeroHeroHeadGrid, "Battle/BattleMultipleHeroHeroHeadGrid");

    void ShowHero(const std::string& heroId, bool unlocked);

    Child<Controller> ctrlUnlocked{this, "ctrlUnlocked"};
    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<UIHeroHeadFrame> frmHeroHead{this, "frmHeroHead"};
    Child<TextField> txtLv{this, "txtLv"};
    Child<Image> imgSelect{this, "imgSelect"};
    Child<Button> btnUnlockHero{this, "btnUnlockHero"};
};

// The skin of BattleMultipleHeroSelectHeroWindow.
class UIBattleMultipleHeroSelectHeroFrame : public Container {
public:
    UI_COMPONENT(UIBattleMultipleHeroSelectHeroFrame, "Battle/BattleMultipleHeroSelectHeroFrame");

    static constexpr int SLOT_COUNT = 5;
    enum class LineUpPage { TEAM, RELAY };

    Child<Controller> ctrlLineUp{this, "ctrlLineUp"};

    Children<UIBattleMultipleHeroHeroHeadGrid> slots{this, "frmSelectedHero", SLOT_COUNT};
    Child<TextField> txtFetterCount{this, "txtFetterCount"};
    Child<ListView> lstHero{this, "lstHero"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<Button> btnWatchFetter{this, "btnWatchFetter"};
};

// Lets the player add up to four heroes to the main one. The only way out is to confirm, which
// the main hero may do alone.
class BattleMultipleHeroSelectHeroWindow : public WindowOf<UIBattleMultipleHeroSelectHeroFrame> {
public:
    BattleMultipleHeroSelectHeroWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void RefreshHeroList();
    void RenderHeroListItem(int index, UIBattleMultipleHeroHeroHeadGrid& item);
    void RefreshSelectHeros();
    void RefreshActiveFetterCount();
    void OnHeroListClickItem(int index);
    void OnUnlockHeroBtnClick(const std::string& heroId);
    void OnWatchFetterBtnClick();
    void OnConfirmBtnClick();

    // The line-up, with the main hero first.
    List<std::string> _lstSelectedHero;
    // Every other hero, as listed.
    List<std::string> _lstHeroId;
};

}  // namespace tarnwick
