#pragma once

#include "widgets/Container.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The badge of the season pass's level.
class UIMatchTokenLevelCom : public Container {
public:
    UI_COMPONENT(UIMatchTokenLevelCom, "Common/MatchTokenLevelCom");

    Child<TextField> lblLevel{this, "lblLevel"};
};

}  // namespace tarnwick
