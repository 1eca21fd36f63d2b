/*
 * Sets a button's gauge at once or moves it a step per frame, and lets SetReady switch touches and
 * the looping full effect together once the gauge passes FULL.
 */
#include "game/battle/screens/SuperSkillButtons.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/heroes/HeroData.h"
#include "widgets/Controller.h"

namespace tarnwick {
namespace {

// Shares that should add up to 1 may fall just short of it.
constexpr float FULL = 0.9999f;

}  // namespace

void EnergyButton::ShowEnergy(float ratio) {
    gauge().SetFillAmount(ratio);
    SetReady(ratio > FULL);
}

void EnergyButton::FillTowards(float ratio) {
    if (enabled()) return;
    const float filled = gauge().fillAmount() + ENERGY_PROGRESS_SPEED * Time::Delta();
    // The target caps the step, so a target below the present fill pulls the gauge down at once.
    // From 0.50, a frame of 0.02 s and a target of 0.51 give 0.51.
    gauge().SetFillAmount(std::min(filled, ratio));
    if (gauge().fillAmount() > FULL) SetReady(true);
}

void EnergyButton::SetReady(bool ready) {
    SetTouchable(ready);
    if (ready) {
        tFull->Loop();
    } else {
        tFull->Stop();
    }
}

void UIAssistantHeroSuperSkillBtn::ShowHero(const HeroData& hero) {
    const std::string head = Format("ui://HeroHeadIcon/{0}_3", hero.resourceName);
    frmHeroHead->imgHeroHeadGray->SetUrl(head + "_Gray");
    frmHeroHead->imgHeroHead->SetUrl(head);
    frmHeroHead->ctrlQuality->SetSelectedIndex(hero.heroQuality);
}

}  // namespace tarnwick
