#pragma once

#include <functional>

#include "engine/core/List.h"
#include "game/pets/PetInfo.h"
#include "game/ui/CommonMarks.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/RichText.h"

namespace tarnwick {

class SceneObject;
class Template;
struct PetData;

// The UI model of a pet, which the roster and the reset window keep loaded.
using PetModelSource = std::function<const Template*(int petId)>;
const Template* LoadPetUiModel(const PetData& pet);
PetModelSource LoadedPetUiModels();
// Puts a copy of a pet's UI model into a holder, standing and facing the player.
Ref<SceneObject> ShowPetModel(const Ref<Graph>& holder, const PetData& pet, const Template* model,
                              float scale, float depth);

// The pages of a pet grid's `ctrlTip`, the first that holds.
enum class PetGridTip { NONE, NEW, TIP, UPGRADE, GO_TO_BATTLE };

// One pet as a cell: its model, level, stars and what the player may do with it next.
class UIPetGridFrame : public Container {
public:
    UI_COMPONENT(UIPetGridFrame, "Pet/PetGridFrame");

    // No record hides the grid. The record that it shows already is not drawn again.
    void SetPet(int petId, const PetModelSource& source);
    void SetPet(Shared<PetInfo> petInfo, const PetModelSource& source);
    void RefreshPetLv();
    void RefreshPetStar();
    void RefreshGridTip();
    const Shared<PetInfo>& petInfo() const { return _petInfo; }

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Controller> ctrlUnlocked{this, "ctrlUnlocked"};
    Child<Controller> ctrlShowChangeTip{this, "ctrlShowChangeTip"};
    Child<Controller> ctrlTip{this, "ctrlTip"};
    Child<Graph> petHolder{this, "petHolder"};
    Child<TextField> txtLv{this, "txtLv"};
    Child<ListView> lstStar{this, "lstStar"};
    Child<UICanUpgradeEffect> frmCanUp{this, "frmCanUp"};
    Child<Loader> imgTip{this, "imgTip"};
    Child<Loader> imgDebrisIcon{this, "imgDebrisIcon"};
    Child<TextField> txtDebrisCount{this, "txtDebrisCount"};

private:
    void OnConstructed() override;
    void RefreshDebris();
    PetGridTip ChooseTip() const;

    Shared<PetInfo> _petInfo;
};

// One of a pet's base skills.
class UIPetSkillGridFrame : public Container {
public:
    UI_COMPONENT(UIPetSkillGridFrame, "Pet/PetSkillGridFrame");

    // A skill that the table lacks shows an empty slot.
    void SetSkill(int skillId);
    int skillId() const { return _skillId; }

    Child<Controller> ctrlHasSkill{this, "ctrlHasSkill"};
    Child<Loader> imgSkillIcon{this, "imgSkillIcon"};

private:
    int _skillId = 0;
};

// A pet's attack, with the gain of the next step; its rises are counted up.
class UIPetAttributeFrame : public Container {
public:
    UI_COMPONENT(UIPetAttributeFrame, "Pet/PetAttributeFrame");

    void ShowValue(int value);
    // At most two values wait: a quick series of rises skips the ones between.
    void CountTo(int value, float delay = 0);

    Child<TextField> txtValue{this, "txtValue"};
    Child<TextField> txtAddValue{this, "txtAddValue"};
    Child<RichText> txtNextLvAddValue{this, "txtNextLvAddValue"};
    Child<Transition> tlAddAttribute{this, "tlAddAttribute"};

private:
    static constexpr int QUEUE_MAX = 2;
    static constexpr int STEPS = 4;

    void PlayNextStep(float delay);
    void OnStepComplete();

    int _shownValue = 0;
    List<int> _queue;
};

// A bonus that opens as the pet grows.
class PetBonusRow : public Container {
public:
    bool unlocked() const { return ctrlUnlockState->selectedIndex() == 1; }
    void SetUnlocked(bool unlocked) { ctrlUnlockState->SetSelectedIndex(unlocked); }
    void PlayUnlock();

    Child<Controller> ctrlUnlockState{this, "ctrlUnlockState"};
    Child<RichText> txtAttrDesc{this, "txtAttrDesc"};
    Child<Transition> tlUnlockAttr{this, "tlUnlockAttr"};
};

// The bonus of a level.
class UIPetUnlockAttrFrame : public PetBonusRow {
public:
    UI_COMPONENT(UIPetUnlockAttrFrame, "Pet/PetUnlockAttrFrame");

    Child<RichText> txtUnlockLevel{this, "txtUnlockLevel"};
    Child<Image> imgLock{this, "imgLock"};
};

// The bonus of a star.
class UIPetAwakekAttributeFrame : public PetBonusRow {
public:
    UI_COMPONENT(UIPetAwakekAttributeFrame, "Pet/PetAwakekAttributeFrame");

    Child<Controller> ctrlStar{this, "ctrlStar"};
};

}  // namespace tarnwick
