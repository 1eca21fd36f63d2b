/*
 * Runs two popups that can follow one another: the first takes a star rating, the second offers a
 * support mail. A click on a star stores its zero-based index, and GetStarValue turns that into
 * the rating that picks the next step, passes to the contact window and goes into the close
 * reports. Both windows report their showing in InitView and their closing in Dispose.
 */
#include "game/home/screens/EvaluateWindow.h"

#include "engine/system/Settings.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AppTool.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/online/EmailTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr const char* SUPPORT_EMAIL = "support@tarnwick.example";

}  // namespace

void EvaluateWindow::InitView() {
    selectStar = -1;
    skin()->tFinger->Play();
    AnalysticsUtil::CollectUIShowEvent("EVALUATE");
}

void EvaluateWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &EvaluateWindow::OnCloseBtnClick);
    for (int i = 0; i < skin()->frmStar.Count(); ++i) {
        skin()->frmStar[i]->onClick.Add(this, [this, i] { OnStarFrameClick(i); });
    }
    skin()->btnEvaluate->onClick.Add(this, &EvaluateWindow::OnEvaluateBtnClick);
}

void EvaluateWindow::OnStarFrameClick(int index) {
    selectStar = index;
    skin()->tFinger->Stop();
    skin()->imgFinger->SetVisible(false);
    // A click on index 2 shows stars 0 to 2 and blanks the rest, so a lower choice also takes back
    // a higher one.
    for (int i = 0; i < skin()->frmStar.Count(); ++i) {
        skin()->frmStar[i]->SetAlpha(i <= selectStar ? 1 : 0);
    }
    if (!skin()->btnEvaluate->visible()) skin()->tShowEvaluateBtn->Play();
}

void EvaluateWindow::OnEvaluateBtnClick() {
    const int star = GetStarValue();
    // Index 4 is a rating of 5 and leads to the store; index 3 is a 4 and goes along to the
    // contact window.
    if (star == MAX_STAR) {
        AppTool::OpenScorePage();
    } else {
        WindowManager::Open<ContactUsWindow>(star);
    }
    Close();
}

void EvaluateWindow::Dispose() {
    // Reports -1 when the window goes away without a chosen star.
    AnalysticsUtil::CollectUICloseEvaluateEvent(GetStarValue());
    WindowOf::Dispose();
}

void ContactUsWindow::InitView() { AnalysticsUtil::CollectUIShowContactUsEvent(starValue); }

void ContactUsWindow::InitControl() {
    skin()->btnContactUs->onClick.Add(this, &ContactUsWindow::OnContaceUsBtnClick);
}

void ContactUsWindow::OnContaceUsBtnClick() {
    const std::string address = Settings::GetText("SUPPORT_EMAIL", SUPPORT_EMAIL);
    // An empty setting gives the player a tip instead of a mail without a recipient.
    if (address.empty()) {
        GameTool::ShowGameTip(GameText::_("The support address is not set up."));
    } else {
        EmailTool::SendEmailCross(address, EmailTool::EmailSubject(),
                                  EmailTool::EmailBody(GameText::EMAIL_BODY()));
    }
    Close();
}

void ContactUsWindow::Dispose() {
    AnalysticsUtil::CollectUICloseContactUsEvent(starValue);
    WindowOf::Dispose();
}

}  // namespace tarnwick
