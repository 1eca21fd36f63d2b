#pragma once

#include "widgets/Container.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The player's portrait in its frame; both are items.
class UIPlayerHeadFrame : public Container {
public:
    UI_COMPONENT(UIPlayerHeadFrame, "Common/PlayerHeadFrame");

    void SetHead(const std::string& headId);
    void SetHeadFrame(const std::string& headFrameId);

    Child<Loader> imgPlayerHead{this, "imgPlayerHead"};
    Child<Loader> imgPlayerHeadFrame{this, "imgPlayerHeadFrame"};

private:
    std::string _headId;
    std::string _headFrameId;
};

// The badge of the player's level.
class UIPlayerLvFrame : public Container {
public:
    UI_COMPONENT(UIPlayerLvFrame, "Common/PlayerLvFrame");

    Child<Image> imgPlayerLevel{this, "imgPlayerLevel"};
    Child<TextField> txtPlayerLevel{this, "txtPlayerLevel"};
};

}  // namespace tarnwick
