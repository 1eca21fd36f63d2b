/*
 * Points the tutorial's hand at the next thing to press in the hero window. RefreshGuide starts
 * each pass by hiding the hands on the page, then picks a step by the current guide, and that step
 * points at a button or at a hero in a list. It runs again after clicks, unlocks and guide
 * changes, so the hand moves on as the state does.
 */
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroTool.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"

namespace tarnwick {
namespace {

// These wrappers give both checks the one signature that GuideToGrow takes.
bool CanUpgrade(const HeroInfo& hero) { return HeroModel::inst()->CanUpgradeHero(hero); }
bool CanAwake(const HeroInfo& hero) { return HeroTool::CanAwake(hero, true); }

}  // namespace

void HeroSelectWindow::RefreshGuide() {
    UIHeroSelectScrollableFrame& frame = page();
    frame.frmGuide->Hide();
    frame.frmHeroList->frmGuide->Hide();
    // The exchange returns false just once, so only the first pass scrolls; later ones leave the
    // player's position alone.
    if (!std::exchange(_firstGuideClickHero, true)) ScrollToGuidedList();
    if (GuideTool::IsCurrGuide(GuideKey::UNLOCK_NEW_HERO)) {
        GuideToUnlock();
    } else if (GuideTool::IsCurrGuide(GuideKey::HERO_CHANGE)) {
        GuideToChange();
    } else if (GuideTool::IsCurrGuide(GuideKey::HERO_UPGRADE)) {
        GuideToGrow(CanUpgrade);
    } else if (GuideTool::IsCurrGuide(GuideKey::HERO_AWAKE)) {
        GuideToGrow(CanAwake);
    } else {
        // With none of the four guides current, the hand leads to the close button if a guide was
        // active on opening. The return keeps the hide below from removing it again.
        if (_showCloseGuide)
            skin()->frmGuide->PointAt(skin()->btnClose, skin()->frmGuide->tFingerAndLight);
        return;
    }
    skin()->frmGuide->Hide();
}

void HeroSelectWindow::ScrollToGuidedList() {
    UIHeroListFrame& lists = *page().frmHeroList;
    const Ref<ScrollPane> pane = skin()->frmScrollable->scrollPane();
    if (!pane) return;
    if (GuideTool::IsCurrGuide(GuideKey::UNLOCK_NEW_HERO)) {
        pane->ScrollToView(lists.lstLockedHero, false, ScrollAlign::FIRST);
    } else if (GuideTool::IsCurrGuide(GuideKey::HERO_CHANGE)) {
        pane->ScrollToView(lists.lstUnlockedHero, false, ScrollAlign::FIRST);
    }
}

void HeroSelectWindow::GuideToUnlock() {
    const std::string heroId = HeroDefine::UNLOCK_NEW_HERO_GUIDE_HERO_ID;
    // The guide has two steps: first the hero in the locked list, then, once it is viewed, the
    // unlock button.
    if (_selectedHeroId == heroId) return PointAtButton(page().btnDebrisUnlockHero);
    PointAtHero(page().frmHeroList->lstLockedHero, heroId);
}

void HeroSelectWindow::GuideToChange() {
    const std::string& inUse = HeroModel::inst()->selctedHeroId();
    if (viewedInfo().unlocked && _selectedHeroId != inUse) return PointAtButton(page().btnSelect);
    // With a single owned hero there is nothing to change to.
    if (_lstUnlockedHeroInfo.Count() < 2) return;
    // Takes the first owned hero that isn't in use: index 1 if the one in use leads the list, else
    // index 0.
    const int index = _lstUnlockedHeroInfo[0]->heroId == inUse ? 1 : 0;
    PointAtHero(page().frmHeroList->lstUnlockedHero, _lstUnlockedHeroInfo[index]->heroId);
}

// Points at the button while the viewed hero can grow, else at a hero that can.
void HeroSelectWindow::GuideToGrow(bool (*canGrow)(const HeroInfo&)) {
    if (canGrow(viewedInfo())) return PointAtButton(page().btnUpgrade);
    const HeroModel& heroes = *HeroModel::inst();
    std::string target = heroes.selctedHeroId();
    // The hero in use is preferred, then the first owned one that can grow. If none can, the hand
    // still points at the hero in use.
    if (!canGrow(*heroes.dicHeroInfo.At(target))) {
        const Shared<HeroInfo> grown = _lstUnlockedHeroInfo.FindOrEmpty(
            [canGrow](const Shared<HeroInfo>& hero) { return hero->unlocked && canGrow(*hero); });
        if (grown) target = grown->heroId;
    }
    PointAtHero(page().frmHeroList->lstUnlockedHero, target);
}

void HeroSelectWindow::PointAtButton(const Ref<Widget>& button) {
    UIGuideFrame& hand = *page().frmGuide;
    // A button that isn't shown gets no hand, and the one hidden by RefreshGuide stays hidden.
    if (!button->shown()) return;
    hand.PointAt(button, hand.tFingerAndLight);
}

void HeroSelectWindow::PointAtHero(const Ref<ListView>& list, const std::string& heroId) {
    for (int index = 0; index < list->itemCount(); ++index) {
        const auto item = list->ItemAt<UIHeroListItem>(index);
        // If no item matches, the loop ends without pointing at anything.
        if (!item || item->frmHeroHead->heroId() != heroId) continue;
        UIGuideFrame& hand = *page().frmHeroList->frmGuide;
        return hand.PointAt(item, hand.tFingerAndLight);
    }
}

}  // namespace tarnwick
