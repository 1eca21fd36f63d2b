#include "game/modes/screens/SurpriseChestWindow.h"

#include <algorithm>

#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/modes/SurpriseChestPlayManager.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

constexpr float FOLLOW_INTERVAL = 0.01f;

}  // namespace

void SurpriseChestWindow::InitView() {
    // The battle goes on being played under it.
    skin()->SetOpaque(false);
    for (int index = 0; index < SurpriseChestPlayManager::CHEST_COUNT; ++index) {
        lstChestFrame.Add(skin()->frmChest[index]);
    }
    lstGuide1Frame = {skin()->frmGuide0_1, skin()->frmGuide1_1, skin()->frmGuide2_1};
    lstGuide2Frame = {skin()->frmGuide0_2, skin()->frmGuide1_2, skin()->frmGuide2_2};
    for (const auto& guide : lstGuide1Frame) guide->Hide();
    for (const auto& guide : lstGuide2Frame) guide->Hide();
    FollowChests();
    TimeManager::Add(FOLLOW_INTERVAL, {this, &SurpriseChestWindow::FollowChests}, true);
    if (showGuide) {
        lstGuideTimerId.Add(
            TimeManager::Add(GUIDE_DELAY, {this, &SurpriseChestWindow::StartGuide}, false));
    }
}

void SurpriseChestWindow::InitControl() {
    for (int index = 0; index < lstChestFrame.Count(); ++index) {
        lstChestFrame[index]->onClick.Add(this, [this, index] { OnChestClick(index); });
    }
    Message::AddListener(MsgType::CLOSE_SURPRISE_CHEST_WATCH_AD, this,
                         &SurpriseChestWindow::OnCloseSurpriseChestWatchAd);
}

// The hot spots keep to their chests as the camera moves.
void SurpriseChestWindow::FollowChests() {
    for (int index = 0; index < lstChestFrame.Count(); ++index) {
        const Vec2 onStage = Stage::FromWorld(SurpriseChestPlayManager::ChestPosition(index));
        const Ref<Container>& spot = lstChestFrame[index];
        spot->SetPosition(skin()->StageToLocal(onStage) - spot->size() / 2.f);
    }
    // A hint that stood still on the screen would lie over a chest once the hero walks on. It
    // goes over them where the screen has no room left under them. Once the hero walks back
    // below the entrance, the chests scroll up behind the top rows, and a hint right under them
    // would lie over the level bar; it stops under those rows, still clear of the chests.
    const Ref<Container>& hint = skin()->grpHint;
    const Ref<Container>& chest = lstChestFrame[0];
    const float topRows = skin()->StageToLocal({0, UIBattleFrame::TopRowsBottom()}).y;
    const float under = std::max(chest->y() + chest->height() + HINT_GAP, topRows);
    const bool fitsUnder = under + hint->height() <= skin()->height();
    hint->SetPosition({0, fitsUnder ? under : chest->y() - HINT_GAP - hint->height()});
    for (int index = 0; index < lstGuide1Frame.Count(); ++index) {
        lstGuide1Frame[index]->MoveCenterTo(lstChestFrame[index]);
        lstGuide2Frame[index]->MoveCenterTo(lstChestFrame[index]);
    }
}

// Both rows come up: the arrows bob for good, and each finger shows as it touches its chest.
void SurpriseChestWindow::StartGuide() {
    for (const auto& guide : lstGuide1Frame) {
        guide->SetVisible(true);
        guide->tArrow->Loop();
    }
    for (const auto& finger : lstGuide2Frame) finger->SetVisible(true);
    PointFingerAt(0);
    lstGuideTimerId.Add(TimeManager::Add(
        FINGER_INTERVAL, {this, [this] { PointFingerAt((_fingerAt + 1) % 3); }}, true));
}

void SurpriseChestWindow::PointFingerAt(int index) {
    _fingerAt = index;
    const Ref<UIGuideFrame> finger = lstGuide2Frame[index];
    finger->SetVisible(true);
    finger->tFingerAndLight->Play({this, [finger] { finger->SetVisible(false); }});
}

void SurpriseChestWindow::StopGuide() {
    for (const TimeManager::TimerId id : lstGuideTimerId) TimeManager::Remove(id);
    lstGuideTimerId.clear();
    for (const auto& guide : lstGuide1Frame) guide->Hide();
    for (const auto& guide : lstGuide2Frame) guide->Hide();
}

void SurpriseChestWindow::OnChestClick(int index) {
    lstChestFrame[index]->SetEnabled(false);
    skin()->SetTouchable(false);
    if (Prefs::GetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES) == 0) {
        Prefs::SetInt(PrefsKey::SURPRISE_CHEST_GUIDE_TIMES, 1);
        BattleModel& battle = *BattleModel::inst();
        if (battle.battleGuideStep() == BattleGuideStep::SURPRISE_CHEST &&
            battle.battleGuideState() != BattleGuideState::COMPLETE) {
            battle.SetBattleGuideState(BattleGuideState::COMPLETE);
        }
        StopGuide();
    }
    Message::Send(MsgType::SURPRISE_CHEST_SELECT, index);
}

void SurpriseChestWindow::OnCloseSurpriseChestWatchAd(bool accepted) {
    if (accepted) {
        skin()->SetTouchable(true);
    } else {
        Close();
    }
}

void SurpriseChestWatchAdWindow::InitView() { RefreshFreeState(); }

void SurpriseChestWatchAdWindow::InitControl() {
    skin()->btnWatchAd->onClick.Add(this, &SurpriseChestWatchAdWindow::OnWatchAdClick);
    skin()->btnClose->onClick.Add(this, &SurpriseChestWatchAdWindow::OnCloseBtnClick);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &SurpriseChestWatchAdWindow::RefreshFreeState);
}

void SurpriseChestWatchAdWindow::RefreshFreeState() {
    skin()->btnWatchAd->ctrlRemoveAd->SetSelectedIndex(_video.IsSkipped() ? 1 : 0);
}

void SurpriseChestWatchAdWindow::OnWatchAdClick() {
    if (_video.IsSkipped()) {
        _video.CountIfSkipped();
        return Accept();
    }
    _video.WatchOnTap({this, [this] { Accept(); }});
}

void SurpriseChestWatchAdWindow::Accept() {
    Message::Send(MsgType::CLOSE_SURPRISE_CHEST_WATCH_AD, true);
    Close();
}

void SurpriseChestWatchAdWindow::OnCloseBtnClick() {
    Message::Send(MsgType::CLOSE_SURPRISE_CHEST_WATCH_AD, false);
    Close();
}

}  // namespace tarnwick
