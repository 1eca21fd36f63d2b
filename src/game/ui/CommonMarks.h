#pragma once

#include "widgets/Container.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The arrow on whatever can be upgraded now.
class UICanUpgradeEffect : public Container {
public:
    UI_COMPONENT(UICanUpgradeEffect, "Common/CanUpgradeEffect");

    Child<Transition> tCanUpgrade{this, "tCanUpgrade"};
};

// A spinner, which turns by itself.
class UIConnectingFrame : public Container {
public:
    UI_COMPONENT(UIConnectingFrame, "Common/ConnectingFrame");

    Child<Transition> tConnecting{this, "tConnecting"};
};

// A red badge with a number.
class UICountTipFrame : public Container {
public:
    UI_COMPONENT(UICountTipFrame, "Common/CountTipFrame");

    Child<TextField> txtCount{this, "txtCount"};
};

// An amount of a currency; its page is a CurrencyType.
class UICurrencyGrid : public Container {
public:
    UI_COMPONENT(UICurrencyGrid, "Common/CurrencyGrid");

    Child<Controller> ctrlCurrencyType{this, "ctrlCurrencyType"};
    Child<TextField> txtCurencyCount{this, "txtCurencyCount"};
};

}  // namespace tarnwick
