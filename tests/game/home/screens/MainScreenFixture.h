/*
 * Gives home screen tests typed access to the main container, its home page and its bottom bar.
 * Each accessor starts again from the UI root, so call it anew after a restart instead of keeping
 * the reference.
 */
#pragma once

#include "game/home/screens/UIMainContainer.h"
#include "support/game/HomeTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {

class MainScreenFixture : public HomeTest {
protected:
    static UIMainContainer& screen() {
        return UiRoot::inst()->GetChildAt(0)->Expect<UIMainContainer>();
    }
    static UIMainFrame& home() { return *screen().frmMain; }
    static UIMainBottomBarFrame& bar() { return *screen().frmBottomBar; }

    // Passes so many normal sections, and starts the game again.
    void PassSections(int count) {
        game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, count, 0, 0);
        Restart();
    }
    // A hidden pointer never matches, even with both centres under one unit apart.
    static bool PointsAt(const UIGuideFrame& pointer, const Widget& target) {
        return pointer.visible() &&
               Math::Length(pointer.RectOnStage().centre() - target.RectOnStage().centre()) < 1;
    }
};

}  // namespace tarnwick
