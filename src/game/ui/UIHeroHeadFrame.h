#pragma once

#include "widgets/Container.h"
#include "widgets/Loader.h"

namespace tarnwick {

// A hero's head in a frame of its quality, with brackets on page 1 of `ctrlSelected`.
class UIHeroHeadFrame : public Container {
public:
    UI_COMPONENT(UIHeroHeadFrame, "Common/HeroHeadFrame");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<Loader> imgHeroHead{this, "imgHeroHead"};
};

// A smaller head.
class UIHeroHeadFrame2 : public Container {
public:
    UI_COMPONENT(UIHeroHeadFrame2, "Common/HeroHeadFrame2");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Loader> imgHeroHead{this, "imgHeroHead"};
};

// A head that charges: the fill amount of `imgHeroHead` rises over the grey one.
class UIHeroHeadFrame3 : public Container {
public:
    UI_COMPONENT(UIHeroHeadFrame3, "Common/HeroHeadFrame3");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Loader> imgHeroHeadGray{this, "imgHeroHeadGray"};
    Child<Loader> imgHeroHead{this, "imgHeroHead"};
};

// The smallest head, for rows of them.
class UIHeroHeadFrame4 : public Container {
public:
    UI_COMPONENT(UIHeroHeadFrame4, "Common/HeroHeadFrame4");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Loader> imgHeroHead{this, "imgHeroHead"};
};

}  // namespace tarnwick
