#pragma once

#include "widgets/Label.h"

namespace tarnwick {

// A label that sinks under the finger and clicks. Its looks can follow its two controllers,
// "selected" and "pressed".
class Button : public Label {
public:
    // A click turns a check button over, and selects a radio button in place of its siblings.
    enum class Mode { COMMON, CHECK, RADIO };

    Button();

    Mode mode() const { return _mode; }
    bool selected() const { return _selected.selectedIndex() == 1; }
    void SetSelected(bool selected) { _selected.SetSelectedIndex(selected); }
    // Clicks it from code: its own listeners run, its parents' do not.
    void FireClick();

    bool SetAttribute(const Attribute& attribute) override;

    // A click has changed `selected`.
    Signal<> onChanged;
    // Unset, the usual click; empty, silence.
    std::optional<std::string> sound;

protected:
    bool TakesTouch() const override { return true; }
    void OnTouch(TouchPhase phase, UiEvent& event) override;
    void OnStageChanged() override;

private:
    void SetPressed(bool pressed);
    void LinkToPage(const Attribute& attribute);
    void PlayClickSound() const;
    void SwitchOnClick();

    Controller& _selected;
    Controller& _pressed;
    Mode _mode = Mode::COMMON;
    Ref<Controller> _pageController;
    int _page = 0;
    bool _sinks = true;
};

}  // namespace tarnwick
