/*
 * Plays the entrance of one new hero: its model starts as a black, motionless silhouette and then
 * gains movement, colours and background music. InitView builds the scene and starts everything
 * that runs by time: a delayed ring, a repeating step that moves the hero and shrinks the rings,
 * and the skin's transition, whose hook calls RevealHero. The three object references set during
 * InitView are what the later callbacks work on. Background music is stopped at the start and let
 * go on either by RevealHero's timer or by Dispose.
 */
#include "game/heroes/screens/NewHeroWindow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/draw/ModelRenderer.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/MainDefine.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float BACKDROP_DEPTH = 2000;
constexpr float BACKDROP_SCALE = 100;
constexpr float MODEL_DEPTH = 2000;
constexpr float MODEL_SCALE = 450;
// Half a turn about the y axis.
constexpr Vec3 FACING_VIEWER{0, -180, 0};
constexpr float HALO_DEPTH = 1900;
constexpr float HALO_SCALE = 200;
constexpr float SPECIAL_BACKDROP_DEPTH = 1500;
constexpr float SPECIAL_BACKDROP_SCALE = 100;
constexpr float EFFECT1_DEPTH = 1900;
constexpr float EFFECT2_DEPTH = 1950;
constexpr float EFFECT_SCALE = 170;
constexpr float EFFECT_SPEED = 1.5f;
constexpr float EFFECT2_DELAY = 0.3f;
constexpr float STEP_SECONDS = 0.02f;
// Forty steps of 0.02 s last about 0.8 s. In that time the hero moves 40 * 7.5 = 300 units along
// z, and a ring loses 40 * 1.75 = 70 of its scale, from 170 down to 100. The first ring keeps its
// y scale.
constexpr int STEP_COUNT = 40;
// Per step: the hero comes closer, and the rings behind it shrink.
constexpr Vec3 HERO_STEP{0, 0, -7.5f};
constexpr Vec3 EFFECT1_SCALE_STEP{-1.75f, 0, -1.75f};
constexpr Vec3 EFFECT2_SCALE_STEP{-1.75f, -1.75f, -1.75f};
constexpr float COLOR_DELAY = 0.04f;
constexpr float MUSIC_RESUME_DELAY = 1.94f;
constexpr Color SILHOUETTE{0, 0, 0, 1};
constexpr Color OWN_COLORS{};
constexpr const char* SHOW_SOUND = "Sound/获得英雄_通用";

// The rotation is cleared after the effect is in its holder, so a turn stored in the template does
// not count.
Ref<SceneObject> ShowEffectIn(const Ref<Graph>& holder, const std::string& path, float scale,
                              float depth) {
    const Ref<SceneObject> effect = ShowInHolder(holder, Template::Load(path), scale, depth);
    effect->SetLocalEulerAngles({0, 0, 0});
    return effect;
}

}  // namespace

NewHeroWindow::NewHeroWindow(std::string heroId, bool resultWindow)
    : WindowOf(FULL_SCREEN), _heroId(std::move(heroId)), _resultWindow(resultWindow) {}

void NewHeroWindow::InitView() {
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(_heroId));
    UINewHeroFrame& frame = *skin();
    ShowEffectIn(frame.bgEffectHolder, MainDefine::MAIN_EFFECT1_PATH, BACKDROP_SCALE,
                 BACKDROP_DEPTH);
    // The quality's number is used as the page index, so the controller's pages must stand in the
    // order of the enum.
    frame.ctrlQuality->SetSelectedIndex(static_cast<int>(hero.heroQuality));
    frame.txtHeroName->SetText(hero.heroName_t());

    // The hero's own factor adjusts the common size: a scaleAction of 1.2 gives 540. The model
    // must be set before the colour and animation calls below, which do nothing without it.
    _heroModel = ShowInHolder(
        frame.heroHolder,
        Template::Load(Format(HeroDefine::NEW_HERO_SHOW_MODEL_PATH, hero.resourceName)),
        MODEL_SCALE * hero.scaleAction, MODEL_DEPTH);
    _heroModel->SetLocalEulerAngles(FACING_VIEWER);
    SetHeroColor(SILHOUETTE);
    if (const auto animator = _heroModel->FindInChildren<Animator>()) {
        animator->SetController(AnimatorController::Load(
            Format(HeroDefine::NEW_HERO_SHOW_ANIMATOR_CONTROLLER, hero.resourceName)));
    }
    SetHeroAnimated(false);
    ShowEffects(hero);

    // The second ring appears after 0.3 s. StepCloser shrinks it while it is still hidden, so
    // about fifteen steps are already behind it by then.
    TimeManager::Add(EFFECT2_DELAY, {this, [this] { skin()->bgEffectHolder2->SetVisible(true); }},
                     false);
    TimeManager::Add(STEP_SECONDS, {this, &NewHeroWindow::StepCloser}, STEP_COUNT);
    // The moment of the reveal is set by the transition in the skin, not by a timer here. The hook
    // is in place before Play, so it cannot be missed.
    frame.tlShowHero->SetHook("showHero", {this, &NewHeroWindow::RevealHero});
    frame.tlShowHero->Play();

    EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, true);
    SoundTool::inst()->PlaySoundEffect(SHOW_SOUND, false, true);
}

