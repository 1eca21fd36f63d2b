#pragma once

#include "widgets/Controller.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"

namespace tarnwick {

struct BossWheelData;
struct ChiefWheelData;

// One prize of a wheel. A skill's icon fills it; a currency lies on a tile, with its count.
class UIAwardGrid : public Container {
public:
    UI_COMPONENT(UIAwardGrid, "Battle/AwardGrid");

    void InitView(const ChiefWheelData& prize);
    void InitView(const BossWheelData& prize);

    Child<Controller> ctrlImgBg{this, "ctrlImgBg"};
    Child<Image> imgBg{this, "imgBg"};
    Child<Image> imgItem{this, "imgItem"};
    Child<TextField> txtCount{this, "txtCount"};

private:
    void ShowCount(int count);
};

}  // namespace tarnwick
