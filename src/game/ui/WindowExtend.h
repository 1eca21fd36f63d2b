#pragma once

#include "engine/tween/Ease.h"
#include "game/ui/WindowInfo.h"
#include "widgets/Window.h"

namespace tarnwick {

enum class FitScreen { None, Center, FullScreen };
enum class FadeInType { None, ScaleIn, UpIn, DownIn, LeftIn, RightIn };
enum class FadeOutType { None, ScaleOut, UpOut, DownOut, LeftOut, RightOut, AlphaOut };

// How a window lies on the screen.
struct WindowStyle {
    FitScreen fitType = FitScreen::Center;
    bool modal = false;
    bool closeWhenClickBlank = false;
};

// The base of every window; derive from WindowOf<Skin>, and open with WindowManager::Open. It
// builds and lays out its skin, wires the "btnClose" inside the skin's child "frame", and disposes
// itself when it has closed, which ends its listeners, timers, tweens and routines. Under another
// window its close buttons fade away, so that only the top one's can be taken for the way out.
class WindowExtend : public Window {
public:
    // The usual styles: centred or full screen over a dimmed layer. A tap outside closes a POPUP.
    static constexpr WindowStyle DIALOG{.modal = true};
    static constexpr WindowStyle POPUP{.modal = true, .closeWhenClickBlank = true};
    static constexpr WindowStyle FULL_SCREEN{.fitType = FitScreen::FullScreen, .modal = true};

    // The window is disposed when this returns, but stays readable to the end of the frame. A
    // second call does nothing. The manager's closes, of a window, of a class or of every window,
    // do not come through here.
    virtual void Close();
    // Shows a window again that was closed hide-only.
    virtual void ReShow() { Show(); }
    bool isTopWindow() const { return isTop(); }

    FitScreen fitType;
    bool closeWhenClickBlank;
    bool closeWhenEscape = false;
    // Of a centred window whose content grows or shrinks while the player uses it: it keeps the
    // top edge it opened with instead of being centred again.
    bool keepsTopWhenResized = false;
    FadeInType fadeInType = FadeInType::None;
    Ease fadeInEase = Ease::OUT_BACK;
    FadeOutType fadeOutType = FadeOutType::None;
    Ease fadeOutEase = Ease::IN_BACK;

    // The manager sets these two.
    WindowInfo windowInfo;
    bool onlyHideWhenClose = false;

    // Its set-up is over, and it starts to show.
    Signal<> onOpened;
    // It has left the stage, however it was closed. Its class cannot be opened again from here.
    Signal<> onClosed;

protected:
    explicit WindowExtend(WindowStyle style = {});

    // The set-up, in this order, once the skin is built: listen to models; fill the skin; wire it.
    virtual void InitModel() {}
    virtual void InitView() {}
    virtual void InitControl() {}
    virtual void OnCloseBtnClick() { Close(); }

    virtual Ref<Container> CreateSkin() = 0;
    void OnInit() override;
    void OnUpdate() override;
    void OnHide() override;
    void DoShowAnimation() override;
    void DoHideAnimation() override;
    void OnCoveredChanged() override;

private:
    void InitLayout();
    void KeepTopWhereItOpened();
    void InitWindowBaseFrame();
    void FadeInComplete();
    void FadeOutComplete();

    // Of a centred window, in its parent.
    float _openedTop = 0;
};

// A window whose content is the component of the class `Skin`.
template <class Skin>
class WindowOf : public WindowExtend {
public:
    using SkinType = Skin;

    // From InitModel on; not in the constructor.
    Skin* skin() const { return &*_skin; }

protected:
    explicit WindowOf(WindowStyle style = {}) : WindowExtend(style) {}

private:
    Ref<Container> CreateSkin() final { return _skin = Skin::CreateInstance(); }

    Ref<Skin> _skin;
};

}  // namespace tarnwick
