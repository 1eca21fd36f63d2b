#pragma once

#include "game/ui/CommonMarks.h"
#include "game/ui/UIHeroHeadFrame.h"
#include "widgets/Container.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

struct HeroData;
struct HeroInfo;

// A flash over a head whose hero has risen a level.
class UIHeroHeadFlashEffect : public Container {
public:
    UI_COMPONENT(UIHeroHeadFlashEffect, "Common/HeroHeadFlashEffect");

    Child<Transition> tlUpgrade{this, "tlUpgrade"};
};

// One hero of the roster: its level or, while it is locked, its shards.
class UIHeroHeadGrid : public Container {
public:
    UI_COMPONENT(UIHeroHeadGrid, "Common/HeroHeadGrid");

    void InitView(const HeroInfo& heroInfo);
    void SetHeroLevel(int heroLv);
    void RefreshUpArrow();
    const std::string& heroId() const { return _heroId; }

    Child<Controller> ctrlUnlocked{this, "ctrlUnlocked"};
    Child<UIHeroHeadFrame> frmHeroHead{this, "frmHeroHead"};
    Child<TextField> txtHeoLevel{this, "txtHeoLevel"};
    Child<UICanUpgradeEffect> frmMaterialEnough{this, "frmMaterialEnough"};
    Child<UIHeroHeadFlashEffect> frmFlashEffect{this, "frmFlashEffect"};
    Child<Loader> imgDebrisIcon{this, "imgDebrisIcon"};
    Child<TextField> txtDebrisCount{this, "txtDebrisCount"};
    Child<Image> imgRedDot{this, "imgRedDot"};

private:
    void ShowDebris(const HeroData& hero);

    std::string _heroId;
};

}  // namespace tarnwick
