/*
 * Keeps the super-skill buttons of the battle screen in step with the heroes' energy and turns
 * presses into skills. The energy lives in each hero's `currEnergyRatio`: OnAddEnergy raises it,
 * UpdateSuperSkillEnergy moves the buttons towards it, and a press goes through Fire, which clears
 * it. InitSuperSkillBtns sets up both the main button and the assistants' list, whose items share
 * their indexes with `lstAssistantHeroInfo`.
 */
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"

namespace tarnwick {
namespace {

BattleModel& battle() { return *BattleModel::inst(); }

// Spends all the energy, however far past full it has grown.
void Fire(EnergyButton& button, Shared<BattleHeroInfo> hero) {
    Message::Send(MsgType::USE_SUPER_SKILL, hero);
    hero->currEnergyRatio = 0;
    button.ShowEnergy(0);
}

}  // namespace

// The renderer is set before the item count, so that the list has it by the time there are items
// to draw.
void UIBattleFrame::InitSuperSkillBtns() {
    const BattleHeroInfo& hero = *battle().mainHeroInfo;
    btnSuperSkill->ctrlSuperSkill->SetSelectedIndex(hero.superSkillId);
    btnSuperSkill->ShowEnergy(hero.currEnergyRatio);
    lstAssistantHeroSuperSkillBtn->SetItemRenderer(
        this, &UIBattleFrame::RenderAssistantHeroSuperSkillBtnListItem);
    RefreshAssistantHeroSuperSkillBtnList();
    RefreshSuperSkillBtnVisible();
    RefreshHandDirection();
}

void UIBattleFrame::RefreshHandDirection() {
    const bool right = GameModel::inst()->handDirection() == HandDirection::RIGHT;
    const Ref<Widget> place = right ? superSkillRightPos : superSkillLeftPos;
    // Without this the button would stay tied to the old place as well when the hand changes.
    btnSuperSkill->ClearRelations();
    btnSuperSkill->MoveCenterTo(place);
    btnSuperSkill->AddRelation(place, Relation::CENTER);
}

void UIBattleFrame::RefreshSuperSkillBtnVisible() {
    const BattleGuideStep step = battle().battleGuideStep();
    // The lessons begin only once the hero has been shown, so the screen is built while the
    // first battle's step is still NONE. It counts as untaught too: shown then, the button would
    // stay in sight through the walking and rolling lessons, since nothing looks at it again
    // before the super-skill lesson.
    const bool untaught = battle().IsTutorial() && step <= BattleGuideStep::ROLL;
    // The assistants' list shares this flag, so the main hero's death hides their buttons too.
    const bool shown = !battle().gmHideSuperSkillBtn && !battle().mainHeroInfo->isHeroDead &&
                       !untaught &&
                       battle().currMapSurpriseType != SurprisePlayType::SURPRISE_CHEST;
    btnSuperSkill->SetVisible(shown);
    lstAssistantHeroSuperSkillBtn->SetVisible(shown);
}

void UIBattleFrame::RefreshAssistantHeroSuperSkillBtnList() {
    lstAssistantHeroSuperSkillBtn->SetItemCount(battle().lstAssistantHeroInfo.Count());
}

void UIBattleFrame::RenderAssistantHeroSuperSkillBtnListItem(int index,
                                                             UIAssistantHeroSuperSkillBtn& item) {
    const BattleHeroInfo& hero = *battle().lstAssistantHeroInfo[index];
    item.ShowHero(Must(HeroModel::inst()->GetHeroData(hero.heroId)));
    item.ShowEnergy(hero.currEnergyRatio);
}

void UIBattleFrame::UpdateSuperSkillEnergy() {
    btnSuperSkill->FillTowards(battle().mainHeroInfo->currEnergyRatio);
    const auto& assistants = battle().lstAssistantHeroInfo;
    // The list's items are only as many as at its last refresh, so the smaller count keeps the
    // index valid in both.
    const int count = std::min(assistants.Count(), lstAssistantHeroSuperSkillBtn->itemCount());
    for (int index = 0; index < count; ++index) {
        lstAssistantHeroSuperSkillBtn->ItemAt<EnergyButton>(index)->FillTowards(
            assistants[index]->currEnergyRatio);
    }
}

void UIBattleFrame::OnAddEnergy(float energy) {
    // Each hero gets the full amount, measured against its own maximum: 20 energy adds 0.25 where
    // the maximum is 80. The ratio is not capped at 1.
    for (const auto& hero : battle().AllHeroes()) hero->currEnergyRatio += energy / hero->energyMax;
}

void UIBattleFrame::OnSuperSkillBtnClick() {
    // A surprise map has a passed flag of its own, so the map type decides which flag blocks the
    // press.
    const bool onStrip = battle().currMapSurpriseType == SurprisePlayType::NONE;
    if (onStrip ? battle().currMapPassed : battle().currSurpriseMapPassed) return;

    Fire(*btnSuperSkill, battle().mainHeroInfo);
    battle().CompleteBattleGuideStep(BattleGuideStep::SUPER_SKILL);
    // The saved count goes up only when this press completes the second super-skill lesson, not
    // the first.
    if (battle().CompleteBattleGuideStep(BattleGuideStep::SUPER_SKILL2)) {
        Saved<int>(PrefsKey::SUPER_SKILL_GUIDE_TIMES) += 1;
    }
}

void UIBattleFrame::OnAssistantHeroSuperSkillBtnListClickItem(int index) {
    if (battle().currMapPassed) return;
    Fire(*lstAssistantHeroSuperSkillBtn->ItemAt<EnergyButton>(index),
         battle().lstAssistantHeroInfo[index]);
}

void UIBattleFrame::OnBattleGuideStepChange() {
    // This is the lesson at which the button stops counting as untaught, so its visibility is
    // worked out again here.
    if (battle().battleGuideStep() != BattleGuideStep::SUPER_SKILL) return;
    RefreshSuperSkillBtnVisible();
    btnSuperSkill->SetReady(true);
}

}  // namespace tarnwick
