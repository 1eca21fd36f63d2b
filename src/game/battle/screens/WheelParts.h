#pragma once

#include "game/ads/AnalysticsTypes.h"
#include "game/battle/screens/UIAwardGrid.h"
#include "game/items/ItemTypes.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Transition.h"

// What the two lucky wheels have in common.
namespace tarnwick {

// Starts a wheel; it flashes until it is pressed.
class UIWheelButtonStart : public Button {
public:
    UI_COMPONENT(UIWheelButtonStart, "Battle/WheelButtonStart");

    // 0 a spin of its own; 1 a spin paid with a video.
    Child<Controller> ctrlType{this, "ctrlType"};
    Child<Transition> tlFlash{this, "tlFlash"};
};

// Triples a prize for a video; on page 1 of `ctrlRemoveAd`, without one. A tap anywhere on it
// counts; its face is the button that sinks.
class UIAdTrippleBtn : public Container {
public:
    UI_COMPONENT(UIAdTrippleBtn, "Battle/AdTrippleBtn");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
    Child<Transition> tlFlash{this, "tlFlash"};
};

// Adds a wheel's prize to what the battle has collected, and tells the counters.
void PayWheelCurrency(CurrencyType currency, int amount, GAIN_MONEY_USAGE usage);

}  // namespace tarnwick
