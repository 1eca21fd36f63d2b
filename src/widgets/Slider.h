#pragma once

#include "widgets/ProgressBar.h"

namespace tarnwick {

// A bar that the finger sets. Its child "grip" is kept centred on the end of the filled part.
class Slider : public ProgressBar {
public:
    Ref<Widget> grip() const { return GetChild("grip"); }

    bool SetAttribute(const Attribute& attribute) override;

    // The finger has changed the value. A lifted finger is onTouchEnd, on the grip or beside it.
    Signal<> onChanged;

protected:
    void Refresh() override;
    Vec2 Arrange(const Room& room) override;
    bool TakesTouch() const override { return true; }
    void OnTouch(TouchPhase phase, UiEvent& event) override;

private:
    void PlaceGrip();

    bool _wholeNumbers = false;
};

}  // namespace tarnwick
