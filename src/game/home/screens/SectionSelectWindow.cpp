/*
 * Lays the islands out in a row, with the one nearest the middle at full size, and lets scrolling
 * decide which is chosen. Each scroll event stores the index at the centre in _currSelectIndex and
 * redraws sizes, title and lock state from it; letting go scrolls that item to the centre. The
 * list holds one item more than there are sections, and the extra last index is the portal, which
 * has to be told apart before any lookup by index. The choice reaches SectionChoice only through
 * the enter button.
 */
#include "game/home/screens/SectionSelectWindow.h"

#include "engine/draw/Template.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/PlatformTool.h"
#include "game/data/GameText.h"
#include "game/data/MainDefine.h"
#include "game/home/SectionChoice.h"
#include "game/home/screens/Island.h"
#include "game/ui/UiEffect.h"
#include "widgets/ScrollPane.h"

namespace tarnwick {
namespace {

constexpr const char* ISLAND_IMG_PATH = "ui://Main/Island{0}";
constexpr const char* PARTAL_PATH = "Perfabs/PortalEffect";
constexpr float PORTAL_SCALE = 200;
// It lies on the ground, which would be seen edge on.
constexpr Vec3 PORTAL_TILT{-70, 0, 0};
// Of an island that is a whole place or more from the middle.
constexpr float FAR_SCALE = 0.56f;

}  // namespace

void SectionSelectWindow::InitView() {
    skin()->imgBangs->SetHeight(PlatformTool::hasBangs ? NOTCH_ROOM : 0);
    ShowScenery(skin()->mainEffectHolder, MainDefine::MAIN_EFFECT1_PATH);
    skin()->lstSection->SetItemRenderer(this, &SectionSelectWindow::RenderSectionListItem);
    // With 5 sections there are 6 items: 0 to 4 are islands and 5 is the portal.
    skin()->lstSection->SetItemCount(SectionChoice::Sections().Count() + 1);
    skin()->ctrlIsHeroMode->SetSelectedIndex(GameManager::inst()->IsHeroMode());
    _currSelectIndex = SectionChoice::Index();
    // RefreshView measures each item against the scroll position, so the list is moved first, and
    // without an animation.
    ScrollToCurrIndex(false);
    RefreshView();
}

void SectionSelectWindow::InitControl() {
    ListView& list = *skin()->lstSection;
    list.scrollPane()->onScroll.Add(this, &SectionSelectWindow::OnSectionListScroll);
    list.onTouchBegin.Add(this, &SectionSelectWindow::OnSectionListTouchBegin);
    list.onTouchEnd.Add(this, &SectionSelectWindow::OnSectionListTouchEnd);
    skin()->btnEnter->onClick.Add(this, &SectionSelectWindow::OnEnterBtnClick);
    skin()->btnClose->onClick.Add(this, &SectionSelectWindow::OnCloseBtnClick);
}

void SectionSelectWindow::RenderSectionListItem(int index, UISectionSelectRenderer& item) {
    // The portal has no row in Sections(), so this branch must return before the lookup below.
    if (index == SectionChoice::Sections().Count()) {
        item.ctrlLock->SetSelectedIndex(SectionLock::NEW_CHALLENGE);
        ShowInHolder(item.effectHolder, Template::Load(PARTAL_PATH), PORTAL_SCALE)
            ->SetLocalEulerAngles(PORTAL_TILT);
        return;
    }
    const SectionData& row = *SectionChoice::Sections()[index];
    const bool unlocked = GameManager::inst()->IsSectionUnlocked(row.section);
    ShowIsland(*item.imgIsland, ISLAND_IMG_PATH, index);
    item.ctrlLock->SetSelectedIndex(unlocked ? SectionLock::OPEN : SectionLock::LOCKED);
    item.txtMapCount->SetVar("count", GameManager::inst()->GetSectionMapCount(row.section));
    item.frmDesc->txtDesc->SetText(row.sectionDesc_t());
}

void SectionSelectWindow::ScrollToCurrIndex(bool showAni) {
    skin()->lstSection->ScrollToItem(_currSelectIndex, showAni, ScrollAlign::CENTER);
}

void SectionSelectWindow::RefreshView() {
    const ListView& list = *skin()->lstSection;
    const float middle = list.scrollPane()->posX() + list.scrollPane()->viewWidth() / 2;
    for (int index = 0; index < list.itemCount(); ++index) {
        UISectionSelectRenderer& item = *list.ItemAt<UISectionSelectRenderer>(index);
        const float distance = std::abs(middle - item.bounds().centre().x);
        // With items 400 wide and a gap of 100, an island 250 from the middle has a nearness of
        // 0.5, hence a scale of 0.56 + 0.44 * 0.5 = 0.78 and half-faded texts. From 500 on it
        // stays at 0.56 and its texts are invisible.
        const float nearness = Math::Clamp01(1 - distance / (item.width() + list.layout().gap.x));
        item.SetScale(Math::Lerp(FAR_SCALE, 1.f, nearness));
        item.txtMapCount->SetAlpha(nearness);
        item.frmDesc->SetAlpha(nearness);
    }
    skin()->ctrlLock->SetSelectedIndex(CurrLock());
    skin()->frmTitle->SetText(CurrLock() == SectionLock::NEW_CHALLENGE
                                  ? GameText::NEW_CHALLENGE()
                                  : SectionChoice::TitleOf(_currSelectIndex));
    // An index is also the number of the section before.
    skin()->txtUnlockDesc->SetVar("section", _currSelectIndex);
}

// The portal is tested first, as its index may also lie beyond the front one. With a front index
// of 2, sections 0 to 2 are open and 3 is locked.
SectionLock SectionSelectWindow::CurrLock() const {
    if (_currSelectIndex == SectionChoice::Sections().Count()) return SectionLock::NEW_CHALLENGE;
    return _currSelectIndex > SectionChoice::FrontIndex() ? SectionLock::LOCKED : SectionLock::OPEN;
}

void SectionSelectWindow::OnSectionListScroll() {
    _currSelectIndex = skin()->lstSection->ItemAtCenter();
    RefreshView();
}

void SectionSelectWindow::OnSectionListTouchBegin() {
    // The opposite transition is stopped first, here and on release, so that the two do not run
    // against each other.
    skin()->tScrollEnd->Stop();
    skin()->tScrollStart->Play();
}

void SectionSelectWindow::OnSectionListTouchEnd() {
    // Snaps to the item that the last scroll event recorded, so the row does not rest between two
    // islands.
    ScrollToCurrIndex(true);
    skin()->tScrollStart->Stop();
    skin()->tScrollEnd->Play();
}

void SectionSelectWindow::OnEnterBtnClick() {
    // Only an open section is taken. The last item is the challenge to come, which has no section:
    // its index would point one past the list that the home page reads its section from.
    if (CurrLock() == SectionLock::OPEN) SectionChoice::SetIndex(_currSelectIndex);
    // The window closes on a locked island or the portal too; the section chosen before then
    // stays.
    Close();
}

}  // namespace tarnwick
