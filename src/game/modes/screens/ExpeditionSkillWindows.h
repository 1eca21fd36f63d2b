#pragma once

#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/screens/SkillCards.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/ListView.h"

// The skills of an expedition run: a pick of a new one, and the list of all it has gathered.
namespace tarnwick {

class UIExpeditionSelectSkillFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionSelectSkillFrame, "Expedition/ExpeditionSelectSkillFrame");

    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtSelectSkill{this, "txtSelectSkill"};
    Child<UIPassiveSkillDescFrame> frmSkillDesc{this, "frmSkillDesc"};
    Child<ListView> lstSkill{this, "lstSkill"};
    Child<Button> btnDiscard{this, "btnDiscard"};
    Child<Transition> tlOpen{this, "tlOpen"};
};

// Offers up to three skills and adds the one tapped to the run. At the forge it replaces the
// skill given, and the team moves on.
class ExpeditionSelectSkillWindow : public WindowOf<UIExpeditionSelectSkillFrame> {
public:
    ExpeditionSelectSkillWindow(OpenSelectSkillSource openSelectSkillSource,
                                Shared<SelectSkillInfo> replacedSkill)
        : WindowOf(DIALOG),
          _openSelectSkillSource(openSelectSkillSource),
          _replacedSkill(std::move(replacedSkill)) {}

    void InitSkillData();
    // A new offer, shown as at the opening.
    void RefreshSkill();
    const SkillDraw::Offer& lstSelectSkill() const { return _lstSelectSkill; }

private:
    void InitView() override;
    void InitControl() override;
    void RenderSkill(int index, UIPassiveSkillGrid& item);
    void ShowItems();
    void OnSkillClick(int index);
    void OnTipClick(int index);

    OpenSelectSkillSource _openSelectSkillSource;
    Shared<SelectSkillInfo> _replacedSkill;
    SkillDraw::Offer _lstSelectSkill;
    bool _selectedSkill = false;
};

class UIExpeditionSkillGrid : public Container {
public:
    UI_COMPONENT(UIExpeditionSkillGrid, "Expedition/ExpeditionSkillGrid");

    Child<UIPassiveSkillIconGrid> frmIcon{this, "frmIcon"};
};

class UIExpeditionSkillFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionSkillFrame, "Expedition/ExpeditionSkillFrame");

    Child<ListView> lstSkill{this, "lstSkill"};
    Child<TextField> txtEmpty{this, "txtEmpty"};
    Child<Button> btnClose{this, "btnClose"};
};

// Every skill that the run has gathered, one icon for each time it was taken.
class ExpeditionSkillWindow : public WindowOf<UIExpeditionSkillFrame> {
public:
    ExpeditionSkillWindow() : WindowOf(FULL_SCREEN) {}

    const List<int>& lstSkillId() const { return _lstSkillId; }
    const List<int>& lstSkillCount() const { return _lstSkillCount; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    List<int> _lstSkillId;
    // How many of the same skill came before each.
    List<int> _lstSkillCount;
};

}  // namespace tarnwick
