/*
 * Shows gained experience on the level bar and then hands out what the new levels bring. The model
 * is already up to date when WaitAddBattleExperience starts; the bar catches up from
 * _currShowBattleLv, level by level, in one sequence. On an expedition the picks become stars on
 * the map straight away, and elsewhere they are windows that open one after another once the bar
 * has come to rest. The map's door is tried last.
 */
#include "engine/core/Format.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// Lets the last enemy's coins fly home first.
constexpr float EXPERIENCE_DELAY = 0.9f;
constexpr float FULL_BAR_SECONDS = 0.3f;

BattleModel& battle() { return *BattleModel::inst(); }

// How far the model is on the way to the next level; 1 at the top.
float ExperienceRatio() {
    // The top level has no next one to measure against, so it counts as full. Below it, 30 of 120
    // points give 0.25; the casts keep the division from cutting that to 0.
    if (battle().currBattleLv == battle().battleLvMax) return 1;
    const auto& ladder = GameManager::inst()->dicBattleLevelData.At(battle().battleLevelDataId);
    return static_cast<float>(battle().currBattleExperience) /
           static_cast<float>(ladder[battle().currBattleLv].upgradeExperience);
}

void CreatePassiveSkillStars() {
    const int count = battle().waitSelectSkillTimes;
    for (int star = 0; star < count; ++star) {
        BattleManager::inst()->CreateNpc(battle().currMapIndex, NpcType::PASSIVE_SKILL_STAR);
    }
    if (count > 0)
        BattleAssets::inst()->PlaySound(BattleDefine::PASSIVE_SKILL_STAR_SHOW_AUDIO_PATH);
}

// Each window takes one pick off the count as it closes.
Routine OfferSkillPicks() {
    while (battle().waitSelectSkillTimes > 0) {
        WindowManager::Open<BattleSelectSkillWindow>(OpenSelectSkillSource::UPGRADE);
        // The wait comes before the test, so at least one frame passes after each opening. The
        // count is read again only when the window has gone.
        do {
            co_await NextFrame();
        } while (WindowManager::IsOpenedOrOpening<BattleSelectSkillWindow>());
    }
}

}  // namespace

void UIBattleFrame::InitBattleLvAndEx() {
    ShowBattleLv(battle().currBattleLv);
    frmBattleLevel->SetValue(ExperienceRatio());
}

void UIBattleFrame::ShowBattleLv(int level) {
    _currShowBattleLv = level;
    frmBattleLevel->txtBattleLevel->SetText(
        GameText::LEVEL_2(level == battle().battleLvMax ? GameText::LEVEL_MAX_2() : ToText(level)));
}

Routine UIBattleFrame::WaitAddBattleExperience() {
    co_await Seconds(EXPERIENCE_DELAY);
    co_await Until([] { return battle().usingSuperSkillHeroCount == 0; });
    co_await Until([] { return !battle().mainHeroInfo->isHeroDead; });

    // The new filling starts from wherever the last one has got to.
    _sequenceAddBattleExperience.Kill();
    _sequenceAddBattleExperience = FillLevelBar();
    if (battle().IsExpedition()) {
        CreatePassiveSkillStars();
    } else {
        // The member is tested and not a copy, so if later experience replaces the filling, this
        // waits for the new one too.
        co_await Until([this] { return !_sequenceAddBattleExperience; });
        co_await OfferSkillPicks();
    }
    BattleManager::TryOpenMapDoor();
}

Sequence UIBattleFrame::FillLevelBar() {
    const auto fillTo = [this](float value, float seconds) {
        return Tweens::To(
                   this, [this] { return static_cast<float>(frmBattleLevel->value()); },
                   [this](float now) { frmBattleLevel->SetValue(now); }, value, seconds)
            .SetEase(Ease::LINEAR);
    };

    const Sequence sequence = Tweens::Sequence(this);
    float filled = frmBattleLevel->fraction();
    // The level shown moves on only in the callback, so a sequence killed halfway leaves
    // _currShowBattleLv at the level on the bar, and the next filling begins there. From 0.4 of
    // level 3 to half of level 5, the parts take 0.18 s, 0.3 s and 0.15 s, which keeps one speed
    // throughout.
    for (int level = _currShowBattleLv + 1; level <= battle().currBattleLv; ++level) {
        sequence.Append(fillTo(1, (1 - filled) * FULL_BAR_SECONDS)).AppendCallback([this, level] {
            ShowBattleLv(level);
            frmBattleLevel->SetValue(0);
            frmBattleLevel->frmLevelBadge->PlayEffect("punch");
        });
        filled = 0;
    }
    // The last level's callback has emptied the bar, so at the top it is set full in one go.
    if (battle().currBattleLv == battle().battleLvMax) {
        return sequence.AppendCallback([this] { frmBattleLevel->SetValue(1); });
    }
    const float ratio = ExperienceRatio();
    return sequence.Append(fillTo(ratio, ratio * FULL_BAR_SECONDS));
}

}  // namespace tarnwick
