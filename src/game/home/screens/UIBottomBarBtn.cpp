/*
 * Drives one tab through the pages of three controllers: active or not, which tab it is or that it
 * is locked, and which red dot it wears. The dot's page and its number are set separately, and
 * ShowCount joins the two.
 */
#include "game/home/screens/UIBottomBarBtn.h"

#include "game/ui/CommonMarks.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Shares of the stage, which one active tab and four others fill.
constexpr float ACTIVE_WIDTH = 340.f / 1080;
// 340 + 4 * 185 = 1080, so the five widths add up to the whole stage.
constexpr float INACTIVE_WIDTH = 185.f / 1080;

}  // namespace

void UIBottomBarBtn::ActiveBtn(bool bActive) {
    // Asked before the page changes, so that activating an active tab does not replay the
    // animation.
    if (bActive && ctrlState->selectedPage() != "selected") tlSelect->Play();
    ctrlState->SetSelectedPage(bActive ? "selected" : "normal");
    SetWidth(UiRoot::inst()->width() * (bActive ? ACTIVE_WIDTH : INACTIVE_WIDTH));
}

void UIBottomBarBtn::SetType(BottomBarBtn type) {
    // A type without a page leaves the current page as it is.
    if (ctrlType->HasPage(static_cast<int>(type))) ctrlType->SetSelectedIndex(type);
}

// The lock is a page of the same controller that SetType switches, so a tab shows either its type
// or the lock.
bool UIBottomBarBtn::IsLocked() const { return ctrlType->selectedPage() == "lock"; }

void UIBottomBarBtn::SetTipType(BottomBtnTip tip) {
    if (tip == BottomBtnTip::EMPTY) {
        tlShakingTip->Stop();
    } else if (!tlShakingTip->playing()) {
        tlShakingTip->Loop();
    }
    ctrlTipType->SetSelectedIndex(tip);
}

void UIBottomBarBtn::SetTipCount(int count) {
    // Only a count badge has a number to set; with another dot, or none, the count is dropped.
    if (const auto badge = imgTip->component().As<UICountTipFrame>()) {
        badge->txtCount->SetText(std::to_string(count));
    }
}

void UIBottomBarBtn::ShowCount(int count) {
    // The page goes first, because SetTipCount writes into whatever badge the loader holds at that
    // moment.
    SetTipType(count > 0 ? BottomBtnTip::COUNT_TIP : BottomBtnTip::EMPTY);
    SetTipCount(count);
}

}  // namespace tarnwick
