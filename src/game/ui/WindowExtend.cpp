#include "game/ui/WindowExtend.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "game/core/PlatformTool.h"
#include "game/ui/UITool.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

constexpr float FADE_IN_DURATION = 0.5f;
constexpr float FADE_OUT_DURATION = 0.3f;

// Where sliding content comes from or goes to, in screens. Both kinds of fade list the sides alike.
template <class Fade>
Vec2 SlideOffset(Fade type) {
    constexpr Vec2 SIDES[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return SIDES[static_cast<int>(type) - static_cast<int>(FadeInType::UpIn)] *
           UiRoot::inst()->size();
}

void StopTweens(const Window& window) {
    Tweens::Kill(window);
    Tweens::Kill(window.content());
}

}  // namespace

WindowExtend::WindowExtend(WindowStyle style)
    : fitType(style.fitType), closeWhenClickBlank(style.closeWhenClickBlank) {
    SetModal(style.modal);
}

void WindowExtend::Close() { WindowManager::Close(this); }

void WindowExtend::OnInit() {
    UITool::LoadUIPackage(windowInfo.packageName);
    SetContent(CreateSkin());
    InitLayout();
    InitWindowBaseFrame();
    if (covered()) OnCoveredChanged();
    InitModel();
    InitView();
    InitControl();
    if (fitType == FitScreen::Center) {
        _openedTop = y();
        onBoundsChanged.Add(this, &WindowExtend::KeepTopWhereItOpened);
    }
}

void WindowExtend::InitLayout() {
    switch (fitType) {
        case FitScreen::FullScreen: return MakeFullScreen();
        case FitScreen::Center: return Center();
        case FitScreen::None: return Log::Warning("@WindowExtend unhandle fitType None");
    }
}

// A centred window that asks for it keeps, when it grows or shrinks once it is open, the top edge
// that it opened with, and moves only as far as keeps it on the screen. Centred again at each
// change, it would jump as a collect empties its list or a claim brings the next quest: its buttons
// would leave the player's finger, and the window under it would show its title above it.
void WindowExtend::KeepTopWhereItOpened() {
    if (!keepsTopWhenResized || !parent()) return;
    const float room = parent()->height() - height();
    const float top = std::max(0.f, std::min(_openedTop, room));
    SetOffset({offset().x, top - room / 2});
}

void WindowExtend::InitWindowBaseFrame() {
    if (!frame()) return;
    if (const auto btnClose = frame()->FindChild("btnClose")) {
        btnClose->onClick.Add(this, &WindowExtend::OnCloseBtnClick);
    }
    if (fitType != FitScreen::FullScreen) return;
    if (const auto imgBangs = frame()->FindChild("imgBangs")) {
        imgBangs->SetHeight(PlatformTool::hasBangs ? PlatformTool::BANGS_HEIGHT : 0);
    }
}

void WindowExtend::OnCoveredChanged() {
    if (!content()) return;
    const float alpha = covered() ? 0.f : 1.f;
    for (const Ref<Container>& holder : {content(), frame()}) {
        if (!holder) continue;
        if (const auto btnClose = holder->FindChild("btnClose")) btnClose->SetAlpha(alpha);
    }
}

void WindowExtend::OnUpdate() {
    if (closeWhenEscape && isTop() && Input::inst()->WasPressed(Key::ESCAPE)) {
        WindowManager::Close(this, onlyHideWhenClose);
    }
}

void WindowExtend::DoShowAnimation() {
    onOpened.SendGuarded(windowInfo.windowType);
    if (!onStage()) return;
    // An earlier hide-only close may have left it faded out.
    if (fadeOutType != FadeOutType::None) {
        SetAlpha(1);
        content()->SetAlpha(1);
        content()->SetScale(1);
        content()->SetOffset({0, 0});
    }
    if (fadeInType == FadeInType::None) return OnShown();

    SetAlpha(0);
    content()->SetTouchable(false);
    UiTweens::Fade(this, 1, FADE_OUT_DURATION).SetEase(Ease::OUT_QUART).OnComplete([this] {
        FadeInComplete();
    });
    if (fadeInType == FadeInType::ScaleIn) {
        content()->SetScale(0);
        UiTweens::Scale(content(), {1, 1}, FADE_IN_DURATION).SetEase(fadeInEase);
    } else {
        const Vec2 home = content()->position();
        content()->SetPosition(home + SlideOffset(fadeInType));
        UiTweens::Move(content(), home, FADE_IN_DURATION).SetEase(fadeInEase);
    }
}

void WindowExtend::FadeInComplete() {
    content()->SetTouchable(true);
    OnShown();
}

void WindowExtend::DoHideAnimation() {
    if (fadeOutType == FadeOutType::None) return HideImmediately();

    StopTweens(*this);
    content()->SetTouchable(false);
    if (fadeOutType == FadeOutType::ScaleOut) {
        UiTweens::Scale(content(), {0, 0}, FADE_OUT_DURATION).SetEase(fadeOutEase);
    } else if (fadeOutType == FadeOutType::AlphaOut) {
        UiTweens::Fade(content(), 0, FADE_OUT_DURATION).SetEase(fadeOutEase);
    } else {
        const Vec2 away = content()->position() + SlideOffset(fadeOutType);
        UiTweens::Move(content(), away, FADE_OUT_DURATION).SetEase(fadeOutEase);
    }
    UiTweens::Fade(this, 0, FADE_OUT_DURATION).SetEase(Ease::IN_QUART).OnComplete([this] {
        FadeOutComplete();
    });
}

void WindowExtend::FadeOutComplete() {
    content()->SetTouchable(true);
    HideImmediately();
}

void WindowExtend::OnHide() {
    if (onlyHideWhenClose && windowInfo.multiOpen) {
        Log::Error("@WindowExtend multi open window must be dispose when close!");
        onlyHideWhenClose = false;
    }
    if (content() && fadeOutType != FadeOutType::None) StopTweens(*this);
    onClosed.SendGuarded(windowInfo.windowType);
    if (!onlyHideWhenClose) Dispose();
}

}  // namespace tarnwick
