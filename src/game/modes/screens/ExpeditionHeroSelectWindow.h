#pragma once

#include <string>

#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIHeroHeadFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/ProgressBar.h"
#include "widgets/TextField.h"

namespace tarnwick {

// A hit-point bar of the expedition.
class UIExpeditionHpBar : public ProgressBar {
public:
    UI_COMPONENT(UIExpeditionHpBar, "Expedition/ExpeditionHpBar");

    Child<Controller> ctrlBarColor{this, "ctrlBarColor"};
    Child<Controller> ctrlShowTitle{this, "ctrlShowTitle"};
};

// A hero's head over its hit points in this run.
class UIExpeditionHeroHeadHpGrid : public Container {
public:
    UI_COMPONENT(UIExpeditionHeroHeadHpGrid, "Expedition/ExpeditionHeroHeadHpGrid");

    // In colour with its bar while it lives, greyed with an empty bar once it has fallen.
    void ShowHero(const std::string& heroId);

    Child<UIHeroHeadFrame> frmHeroHead{this, "frmHeroHead"};
    Child<TextField> txtLv{this, "txtLv"};
    Child<UIExpeditionHpBar> pgbHp{this, "pgbHp"};
};

class UIExpeditionHeroHeadGrid : public Container {
public:
    UI_COMPONENT(UIExpeditionHeroHeadGrid, "Expedition/ExpeditionHeroHeadGrid");

    Child<Controller> ctrlUnlocked{this, "ctrlUnlocked"};
    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<UIHeroHeadFrame> frmHeroHead{this, "frmHeroHead"};
    Child<TextField> txtLv{this, "txtLv"};
    Child<TextField> txtOrder{this, "txtOrder"};
    Child<Button> btnUnlockHero{this, "btnUnlockHero"};
};

class UIAttributeActiveEffect : public Container {
public:
    UI_COMPONENT(UIAttributeActiveEffect, "Expedition/AttributeActiveEffect");

    Child<Transition> tActive{this, "tActive"};
};

class UIExpeditonHeroCountAttributeItem : public Container {
public:
    UI_COMPONENT(UIExpeditonHeroCountAttributeItem, "Expedition/ExpeditonHeroCountAttributeItem");

    Child<Controller> ctrlActive{this, "ctrlActive"};
    Child<UIAttributeActiveEffect> frmActiveEffect{this, "frmActiveEffect"};
    Child<TextField> txtAttribute{this, "txtAttribute"};
    Child<TextField> txtHeroCount{this, "txtHeroCount"};
};

class UIExpeditionHeroSelectFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionHeroSelectFrame, "Expedition/ExpeditionHeroSelectFrame");

    Child<Graph> imgBangs{this, "imgBangs"};
    Child<ListView> lstHeroCountAttribute{this, "lstHeroCountAttribute"};
    Child<ListView> lstHero{this, "lstHero"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// Where the player picks the expedition's team and its marching order: heroes join in the order
// they are tapped, and a second tap takes one out. Only the confirm button saves the order. It
// also shows the bonuses that owning more heroes brings.
class ExpeditionHeroSelectWindow : public WindowOf<UIExpeditionHeroSelectFrame> {
public:
    ExpeditionHeroSelectWindow() : WindowOf(FULL_SCREEN) {}

    // The team in its order, then the other owned heroes by level, quality and table order,
    // then the locked ones by table order.
    static bool ShowsBefore(const std::string& a, const std::string& b);

    const List<std::string>& lstHeroId() const { return _lstHeroId; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void SortHeroes();
    void RenderHero(int index, UIExpeditionHeroHeadGrid& grid);
    void RenderAttribute(int index, UIExpeditonHeroCountAttributeItem& item);
    void OnHeroClick(int index);
    void OnConfirm();
    void OnWindowClosed();
    void RefreshGuide();

    List<std::string> _lstHeroId;
};

}  // namespace tarnwick
