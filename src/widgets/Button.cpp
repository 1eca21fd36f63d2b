/*
 * Keeps a button's pressed and selected states in two controllers and changes them on touches and
 * clicks. OnTouch shows the press, and on a click plays the sound and calls SwitchOnClick. That
 * turns the linked controller if there is one, and otherwise the button's own selection as its
 * mode asks. With a link, the selection comes back through the rule that LinkToPage adds.
 * FireClick takes the same path without the sound.
 */
#include "widgets/Button.h"

#include "engine/core/Text.h"
#include "widgets/UiSettings.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

constexpr float SUNKEN_ZOOM = 0.94f;
// So that a wide button sinks no further than a small one.
constexpr float MOST_SINKING = 28;

List<Controller::Page> OffAndOn() { return {{0, "false"}, {1, "true"}}; }

}  // namespace

// Both members are references into the container's list, which owns controllers by pointer, so
// they hold when more controllers are added.
Button::Button()
    : _selected(AddController("selected", OffAndOn())),
      _pressed(AddController("pressed", OffAndOn())) {}

bool Button::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("mode")) {
        _mode = attribute.AsOneOf<Mode>(
            {{"common", Mode::COMMON}, {"check", Mode::CHECK}, {"radio", Mode::RADIO}});
    } else if (attribute.Is("page")) {
        LinkToPage(attribute);
    } else if (attribute.Is("sound")) {
        sound = attribute.value == "none" ? "" : attribute.value;
    } else if (attribute.Is("sink")) {
        _sinks = attribute.AsFlag();
    } else {
        return Label::SetAttribute(attribute);
    }
    return true;
}

void Button::LinkToPage(const Attribute& attribute) {
    const List<std::string> halves = Text::Split(attribute.value, ':');
    if (halves.Count() != 2) attribute.Reject("is not of the form controller:page");
    _pageController = Must(attribute.component).GetController(halves[0]);
    _page = _pageController->IndexOf(halves[1]);
    // AddRule runs the rule at once, so _page must be set by now; the button then starts out
    // selected if its page is showing.
    _pageController->AddRule({this, [this](int page) { SetSelected(page == _page); }});
}

void Button::FireClick() {
    UiEvent event{.sender = this, .target = this, .position = RectOnStage().centre()};
    // The switch comes first, so that listeners to onClick find the new selection.
    SwitchOnClick();
    onClick.Send(event);
}

void Button::OnTouch(TouchPhase phase, UiEvent& event) {
    Label::OnTouch(phase, event);
    switch (phase) {
        case TouchPhase::BEGIN: SetPressed(true); break;
        case TouchPhase::MOVE:
            // The press is let go while the touch is outside the button or has become a drag, and
            // returns if the touch comes back.
            SetPressed(!event.draggedBy && localRect().Contains(StageToLocal(event.position)));
            break;
        case TouchPhase::END: SetPressed(false); break;
        case TouchPhase::CLICK:
            PlayClickSound();
            SwitchOnClick();
            break;
        case TouchPhase::RIGHT_CLICK: break;
    }
}

void Button::OnStageChanged() {
    SetPressed(false);
    Label::OnStageChanged();
}

void Button::SetPressed(bool pressed) {
    if (_pressed.selectedIndex() == pressed) return;
    _pressed.SetSelectedIndex(pressed);
    // At a width of 200 the second term is 0.86, so 0.94 holds; at 700 it is 0.96 and wins. The
    // floor of 1 keeps a width of zero from dividing.
    const float sunken = std::max(SUNKEN_ZOOM, 1 - MOST_SINKING / std::max(width(), 1.f));
    if (_sinks) overlay.zoom = Vec2(pressed ? sunken : 1);
}

void Button::PlayClickSound() const {
    const UiSettings& settings = *UiSettings::inst();
    const std::string path = sound.value_or(settings.buttonSound);
    if (settings.buttonSoundEnabled && !path.empty()) settings.playSound(path);
}

void Button::SwitchOnClick() {
    const bool wasSelected = selected();
    if (_pageController) {
        // A check button turns a controller of two pages back to its other one.
        const auto& pages = _pageController->pages();
        // Positions are used here because page numbers need not be 0 and 1: the other of two
        // positions is 1 minus this one.
        const bool turnsOff = _mode == Mode::CHECK && wasSelected && pages.Count() == 2;
        _pageController->SetSelectedIndex(
            turnsOff ? pages[1 - _pageController->PositionOf(_page)].index : _page);
    } else if (_mode == Mode::CHECK) {
        SetSelected(!wasSelected);
    } else if (_mode == Mode::RADIO) {
        // The conditional yields a copy of the list, so a listener that changes the parent's
        // children does not upset the loop.
        for (const Ref<Widget>& sibling : parent() ? parent()->children() : List<Ref<Widget>>()) {
            const Ref<Button> button = sibling.As<Button>();
            if (button && button->_mode == Mode::RADIO) button->SetSelected(button == this);
        }
        // This serves a radio button without a parent, which the loop does not reach.
        SetSelected(true);
    }
    if (selected() != wasSelected) onChanged.Send();
}

}  // namespace tarnwick
