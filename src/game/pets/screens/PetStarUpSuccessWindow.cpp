/*
 * Celebrates a gained star: it shows the pet over a backdrop effect, with its stars and the bonus
 * of the new one. InitView leaves the newest star dark and starts its animation, passing
 * LightNewStar as the callback that lights it and adds the burst.
 */
#include "game/pets/screens/PetStarUpSuccessWindow.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/data/GameConfig.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetComponents.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float EFFECT_SCALE = 400;
constexpr float STAR_EFFECT_SCALE = 100;
constexpr float MODEL_SCALE = 250;
constexpr float DEPTH = 1000;
constexpr const char* STAR_UP_BACKDROP = "Perfabs/Wyv_zpgy2";
constexpr const char* STAR_UP_BURST = "Perfabs/StarUpEffect";

}  // namespace

void PetStarUpSuccessWindow::InitView() {
    const PetData& pet = PetModel::inst()->dicPetData.At(_petInfo->petId);
    ShowInHolder(skin()->petEffectHolder, Template::Load(STAR_UP_BACKDROP), EFFECT_SCALE, DEPTH);
    ShowPetModel(skin()->petHolder, pet, LoadPetUiModel(pet), MODEL_SCALE, DEPTH);

    const int star = _petInfo->petStar;
    ListView& stars = *skin()->lstStar;
    stars.SetItemRenderer<UIStarFrame2>(this, [star](int index, UIStarFrame2& item) {
        // Leaves out the newest star: at star 3, items 0 and 1 are lit, while item 2 waits for
        // LightNewStar.
        item.ctrlLight->SetSelectedIndex(index + 1 < star);
    });
    stars.SetItemCount(PetDefine::PET_STAR_MAX);
    stars.ResizeToFit();
    // At star 0 there is no newest star, and `star - 1` would give the index -1.
    if (star >= 1) {
        stars.ItemAt<UIStarFrame2>(star - 1)->tLight->Play(
            {this, &PetStarUpSuccessWindow::LightNewStar});
    }

    const PetAwakeAttributeData& bonus = PetModel::inst()->GetAwakeAttributeData(pet.petId, star);
    const GameConfig& config = *GameConfig::inst();
    skin()->txtStartUpAttribute->SetText(
        PetAttributeTool::GetAttributeDesc(bonus.starUpAttributeType, bonus.starUpAttributeValue,
                                           config.dicAllPetAttributePetStar.Contains(star),
                                           config.dicAddHeroAttributePetStar.Contains(star)));
}

void PetStarUpSuccessWindow::InitControl() {
    skin()->btnConfirm->onClick.Add(this, &PetStarUpSuccessWindow::OnCloseBtnClick);
}

// Runs as the callback of the animation started in InitView, which is started only from star 1 on,
// so the index here is never negative.
void PetStarUpSuccessWindow::LightNewStar() {
    const Ref<UIStarFrame2> item = skin()->lstStar->ItemAt<UIStarFrame2>(_petInfo->petStar - 1);
    item->ctrlLight->SetSelectedIndex(1);
    ShowInHolder(skin()->starEffectHolder, Template::Load(STAR_UP_BURST), STAR_EFFECT_SCALE, DEPTH);
    // The holder is moved onto the star, since the star's place depends on how many are held.
    skin()->starEffectHolder->MoveCenterTo(item);
}

}  // namespace tarnwick
