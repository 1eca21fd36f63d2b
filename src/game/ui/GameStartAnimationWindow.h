#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Container.h"
#include "widgets/Image.h"
#include "widgets/Loader.h"
#include "widgets/RichText.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The skin of GameStartAnimationWindow.
class UIGameStartAnimationFrame : public Container {
public:
    UI_COMPONENT(UIGameStartAnimationFrame, "GameStartAnimation/GameStartAnimationFrame");

    Children<Loader> animationHolders{this, "animationHolder", 5, 1};
    Child<RichText> txtClose{this, "txtClose"};
};

// A page of the story, which lasts as long as its transition.
class UIAnimationPage : public Container {
public:
    Child<Transition> tShow{this, "tShow"};
};

// Something wakes behind the village.
class UIAnimation1Frame : public UIAnimationPage {
public:
    UI_COMPONENT(UIAnimation1Frame, "GameStartAnimation/Animation1Frame");

    Child<Image> imgOne{this, "imgOne"};
    Child<Image> imgBoss{this, "imgBoss"};
    Child<Image> imgTwo{this, "imgTwo"};
    Child<Image> imgThree{this, "imgThree"};
};

// The beacon goes out.
class UIAnimation2Frame : public UIAnimationPage {
public:
    UI_COMPONENT(UIAnimation2Frame, "GameStartAnimation/Animation2Frame");
};

// The monsters come.
class UIAnimation3Frame : public UIAnimationPage {
public:
    UI_COMPONENT(UIAnimation3Frame, "GameStartAnimation/Animation3Frame");
};

// The heroes gather.
class UIAnimation4Frame : public UIAnimationPage {
public:
    UI_COMPONENT(UIAnimation4Frame, "GameStartAnimation/Animation4Frame");
};

// Wren sets out.
class UIAnimation5Frame : public UIAnimationPage {
public:
    UI_COMPONENT(UIAnimation5Frame, "GameStartAnimation/Animation5Frame");
};

// The darkness that opens on the third page.
class UIMask3 : public Container {
public:
    UI_COMPONENT(UIMask3, "GameStartAnimation/Mask3");

    Child<Transition> mask3{this, "mask3"};
};

// Tells the story in five pages, to its own music, unless the player skips it.
class GameStartAnimationWindow : public WindowOf<UIGameStartAnimationFrame> {
public:
    GameStartAnimationWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitControl() override;
    void OnHide() override;
    void Begin();
    void ShowAnimation(int screenIndex);
};

}  // namespace tarnwick
