#pragma once

#include <string>

#include "game/battle/screens/UIHeroHeadBar.h"
#include "game/ui/WindowExtend.h"

// What the windows of the map's characters have in common.
namespace tarnwick {

// The main hero's hit points, large.
class UIAngelHeroHpBar : public Container {
public:
    UI_COMPONENT(UIAngelHeroHpBar, "Battle/AngelHeroHpBar");

    void ShowMainHero();

    Child<UIHeroHeadBar> frmHpBar{this, "frmHpBar"};
};

// Accepts an offer for a video; on page 1 of `ctrlRemoveAd`, without one.
class UIAcceptWatchAdBtn : public Button {
public:
    UI_COMPONENT(UIAcceptWatchAdBtn, "Battle/AcceptWatchAdBtn");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
};

// Stands a map character's figure in the holder, idling and facing the player.
void ShowCharacter(Graph& holder, const std::string& templatePath, float scale);

// Writes the record from which a section battle resumes. Outside a battle it does nothing.
void SaveBattleProgress();

// A window that saves the battle as it goes, so that what it gave survives an interruption.
template <class Skin>
class CharacterWindow : public WindowOf<Skin> {
public:
    void Dispose() override {
        if (!this->isDisposed()) SaveBattleProgress();
        WindowOf<Skin>::Dispose();
    }

protected:
    explicit CharacterWindow(WindowStyle style) : WindowOf<Skin>(style) {}
};

}  // namespace tarnwick
