#pragma once

#include "widgets/Container.h"

namespace tarnwick {

// What a window needs before it can build its content.
class WindowSource {
public:
    virtual ~WindowSource() = default;
    virtual void Load(Action onLoaded) = 0;

    bool loaded = false;
};

// A container on the root that builds its content when it is first shown, and takes its size.
// Showing and hiding are over when the call returns, unless an override animates them.
class Window : public Container {
public:
    void Show();
    void Hide();
    void HideImmediately() { RemoveFromParent(); }
    bool isShowing() const { return static_cast<bool>(parent()); }
    bool isTop() const;

    // A modal window has a dimmed layer under it that takes every touch.
    bool modal() const { return _modal; }
    void SetModal(bool modal);
    // A modal window above it, and its dimmed layer, lie over it.
    bool covered() const { return _covered; }

    Ref<Container> content() const { return _content; }
    template <class T>
    Ref<T> contentAs() const {
        return _content->Expect<T>();
    }
    void SetContent(const Ref<Container>& content);
    // The content's child "frame"; empty if it has none.
    Ref<Container> frame() const;

    // The content fills the screen with it.
    void MakeFullScreen() override;
    void AddSource(std::unique_ptr<WindowSource> source) { _sources.Add(std::move(source)); }

protected:
    // Once, on the first show, when the sources have loaded: the place to call SetContent.
    virtual void OnInit() {}
    // An override calls OnShown, or HideImmediately, when its animation is over.
    virtual void DoShowAnimation() { OnShown(); }
    virtual void DoHideAnimation() { HideImmediately(); }
    virtual void OnShown() {}
    // It has left the root.
    virtual void OnHide() {}
    // Every frame while it is on stage.
    virtual void OnUpdate() {}
    // Another window has come over it, or has left it uncovered.
    virtual void OnCoveredChanged() {}

    void OnStageChanged() override;

private:
    friend class UiRoot;

    void InitAndShow();
    void SetCovered(bool covered);

    Ref<Container> _content;
    List<std::unique_ptr<WindowSource>> _sources;
    // How many sources have been asked to load.
    int _sourcesAsked = 0;
    bool _modal = false;
    bool _covered = false;
    bool _fullScreen = false;
    bool _initialised = false;
};

}  // namespace tarnwick
