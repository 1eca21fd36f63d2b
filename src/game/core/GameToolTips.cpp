/*
 * Shows tips, effects and small windows over the current screen. The text toast is one shared
 * frame, made on first use and replayed for later tips, whereas the tool and item list tips are
 * frames passed in by the caller, filled here and placed by a common helper. Currency effects and
 * the question window go through WindowManager, and a particle effect gets a holder of its own.
 */
#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/draw/Template.h"
#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/ui/AskWindow.h"
#include "game/ui/BuyLoading.h"
#include "game/ui/FlyCurrencyWindows.h"
#include "game/ui/ParticleSystemTool.h"
#include "game/ui/UIGameTipFrame.h"
#include "game/ui/UIItemListTipFrame.h"
#include "game/ui/UIToolTipFrame.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"
#include "widgets/Graph.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"
#include "widgets/UiTweens.h"

// Tips and effects.
namespace tarnwick {
namespace {

constexpr int TOAST_SORTING_ORDER = 1000;
constexpr float EFFECT_SCALE = 100;
constexpr float EFFECT_DEPTH = 1000;
// A pop-up that flies away arrives before it has quite vanished.
constexpr float SCALE_OVERTIME = 0.05f;
// A tip stays as long as its transition, or as long as its text takes to read if that is longer:
// a moment to notice it, then letters at a reading pace.
constexpr float NOTICE_SECONDS = 0.8f;
constexpr float LETTERS_A_SECOND = 15;

// 30 letters take 0.8 + 30 / 15 = 2.8 seconds.
float ReadingSeconds(std::string_view text) {
    return NOTICE_SECONDS + Text::Length(text) / LETTERS_A_SECOND;
}

struct Toast : Global<Toast> {
    Ref<UIGameTipFrame> frame;
};

// Near a side the tip leans inwards, and its arrow moves to stay over the point. It hangs above
// the point, its bottom edge on it, whatever lies there.
template <class Tip>
void HangAbove(Tip& tip, Vec2 point) {
    constexpr float LEAN = 0.3f;
    const float third = tip.parent()->width() / 3;
    // On a parent 900 wide, a point at x 100 lies in the left third and gives pivot 0.2, so a
    // fifth of the tip lies left of the point and the rest right of it. At x 800 the pivot is 0.8,
    // and in the middle third 0.5.
    const float pivotX = 0.5f + (point.x < third ? -LEAN : point.x > 2 * third ? LEAN : 0);
    tip.SetVisible(true);
    tip.SetPivot({pivotX, 1}, true);
    // The same fraction of the width keeps the arrow over the point: at pivot 0.2, a tip 300 wide
    // has it at x 60.
    tip.imgBottom->SetX(tip.width() * pivotX);
    tip.SetPosition(point);
    tip.tShow->Play();
}

}  // namespace

void GameTool::ShowGameTip(const std::string& gameTip, GameTipBgStyle bgStyle) {
    Ref<UIGameTipFrame>& toast = Toast::inst()->frame;
    if (!toast) {
        toast = UIGameTipFrame::CreateInstance();
        toast->SetSortingOrder(TOAST_SORTING_ORDER);
        // In the middle of the screen, whatever lies under it, and kept there.
        toast->Center();
        UiRoot::inst()->AddChild(toast);
    }
    toast->ctrlBgStyle->SetSelectedIndex(static_cast<int>(bgStyle));
    toast->txtTip->SetText(gameTip);
    const float shown = toast->tShow->duration();
    // A scale below 1 slows the transition: one of 1.4 seconds with 30 letters plays at 1.4 / 2.8
    // = 0.5 and lasts 2.8. The cap of 1 keeps a short text from speeding it up.
    toast->tShow->SetTimeScale(std::min(1.f, shown / ReadingSeconds(toast->txtTip->text())));
    toast->tShow->Play();
}

bool GameTool::IsGameTipShowing() {
    const Ref<UIGameTipFrame>& toast = Toast::inst()->frame;
    // Before the first tip there is no frame, and the answer is false.
    return toast && toast->tShow->playing();
}

void GameTool::DestroyGameTip() {
    if (const auto toast = Toast::inst()->frame) toast->Dispose();
}

void GameTool::ShowAdNotAvaiableTip() {
    ShowGameTip(Device::Current().IsNetworkReachable() ? GameText::AD_NOT_READY()
                                                       : GameText::NET_NOT_CONNECTED());
}

void GameTool::ShowToolTip(const Ref<UIToolTipFrame>& frmToolTip, Vec2 tipPos,
                           const std::string& title, const std::string& content) {
    frmToolTip->txtTitle->SetText(title);
    frmToolTip->txtContent->SetText(content);
    HangAbove(*frmToolTip, tipPos);
}

void GameTool::ShowItemListTip(const Ref<UIItemListTipFrame>& frmItemListTip, Vec2 tipPos,
                               const std::string& title,
                               const List<PreviewDropInfo>& lstPreviewDropInfo) {
    frmItemListTip->RefreshItemList(title, lstPreviewDropInfo);
    HangAbove(*frmItemListTip, tipPos);
}

void GameTool::ShowAskWindow(const std::string& content, Action confirmCallback) {
    WindowManager::Open<AskWindow>(content, std::move(confirmCallback));
}

void GameTool::ShowConnectingWindow() {
    Stage::inst()->topLayer()->AddChild(BuyLoading::CreateInstance());
}

// No handle to the loading frame is kept here, so hiding it works by a broadcast.
void GameTool::HideConnectingWindow() { EventCenter::Broadcast(SelfEventType::BUYLOADING); }

void GameTool::ShowFlyCoinEffect(int coinNum) { WindowManager::Open<FlyCoinWindow>(coinNum); }

void GameTool::ShowFlyDiamondEffect(int diamondNum) {
    WindowManager::Open<FlyDiamondWindow>(diamondNum);
}

void GameTool::ShowFlyPowerEffect(int powerNum) { WindowManager::Open<FlyPowerWindow>(powerNum); }

void GameTool::ShowFlyDailyQuestPointEffect(int dailyQuestPoint) {
    WindowManager::Open<FlyDailyQuestPointWindow>(dailyQuestPoint);
}

void GameTool::ShowEffect(const Ref<Container>& effectParent, const Template* effectPrefab,
                          Vec2 effectPos, bool autoDispose) {
    const Ref<SceneObject> effect = Must(effectPrefab).Instantiate();
    const Ref<Graph> holder = Widget::Make<Graph>();
    // With no size, the holder is just a point in the parent at which the effect hangs.
    holder->SetSize(0, 0);
    // Pinned, it takes no place in a row or a column.
    holder->Center();
    effectParent->AddChild(holder);
    holder->SetPosition(effectPos);
    holder->SetObject(effect);
    effect->SetLocalPosition({0, 0, EFFECT_DEPTH});
    effect->SetLocalEulerAngles(Vec3(0));
    effect->SetLocalScale(EFFECT_SCALE);
    if (!autoDispose) return;
    const float seconds = ParticleSystemTool::GetParticleSystemTime(*effect);
    TimeManager::Add(seconds, {holder, &Graph::Dispose}, 1);
}

void GameTool::MoveAndScaleUI(const Ref<Widget>& obj, float duration, Vec2 endXY, Vec2 endScale,
                              Action onComplete) {
    const Vec2 anchor = obj->pivotAsAnchor() ? obj->pivot() : Vec2(0);
    // The centre should land on endXY, but Move sets the anchor. For a widget of 100 by 60
    // anchored at its top left this is (50, 30), so an endXY of (400, 300) becomes a move to (350,
    // 270); anchored at its centre, it is zero.
    const Vec2 toCentre = (Vec2(0.5f) - anchor) * Vec2(obj->actualWidth(), obj->actualHeight());
    UiTweens::Move(obj, endXY - toCentre, duration);
    // The scale outlasts the move by 0.05 seconds, so the callback hangs on it and runs when both
    // are over.
    UiTweens::Scale(obj, endScale, duration + SCALE_OVERTIME).OnComplete(onComplete);
}

}  // namespace tarnwick
