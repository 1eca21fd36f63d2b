#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

struct HeroData;
class SceneObject;

// The skin of NewHeroWindow.
class UINewHeroFrame : public Container {
public:
    UI_COMPONENT(UINewHeroFrame, "Hero/NewHeroFrame");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Graph> bgEffectHolder{this, "bgEffectHolder"};
    Child<Graph> heroEffectHolder{this, "heroEffectHolder"};
    Child<Graph> bgEffectHolder2{this, "bgEffectHolder2"};
    Child<Graph> heroHolder{this, "heroHolder"};
    Child<Graph> bgEffectHolder1{this, "bgEffectHolder1"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<Button> btnAcquire{this, "btnAcquire"};
    Child<Transition> tlShowHero{this, "tlShowHero"};
};

// A hero that was just unlocked steps out of its silhouette. As a `resultWindow` it stands in the
// queue of a battle's results, and lets that go on when it closes.
class NewHeroWindow : public WindowOf<UINewHeroFrame> {
public:
    NewHeroWindow(std::string heroId, bool resultWindow);

    void Dispose() override;

private:
    void InitView() override;
    void InitControl() override;
    void ShowEffects(const HeroData& hero);
    void StepCloser();
    void RevealHero();
    void SetHeroAnimated(bool animated);
    void SetHeroColor(Color color);
    void OnAcquireHeroClick();

    std::string _heroId;
    bool _resultWindow;
    Ref<SceneObject> _heroModel;
    Ref<SceneObject> _effect1;
    Ref<SceneObject> _effect2;
};

}  // namespace tarnwick
