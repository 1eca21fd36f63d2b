/*
 * Fills the window shown after a hero gains a star: the dancing model over a glow, the row of
 * stars, three attribute lines and the bonus of the new star. InitView draws it all from two hero
 * records, one from before the star and one from after, and changes neither. The new star is lit
 * in two steps, since its burst effect waits for the end of the star's own transition.
 */
#include "game/heroes/screens/HeroStarUpSuccessWindow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/data/GameConfig.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/UiEffect.h"

namespace tarnwick {
namespace {

constexpr float DISPLAY_DEPTH = 1000;
constexpr float GLOW_SCALE = 400;
constexpr float MODEL_SCALE = 300;
constexpr Vec3 FACING_VIEWER{0, -180, 0};
constexpr float STAR_EFFECT_SCALE = 100;
constexpr int STAR_COUNT = HeroDefine::HERO_AWAKE_STAR_MAX;
// The slots are the attribute's name, the value before, the value after and the gain, with the
// gain in green.
constexpr const char* ATTRIBUTE_CHANGE_DESC = "{0} {1}->{2}([color=#00FF00]+{3}[/color])";

}  // namespace

HeroStarUpSuccessWindow::HeroStarUpSuccessWindow(Shared<HeroInfo> oldHeroInfo,
                                                 Shared<HeroInfo> heroInfo)
    : WindowOf(FULL_SCREEN), _oldHeroInfo(std::move(oldHeroInfo)), _heroInfo(std::move(heroInfo)) {}

void HeroStarUpSuccessWindow::InitView() {
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(_heroInfo->heroId));
    UIHeroStarUpSuccessFrame& frame = *skin();
    ShowInHolder(frame.heroEffectHolder, Template::Load(HeroDefine::STAR_UP_HERO_EFFECT_PATH),
                 GLOW_SCALE, DISPLAY_DEPTH)
        ->SetLocalEulerAngles({0, 0, 0});
    // The hero's own scaleAction evens out the shared scale: at 1.5 the model is shown at 300 *
    // 1.5 = 450.
    const Ref<SceneObject> model = ShowInHolder(
        frame.heroHolder,
        Template::Load(Format(HeroDefine::NEW_HERO_SHOW_MODEL_PATH, hero.resourceName)),
        MODEL_SCALE * hero.scaleAction, DISPLAY_DEPTH);
    model->SetLocalEulerAngles(FACING_VIEWER);
    if (const auto animator = model->FindInChildren<Animator>()) {
        animator->SetController(AnimatorController::Load(
            Format(HeroDefine::NEW_HERO_SHOW_ANIMATOR_CONTROLLER, hero.resourceName)));
        animator->Play("dance");
    }
    ShowStarLight();
    ShowAttributeChanges();

    const int star = _heroInfo->heroStar;
    const HeroAwakeAttributeData& bonus =
        HeroModel::inst()->GetHeroAwakeAttributeData(_heroInfo->heroId, star);
    // Whether the star's bonus counts for all heroes is looked up by star number, not stored with
    // the bonus.
    frame.txtStartUpAttribute->SetText(AttributeTool::GetAttributeDesc(
        bonus.starUpAttributeType, bonus.starUpAttributeValue,
        GameConfig::inst()->dicAllHeroAttributeStar.Contains(star)));
}

void HeroStarUpSuccessWindow::InitControl() {
    skin()->btnConfirm->onClick.Add(this, &HeroStarUpSuccessWindow::OnCloseBtnClick);
}

// The stars had before are lit at once; the new one lights up, and then an effect bursts on it.
void HeroStarUpSuccessWindow::ShowStarLight() {
    const int star = _heroInfo->heroStar;
    ListView& stars = *skin()->lstStar;
    // The comparison leaves the new star dark. With star 3, indexes 0 and 1 are lit and index 2
    // waits for its transition. The star is captured by value because the renderer outlives this
    // call.
    stars.SetItemRenderer<UIStarFrame2>(this, [star](int index, UIStarFrame2& item) {
        item.ctrlLight->SetSelectedIndex(index + 1 < star ? 1 : 0);
    });
    stars.SetItemCount(STAR_COUNT);
    // Without this, star 0 would ask the list for item -1, and a star above STAR_COUNT for an item
    // past its end.
    if (star < 1 || star > STAR_COUNT) return;
    const Ref<UIStarFrame2> newStar = stars.ItemAt<UIStarFrame2>(star - 1);
    // The light is set when the transition ends, and the burst is then centred on that star. The
    // lambda holds its own Ref to the star item.
    newStar->tLight->Play({this, [this, newStar] {
                               newStar->ctrlLight->SetSelectedIndex(1);
                               Graph& holder = *skin()->starEffectHolder;
                               ShowInHolder(skin()->starEffectHolder,
                                            Template::Load(HeroDefine::STAR_UP_EFFECT_PATH),
                                            STAR_EFFECT_SCALE, DISPLAY_DEPTH)
                                   ->SetLocalEulerAngles({0, 0, 0});
                               holder.MoveCenterTo(newStar);
                           }});
}

void HeroStarUpSuccessWindow::ShowAttributeChanges() {
    const auto line = [this](AttributeType type, float (*value)(const HeroInfo&, bool)) {
        // Both values are cut to whole numbers before the subtraction, so the line adds up as
        // printed: 120.7 and 135.2 show as 120->135 with +15, though the true gain is 14.5.
        const int before = static_cast<int>(value(*_oldHeroInfo, false));
        const int after = static_cast<int>(value(*_heroInfo, false));
        return Format(ATTRIBUTE_CHANGE_DESC, AttributeTool::GetAttributeTypeDesc(type), before,
                      after, after - before);
    };
    UIHeroStarUpSuccessFrame& frame = *skin();
    frame.txtAtkChange->SetText(line(AttributeType::ATK_FIXED_VALUE, AttributeTool::GetBaseAtk));
    frame.txtSuperSkillChange->SetText(
        line(AttributeType::SUPER_SKILL_FIXED_VALUE, AttributeTool::GetBaseSuperSkill));
    frame.txtHpChange->SetText(line(AttributeType::HP_FIXED_VALUE, AttributeTool::GetBaseHp));
}

}  // namespace tarnwick
