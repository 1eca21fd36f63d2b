/*
 * Declares the window that presents newly unlocked skills, with its skin, whose continue control
 * is a Graph and not a Button.
 */
#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/Transition.h"

namespace tarnwick {

// Forward declarations are enough here, as the header uses both types only by reference or
// pointer.
class UIPassiveSkillGrid;
struct SkillData;

// The skin of ResultPassiveSkillWindow.
class UIResultPassiveSkillFrame : public Container {
public:
    UI_COMPONENT(UIResultPassiveSkillFrame, "Result/ResultPassiveSkillFrame");

    Child<ListView> lstNewSkill{this, "lstNewSkill"};
    Child<Graph> btnContinue{this, "btnContinue"};
    Child<Transition> tlOpen{this, "tlOpen"};
};

// Presents the skills that can be drawn from the next section on.
class ResultPassiveSkillWindow : public WindowOf<UIResultPassiveSkillFrame> {
public:
    explicit ResultPassiveSkillWindow(int nextSection)
        : WindowOf(DIALOG), _nextSection(nextSection) {}

private:
    void InitView() override;
    void InitControl() override;
    void RenderSkillGridItem(int index, UIPassiveSkillGrid& card);
    void RevealIcons();
    void OnContinueClick();

    int _nextSection;
    // Plain pointers to skill rows, which the window never deletes; an entry's index is also that
    // of its card in lstNewSkill.
    List<const SkillData*> _lstUnlockSkill;
};

}  // namespace tarnwick
