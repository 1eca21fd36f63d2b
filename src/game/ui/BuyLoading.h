#pragma once

#include "game/core/EventCenter.h"
#include "widgets/Container.h"

namespace tarnwick {

// The spinner of GameTool::ShowConnectingWindow. It takes every touch until BUYLOADING removes it.
class BuyLoading : public Container {
public:
    UI_COMPONENT(BuyLoading, "Common/BuyLoading");

private:
    void OnConstructed() override {
        EventCenter::AddListener(SelfEventType::BUYLOADING, this, &BuyLoading::Dispose);
    }
};

}  // namespace tarnwick
