#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/RichText.h"
#include "widgets/Transition.h"

namespace tarnwick {

class SceneObject;

// The skin of NewPetWindow.
class UINewPetFrame : public Container {
public:
    UI_COMPONENT(UINewPetFrame, "Pet/NewPetFrame");

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Controller> ctrlConverMaterial{this, "ctrlConverMaterial"};
    Child<Graph> bgEffectHolder{this, "bgEffectHolder"};
    Child<Graph> heroEffectHolder{this, "heroEffectHolder"};
    Child<Graph> bgEffectHolder1{this, "bgEffectHolder1"};
    Child<Graph> bgEffectHolder2{this, "bgEffectHolder2"};
    Child<Graph> petHolder{this, "petHolder"};
    Child<TextField> txtPetName{this, "txtPetName"};
    Child<TextField> txtPetQuality{this, "txtPetQuality"};
    Child<Button> btnAcquire{this, "btnAcquire"};
    Child<RichText> txtConvertMaterial{this, "txtConvertMaterial"};
    Child<Transition> tlShowHero{this, "tlShowHero"};
};

// A pet that was just obtained steps out of its silhouette, with a jingle; spare shards that
// became crystals are told below it.
class NewPetWindow : public WindowOf<UINewPetFrame> {
public:
    NewPetWindow(int petId, int convertStarUpMaterialCount);

    void Dispose() override;

private:
    void InitView() override;
    void InitControl() override;
    void ShowEffects();
    void StepCloser();
    void RevealPet();

    int _petId;
    int _convertStarUpMaterialCount;
    Ref<SceneObject> _pet;
    Ref<SceneObject> _bgEffect1;
    Ref<SceneObject> _bgEffect2;
};

}  // namespace tarnwick