void NewHeroWindow::InitControl() {
    skin()->btnAcquire->onClick.Add(this, &NewHeroWindow::OnAcquireHeroClick);
}

// Lets the music go on even if the window goes away before RevealHero's timer has done so.
void NewHeroWindow::Dispose() {
    SoundTool::inst()->StopSoundEffect();
    EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false);
    WindowOf::Dispose();
}

void NewHeroWindow::ShowEffects(const HeroData& hero) {
    UINewHeroFrame& frame = *skin();
    // A hero with a background of its own shows that in place of the common halo, at its own scale
    // and depth.
    if (hero.specialBgName.empty()) {
        ShowEffectIn(frame.heroEffectHolder, HeroDefine::HERO_EFFECT_PATH, HALO_SCALE, HALO_DEPTH);
    } else {
        ShowEffectIn(frame.heroEffectHolder,
                     Format(HeroDefine::HERO_MODELS_PATH, hero.specialBgName),
                     SPECIAL_BACKDROP_SCALE, SPECIAL_BACKDROP_DEPTH);
    }
    _effect1 = ShowEffectIn(frame.bgEffectHolder1, HeroDefine::NEW_HERO_EFFECT1, EFFECT_SCALE,
                            EFFECT1_DEPTH);
    _effect2 = ShowEffectIn(frame.bgEffectHolder2, HeroDefine::NEW_HERO_EFFECT2, EFFECT_SCALE,
                            EFFECT2_DEPTH);
    // At 1.5 times the speed, particles that would play for 3 s take 2 s.
    for (const Ref<SceneObject>& effect : {_effect1, _effect2}) {
        for (const auto& particles : effect->FindAllInChildren<ParticleSystem>()) {
            particles->simulationSpeed = EFFECT_SPEED;
        }
    }
    frame.bgEffectHolder2->SetVisible(false);
}

// Each step adds to the present values, so the movement starts from wherever InitView placed the
// objects.
void NewHeroWindow::StepCloser() {
    if (_heroModel) _heroModel->SetLocalPosition(_heroModel->localPosition() + HERO_STEP);
    if (_effect1) _effect1->SetLocalScale(_effect1->localScale() + EFFECT1_SCALE_STEP);
    if (_effect2) _effect2->SetLocalScale(_effect2->localScale() + EFFECT2_SCALE_STEP);
}

// The colours come a moment after the movement starts, and the music a while after that.
void NewHeroWindow::RevealHero() {
    SetHeroAnimated(true);
    TimeManager::Add(COLOR_DELAY, {this, [this] { SetHeroColor(OWN_COLORS); }}, false);
    TimeManager::Add(MUSIC_RESUME_DELAY,
                     {this, [] { EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false); }},
                     false);
}

void NewHeroWindow::SetHeroAnimated(bool animated) {
    if (!_heroModel) return;
    if (const auto animator = _heroModel->FindInChildren<Animator>())
        animator->SetEnabled(animated);
}

void NewHeroWindow::SetHeroColor(Color color) {
    if (_heroModel) ModelRenderer::Tint(*_heroModel, color);
}

// Only a window in the result queue has anyone waiting for this message.
void NewHeroWindow::OnAcquireHeroClick() {
    if (_resultWindow) Message::Send(MsgType::RESULT_POPUP_WINDOW_CLOSE);
    Close();
}

}  // namespace tarnwick
