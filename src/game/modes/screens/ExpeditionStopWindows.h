#pragma once

#include <string>

#include "game/modes/screens/ExpeditionHeroSelectWindow.h"
#include "game/ui/UIWindowBase.h"

// The healer's and the reviver's grids. Each opens as a preview of the grid, whose go button
// chooses it, or, once the team has reached the grid, with the button that uses it.
namespace tarnwick {

class UIExpeditionRestoreHpFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionRestoreHpFrame, "Expedition/ExpeditionRestoreHpFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<ListView> lstHero{this, "lstHero"};
    Child<Button> btnUse{this, "btnUse"};
    Child<Button> btnGo{this, "btnGo"};
};

class UIExpeditionReviveFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionReviveFrame, "Expedition/ExpeditionReviveFrame");

    Child<UIWindowBase> frame{this, "frame"};
    Child<ListView> lstHero{this, "lstHero"};
    Child<Button> btnUse{this, "btnUse"};
    Child<Button> btnGo{this, "btnGo"};
};

// What the two stops share: the two forms, the hero list and the step onto the grid.
template <class Skin>
class ExpeditionStopWindow : public WindowOf<Skin> {
public:
    // The grid's column for the preview; none once the team has reached it.
    static constexpr int USE_FORM = -1;

    const List<std::string>& heroIds() const { return _heroIds; }

protected:
    explicit ExpeditionStopWindow(int nextGridColumnIndex)
        : WindowOf<Skin>(nextGridColumnIndex == USE_FORM ? WindowExtend::DIALOG
                                                         : WindowExtend::POPUP),
          _nextGridColumnIndex(nextGridColumnIndex) {}

    void InitView() override;
    void InitControl() override;
    // Changes the run and tells the player; the step onto the grid follows.
    virtual void Use() = 0;

    List<std::string> _heroIds;

private:
    void OnUse();

    int _nextGridColumnIndex;
};

class ExpeditionRestoreHpWindow : public ExpeditionStopWindow<UIExpeditionRestoreHpFrame> {
public:
    explicit ExpeditionRestoreHpWindow(int nextGridColumnIndex = USE_FORM)
        : ExpeditionStopWindow(nextGridColumnIndex) {}

private:
    void InitModel() override;
    void Use() override;
};

class ExpeditionReviveWindow : public ExpeditionStopWindow<UIExpeditionReviveFrame> {
public:
    explicit ExpeditionReviveWindow(int nextGridColumnIndex = USE_FORM)
        : ExpeditionStopWindow(nextGridColumnIndex) {}

private:
    void InitModel() override;
    void Use() override;

    bool _hasDeadHero = false;
};

}  // namespace tarnwick
