#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Loader.h"
#include "widgets/Transition.h"

namespace tarnwick {

struct BattleHeroInfo;

class UIHeroSuperSkillTachieFrame : public Container {
public:
    UI_COMPONENT(UIHeroSuperSkillTachieFrame, "Battle/HeroSuperSkillTachieFrame");

    Child<Loader> imgHeroTachie{this, "imgHeroTachie"};
    Child<Transition> tShow{this, "tShow"};
};

// The portrait that sweeps across the screen before a hero's super skill. It closes itself.
class HeroSuperSkillTachieWindow : public WindowOf<UIHeroSuperSkillTachieFrame> {
public:
    explicit HeroSuperSkillTachieWindow(Shared<BattleHeroInfo> hero)
        : WindowOf(FULL_SCREEN), _battleHeroInfo(std::move(hero)) {}

private:
    void InitView() override;

    Shared<BattleHeroInfo> _battleHeroInfo;
};

}  // namespace tarnwick
