/*
 * Stages the entrance of a new pet. InitView shows the pet in black, starts the effects, the
 * transition and a stepping timer, and swaps the background music for a jingle. The transition's
 * "showHero" hook then starts two more timers, one that gives the pet its colours and one that
 * lets the music return. Closing the window also ends the jingle and brings the music back.
 */
#include "game/pets/screens/NewPetWindow.h"

#include "engine/animation/Animator.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventCenter.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/MainDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetComponents.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float BACKDROP_SCALE = 100;
constexpr float PET_SCALE = 300;
// The pet starts at 2000, behind the ring and both bursts, and ends at 2000 - 300 = 1700, nearer
// than all of them.
constexpr float PET_DEPTH = 2000;
constexpr float RING_DEPTH = 1900;
constexpr float RING_SCALE = 200;
constexpr float BURST_SCALE = 170;
constexpr float BURST1_DEPTH = 1900;
constexpr float BURST2_DEPTH = 1950;
constexpr float BURST_SPEED = 1.5f;
constexpr float BURST2_DELAY = 0.3f;
constexpr float REVEAL_DELAY = 0.04f;
constexpr float MUSIC_BACK_DELAY = 1.94f;
// The pet steps 300 units closer while both bursts shrink from 170 to 100.
constexpr float STEP_INTERVAL = 0.02f;
// 40 steps, 0.02 apart, take 0.8 in all.
constexpr int STEP_COUNT = 40;
constexpr Vec3 PET_STEP{0, 0, -7.5f};
constexpr float BURST_SHRINK = 1.75f;
constexpr const char* RING_EFFECT = "Perfabs/Wyv_jsxx02";
constexpr const char* BURST1_EFFECT = "Effect/NewHeroEffect1/Prefabs/Wyv/Wyv_chcs01";
constexpr const char* BURST2_EFFECT = "Effect/NewHeroEffect2/Prefabs/Wyv/Wyv_chcs02";
constexpr const char* JINGLE = "Sound/获得英雄_通用";

Ref<SceneObject> ShowBurst(const Ref<Graph>& holder, const char* path, float depth) {
    const Ref<SceneObject> burst = ShowInHolder(holder, Template::Load(path), BURST_SCALE, depth);
    // Speed belongs to each particle system by itself, so those of the child objects are set one
    // by one.
    for (const Ref<ParticleSystem>& particles : burst->FindAllInChildren<ParticleSystem>()) {
        particles->simulationSpeed = BURST_SPEED;
    }
    return burst;
}

}  // namespace

NewPetWindow::NewPetWindow(int petId, int convertStarUpMaterialCount)
    : WindowOf(FULL_SCREEN),
      _petId(petId),
      _convertStarUpMaterialCount(convertStarUpMaterialCount) {}

void NewPetWindow::InitView() {
    const PetData& pet = PetModel::inst()->dicPetData.At(_petId);
    UINewPetFrame& frame = *skin();
    ShowInHolder(frame.bgEffectHolder, Template::Load(MainDefine::MAIN_EFFECT1_PATH),
                 BACKDROP_SCALE, PET_DEPTH);
    // The enum value picks the page, so the controller's pages have to follow the order of
    // ItemQuality.
    frame.ctrlQuality->SetSelectedIndex(pet.petQuality);
    frame.txtPetName->SetText(pet.petName_t());
    frame.txtPetQuality->SetText(ItemTool::GetItemQualityDesc(pet.petQuality, false));

    _pet = ShowPetModel(frame.petHolder, pet, LoadPetUiModel(pet), PET_SCALE, PET_DEPTH);
    // Alpha stays at 1: the pet is a solid black shape until RevealPet tints it white.
    ModelRenderer::Tint(*_pet, Color(0, 0, 0, 1));
    // The animator sits on the model's first child. A model without that child or without an
    // animator is still shown, just not triggered.
    if (const Ref<SceneObject> body = _pet->ChildAt(0)) {
        if (const auto animator = body->Get<Animator>()) animator->SetTrigger("Idle");
    }
    ShowEffects();

    // Set before Play, so that the label cannot pass without its hook. Both delays count from the
    // label, not from the opening of the window.
    frame.tlShowHero->SetHook(
        "showHero",
        {this, [this] {
             TimeManager::Add(REVEAL_DELAY, {this, &NewPetWindow::RevealPet}, 1);
             TimeManager::Add(
                 MUSIC_BACK_DELAY,
                 {this, [] { EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false); }}, 1);
         }});
    frame.tlShowHero->Play();
    // Runs beside the transition and does not wait for its label, so the pet is already moving
    // while it is still black.
    TimeManager::Add(STEP_INTERVAL, {this, &NewPetWindow::StepCloser}, STEP_COUNT);

    // A count of 0 means that nothing was converted, and the text about crystals keeps its
    // defaults.
    const bool converted = _convertStarUpMaterialCount >= 1;
    frame.ctrlConverMaterial->SetSelectedIndex(converted);
    if (converted) {
        frame.txtConvertMaterial->SetVar(
            "ItemName", ItemModel::inst()->GetItemName(PetDefine::PET_AWAKE_MATERIAL_ID));
        frame.txtConvertMaterial->SetVar("ItemCount", _convertStarUpMaterialCount);
    }
    EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, true);
    SoundTool::inst()->PlaySoundEffect(JINGLE, false, true);
}

void NewPetWindow::InitControl() {
    skin()->btnAcquire->onClick.Add(this, &NewPetWindow::OnCloseBtnClick);
}

void NewPetWindow::Dispose() {
    // The window can close before the timer for the music has fired, or before the hook has
    // started it, so the music is released here as well.
    EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false);
    SoundTool::inst()->StopSoundEffect();
    WindowOf::Dispose();
}

void NewPetWindow::ShowEffects() {
    UINewPetFrame& frame = *skin();
    ShowInHolder(frame.heroEffectHolder, Template::Load(RING_EFFECT), RING_SCALE, RING_DEPTH);
    _bgEffect1 = ShowBurst(frame.bgEffectHolder1, BURST1_EFFECT, BURST1_DEPTH);
    _bgEffect2 = ShowBurst(frame.bgEffectHolder2, BURST2_EFFECT, BURST2_DEPTH);
    frame.bgEffectHolder2->SetVisible(false);
    // The second burst shrinks while it is hidden. By 0.3 about 15 steps have run, so it appears
    // at a scale near 170 - 15 * 1.75 = 143.75.
    TimeManager::Add(BURST2_DELAY, {this, [this] { skin()->bgEffectHolder2->SetVisible(true); }},
                     1);
}

void NewPetWindow::StepCloser() {
    if (_pet) _pet->SetLocalPosition(_pet->localPosition() + PET_STEP);
    // Only x and z shrink here, down to 170 - 40 * 1.75 = 100, while y stays at 170.
    if (_bgEffect1)
        _bgEffect1->SetLocalScale(_bgEffect1->localScale() - Vec3(BURST_SHRINK, 0, BURST_SHRINK));
    if (_bgEffect2) _bgEffect2->SetLocalScale(_bgEffect2->localScale() - Vec3(BURST_SHRINK));
}

void NewPetWindow::RevealPet() {
    if (_pet) ModelRenderer::Tint(*_pet, Color(1, 1, 1, 1));
}

}  // namespace tarnwick
