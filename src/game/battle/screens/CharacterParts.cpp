#include "game/battle/screens/CharacterParts.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/MapCharacterBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"

namespace tarnwick {

void UIAngelHeroHpBar::ShowMainHero() {
    const BattleHeroInfo& hero = *BattleModel::inst()->mainHeroInfo;
    frmHpBar->Show(hero.currHp, hero.hpMax);
    frmHpBar->barMiddle->SetValue(0);
}

void ShowCharacter(Graph& holder, const std::string& templatePath, float scale) {
    constexpr float DEPTH = 2000;
    const Ref<SceneObject> figure = Must(Template::Load(templatePath)).Instantiate();
    // Whatever made it part of the map goes, and its body waits for no cue.
    for (const auto& part : figure->FindAll<Component>()) {
        if (part.As<MapCharacterBehaviour>() || part.As<Collider>() || part.As<RigidBody>()) {
            part->DestroyComponent();
        }
    }
    figure->ChildAt(0)->SetActive(true);
    // The bubble that pointed the character out has done its work once its window is open.
    if (const auto callout = figure->FindDescendant("Callout")) callout->SetActive(false);
    holder.SetObject(figure);
    figure->SetLocalPosition({0, 0, DEPTH});
    figure->SetLocalEulerAngles({0, -180, 0});
    figure->SetLocalScale(scale);
    if (const auto animator = figure->FindInChildren<Animator>()) {
        animator->unscaled = true;
        animator->Play("Idle");
    }
}

void SaveBattleProgress() {
    if (!BattleManager::inst()) return;
    BattleModel::inst()->SaveBattleProgressInfo(BattleSaveProgressType::ALL);
}

}  // namespace tarnwick
