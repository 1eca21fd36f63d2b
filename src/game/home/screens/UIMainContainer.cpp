#include "game/home/screens/UIMainContainer.h"

namespace tarnwick {
namespace {

// From left to right, which is not the order of the values.
constexpr std::array STRIP = {BottomBarBtn::SHOP, BottomBarBtn::CHAR, BottomBarBtn::HOME,
                              BottomBarBtn::ACTIVITY, BottomBarBtn::TALENT};
// Of the way that is left, in each frame.
constexpr float SLIDE_SHARE = 0.2f;
// A page with less than this on the screen is not drawn.
constexpr float LEAST_OVERLAP = 10;

}  // namespace

void UIMainContainer::TurnTo(BottomBarBtn tab) {
    const auto found = std::ranges::find(STRIP, tab);
    if (found != STRIP.end()) _wantedPage = static_cast<int>(found - STRIP.begin());
}

void UIMainContainer::SlidePages() {
    Container* const pages[] = {&*frmStore, &*frmEquip, &*frmMain, &*frmActivitySection,
                                &*frmTalent};
    int distance = -_wantedPage;
    for (Container* page : pages) {
        page->SetX(Math::Lerp(page->x(), static_cast<float>(distance++) * width(), SLIDE_SHARE));
        page->SetVisible(std::abs(page->x()) <= width() - LEAST_OVERLAP);
    }
}

}  // namespace tarnwick
