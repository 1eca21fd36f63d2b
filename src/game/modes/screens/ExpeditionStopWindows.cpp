/*
 * Drives the two stops that heal or revive heroes, with one shared flow and a hero list and effect
 * for each stop. InitModel chooses the heroes that InitView lists. In the preview the go button
 * only selects the grid by its column; in the use form the button applies Use to the run, redraws
 * the heads and, after a short delay, moves the team on.
 */
#include "game/modes/screens/ExpeditionStopWindows.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"

namespace tarnwick {
namespace {

// Seconds for which the changed heads stay in view before the team moves on.
constexpr float STEP_DELAY = 1;
constexpr const char* HEAL_SOUND = "Sound/Battle/AddHp";
constexpr const char* REVIVE_SOUND = "Sound/Battle/HeroRevive";

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }
ExpeditionHeroInfo& RunOf(const std::string& heroId) {
    // The entry is dereferenced unchecked, so ask only for heroes that dicHeroInfo holds.
    return *expedition().dicHeroInfo.At(heroId);
}

void Tell(const std::string& text, const char* sound) {
    GameTool::ShowGameTip(text, GameTipBgStyle::Light);
    SoundTool::inst()->PlaySoundEffect(sound);
}

}  // namespace

template <class Skin>
void ExpeditionStopWindow<Skin>::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    Skin& skin = *this->skin();
    // Skin is a template parameter, so the template keyword is needed for the angle bracket to be
    // read as template arguments.
    skin.lstHero->template SetItemRenderer<UIExpeditionHeroHeadHpGrid>(
        this,
        [this](int index, UIExpeditionHeroHeadHpGrid& grid) { grid.ShowHero(_heroIds[index]); });
    skin.lstHero->SetItemCount(_heroIds.Count());
    const bool useForm = _nextGridColumnIndex == USE_FORM;
    skin.btnGo->SetVisible(!useForm);
    skin.btnUse->SetVisible(useForm);
    // The bool serves as the page index: 1 in the use form, 0 in the preview.
    skin.frame->ctrlHideCloseBtn->SetSelectedIndex(useForm);
}

template <class Skin>
void ExpeditionStopWindow<Skin>::InitControl() {
    TimeManager::Remove(OwnerRef(this));
    this->skin()->btnGo->onClick.Add(this, [this] {
        expedition().SelectNextGrid(_nextGridColumnIndex);
        this->Close();
    });
    this->skin()->btnUse->onClick.Add(this, &ExpeditionStopWindow::OnUse);
}

template <class Skin>
void ExpeditionStopWindow<Skin>::OnUse() {
    // Use comes before the refresh, so the heads are drawn with the new health. Hiding the button
    // then keeps the stop from being used twice during the delay.
    Use();
    this->skin()->lstHero->Refresh();
    this->skin()->btnUse->SetVisible(false);
    TimeManager::Add(STEP_DELAY,
                     {this,
                      [this] {
                          expedition().GoToNextGrid();
                          this->Close();
                      }},
                     false);
}

// The member definitions live in this source file, so a further skin needs its own instantiation
// here or it will not link.
template class ExpeditionStopWindow<UIExpeditionRestoreHpFrame>;
template class ExpeditionStopWindow<UIExpeditionReviveFrame>;

void ExpeditionRestoreHpWindow::InitModel() {
    // The team comes first in its own order; other unlocked, living heroes follow, and the
    // Contains test keeps a team member from appearing twice.
    _heroIds = expedition().lstHeroOrder;
    for (const auto& [heroId, hero] : HeroModel::inst()->dicHeroData) {
        if (_heroIds.Contains(heroId) || !HeroModel::inst()->IsHeroUnlocked(heroId)) continue;
        if (RunOf(heroId).isAlive) _heroIds.Add(heroId);
    }
}

void ExpeditionRestoreHpWindow::Use() {
    for (const std::string& heroId : _heroIds) {
        ExpeditionHeroInfo& hero = RunOf(heroId);
        // Capped at full health: a ratio of 0.9 raised by 0.3 would end at 1, not 1.2.
        hero.hpRatio =
            std::min(1.f, hero.hpRatio + ExpeditionDefine::RESTORE_HP_NPC_RESTORE_HP_RATIO);
    }
    Tell(GameText::EXPEDITION_HERO_RESTORE_HP_COMPLETE(), HEAL_SOUND);
}

void ExpeditionReviveWindow::InitModel() {
    const HeroModel& heroes = *HeroModel::inst();
    for (const auto& [heroId, hero] : heroes.dicHeroData) {
        if (!RunOf(heroId).isAlive) _heroIds.Add(heroId);
    }
    // Recorded before the second loop can fill the list, since Use needs to know which kind of
    // hero it holds.
    _hasDeadHero = !_heroIds.empty();
    if (_hasDeadHero) return;
    for (const auto& [heroId, hero] : heroes.dicHeroData) {
        if (heroes.IsHeroUnlocked(heroId) && RunOf(heroId).isAlive) _heroIds.Add(heroId);
    }
}

void ExpeditionReviveWindow::Use() {
    // Both branches below need at least one hero, one to draw at random and one to find a minimum.
    if (_heroIds.empty()) return;
    if (_hasDeadHero) {
        const std::string& heroId = _heroIds[Random::Range(0, _heroIds.Count())];
        ExpeditionHeroInfo& hero = RunOf(heroId);
        hero.isAlive = true;
        hero.hpRatio = ExpeditionDefine::REVIVE_NPC_RESTORE_HP_RATIO;
        expedition().lstHeroOrder.Add(heroId);
        // Sent once the hero is alive and in the order, so listeners such as the map read the
        // finished state.
        expedition().SendEvent(ExpeditionEvent::HERO_ORDER_CHANGE);
        return Tell(GameText::EXPEDITION_HERO_REVIVE_COMPLETE(), REVIVE_SOUND);
    }
    // Of equal ratios the first wins: 0.4, 0.2, 0.2 heals the second hero.
    const auto weakest = std::ranges::min_element(
        _heroIds, {}, [](const std::string& heroId) { return RunOf(heroId).hpRatio; });
    RunOf(*weakest).hpRatio = 1;
    Tell(GameText::EXPEDITION_HERO_RESTORE_HP_COMPLETE(), HEAL_SOUND);
}

}  // namespace tarnwick
