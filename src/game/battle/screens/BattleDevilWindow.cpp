/*
 * InitModel draws the skill and sets its price before InitView shows them, so the view only reads
 * _skillData and _reduceHpRatio. Accepting records the price as a ratio, has the hero's maximum
 * recalculated, grants the skill and closes the window.
 */
#include "game/battle/screens/BattleDevilWindow.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"

namespace tarnwick {
namespace {

constexpr float FIGURE_SCALE = 80;
// Shares of the maximum hit points.
constexpr float PRICE = 0.2f;
constexpr float REVIVE_PRICE = 0.3f;

BattleHeroInfo& MainHero() { return *BattleModel::inst()->mainHeroInfo; }

// One reviving effect among those of the skill is enough for the higher price.
bool GrantsRevive(const SkillData& skill) {
    return SkillModel::inst()->GetSkillEffectData(skill.effectId).Any([](const auto& effect) {
        return effect.skillEffectType == SkillEffectType::ADD_EXTRA_REVIVE_COUNT;
    });
}

}  // namespace

void BattleDevilWindow::InitModel() {
    SkillDraw::Pool pool =
        SkillDraw::BelowLimit(MainHero().lstPriorityDevilSkill, MainHero().lstDevilSkill);
    _skillData = SkillDraw::TakeFrom(pool);
    // With no skill drawn the ratio falls back to PRICE, but it isn't shown.
    _reduceHpRatio = _skillData && GrantsRevive(*_skillData) ? REVIVE_PRICE : PRICE;
}

void BattleDevilWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    skin()->tlScaleIn->Play();
    ShowCharacter(*skin()->devilHolder, BattleDefine::DEVIL_PREFAB_PATH, FIGURE_SCALE);
    // The bool serves as the page index: 0 without a skill, 1 with an offer.
    skin()->ctrlOffer->SetSelectedIndex(_skillData != nullptr);
    // The price and skill parts stay unfilled on page 0.
    if (!_skillData) return;

    ShowPrice();
    skin()->frmSkill->ShowSkill(*_skillData);
    AnalysticsUtil::CollectDevilSkillListEvent(_skillData->skillId);
}

void BattleDevilWindow::ShowPrice() {
    const int maxHp = MainHero().hpMax;
    // With a maximum of 1500 and a ratio of 0.3 the loss is 450, and the window shows 1500, 1050
    // and "-30%".
    const int loss = Math::RoundToInt(_reduceHpRatio * static_cast<float>(maxHp));
    skin()->txtCurMaxHp->SetVar("maxhp", maxHp).SetVar("maxhp2", maxHp - loss);
    skin()->txtLossMaxHp->SetText(GameText::BATTLE_DEVIL_LOSS_MAX_HP(loss));
    skin()->txtLossHpRate->SetText(Format("-{0}%", Math::TruncateToInt(_reduceHpRatio * 100)));
    // The price is dressed as a skill card of its own, with a name and a heart icon.
    skin()->frmLossSkill->ShowName(GameText::BATTLE_DEVIL_LOSS_MAX_HP_SKILL());
    skin()->frmLossSkill->frmSkillIcon->imgIcon->SetUrl(
        Format(SkillDefine::SKILL_ICON_PATH, "devil_heart"));
}

void BattleDevilWindow::InitControl() {
    skin()->frmSkill->UseToolTip(skin()->frmToolTip);
    skin()->btnOK->onClick.Add(this, &BattleDevilWindow::OnOKClick);
    skin()->btnCancel->onClick.Add(this, &BattleDevilWindow::OnCloseBtnClick);
}

// Needs a drawn skill, as _skillData is dereferenced without a test; page 0 must therefore offer
// no way to accept.
void BattleDevilWindow::OnOKClick() {
    // The ratio is stored, not the hit points shown, and it has to be in the list before the
    // maximum is recalculated.
    MainHero().lstReduceHpRatio.Add(_reduceHpRatio);
    BattleManager::inst()->mainHero()->ChangeBloodMaxValue();
    SkillDraw::Grant(_skillData->skillId, SkillSource::BATTLE_DEVIL);
    AnalysticsUtil::CollectSelectDevilSkillEvent(_skillData->skillId);
    Close();
}

}  // namespace tarnwick
