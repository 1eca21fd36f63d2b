/*
 * Takes a window from joining the root to leaving it. Show only adds it as a child; the rest
 * follows from OnStageChanged, which starts the updates and calls InitAndShow. That loads the
 * sources one after another, runs OnInit once and starts the show animation. Hide goes through
 * DoHideAnimation, and leaving the stage stops the updates and calls OnHide.
 */
#include "widgets/Window.h"

#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {

void Window::Show() { UiRoot::inst()->AddChild(this); }

void Window::Hide() {
    if (isShowing()) DoHideAnimation();
}

bool Window::isTop() const { return UiRoot::inst()->GetTopWindow() == this; }

void Window::SetModal(bool modal) {
    _modal = modal;
    if (isShowing()) UiRoot::inst()->PlaceModalLayer();
}

void Window::SetCovered(bool covered) {
    if (std::exchange(_covered, covered) != covered) OnCoveredChanged();
}

void Window::SetContent(const Ref<Container>& content) {
    if (_content) _content->Dispose();
    _content = content;
    if (!content->opaque()) content->SetOpaque(true);
    // Pinned, the content can slide without changing the window's size.
    _fullScreen ? content->MakeFullScreen() : content->Center();
    AddChild(content);
    // Content sized as a share has no length of its own to give the window, so the window takes a
    // share too.
    if (content->placement().IsRelative(AXIS_X)) SetLength(AXIS_X, Length{.share = 1});
    if (content->placement().IsRelative(AXIS_Y)) SetLength(AXIS_Y, Length{.share = 1});
}

Ref<Container> Window::frame() const {
    return _content ? _content->FindChild("frame").As<Container>() : nullptr;
}

void Window::MakeFullScreen() {
    _fullScreen = true;
    Container::MakeFullScreen();
    if (_content) _content->MakeFullScreen();
}

void Window::OnStageChanged() {
    Container::OnStageChanged();
    if (onStage()) {
        Stage::inst()->onUpdate.AddOnce(this, &Window::OnUpdate);
        InitAndShow();
    } else {
        Stage::inst()->onUpdate.Remove(this, &Window::OnUpdate);
        SetCovered(false);
        OnHide();
    }
}

// Comes back here after each source that had to load.
void Window::InitAndShow() {
    if (!onStage()) return;
    while (_sourcesAsked < _sources.Count()) {
        // The count moves on before Load, so the callback resumes with the next source.
        WindowSource& source = *_sources[_sourcesAsked++];
        if (!source.loaded) return source.Load({this, &Window::InitAndShow});
    }
    if (!std::exchange(_initialised, true)) OnInit();
    // OnInit may itself have hidden or disposed of the window.
    if (IsAlive() && onStage()) DoShowAnimation();
}

}  // namespace tarnwick
