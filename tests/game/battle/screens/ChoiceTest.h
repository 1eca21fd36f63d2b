#pragma once

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleScreenTest.h"

namespace tarnwick {

// A battle whose offers come from skills of the test's own.
class ChoiceTest : public BattleScreenTest {
protected:
    // These eight exist, do nothing and have no limit.
    enum { A = 9001, B, C, D, E, F, G, H };

    void SetUp() override {
        BattleScreenTest::SetUp();
        for (int id = A; id <= H; ++id) Skill(id) = {.skillId = id, .effectId = id};
        for (int id = A; id <= H; ++id) Skill(id).skillIconPath = "devil_heart";
    }

    static SkillData& Skill(int id) { return SkillModel::inst()->dicSkillData[id]; }
    static void AddEffect(int skillId, SkillEffectData effect) {
        effect.effectId = skillId;
        SkillModel::inst()->dicSkillEffectData[skillId].Add(effect);
    }
    static SkillDraw::Pool PoolOf(const List<int>& ids, int weight = 1) {
        SkillDraw::Pool pool;
        for (const int id : ids) pool.Add({.skillId = id, .weight = weight});
        return pool;
    }
    // Leaves the hero nothing but these, for level-ups.
    static void SetPool(const List<int>& ids, BattleHeroInfo& hero = heroInfo()) {
        hero.skillPools() = {};
        hero.lstUpgradeSkill = PoolOf(ids);
    }
    template <class Skills>
    static List<int> IdsOf(const Skills& skills) {
        List<int> ids;
        for (const auto& skill : skills) ids.Add(skill->skillId);
        return ids;
    }
    // What the player has picked.
    static List<int> Picked() { return IdsOf(heroInfo().lstSelectedBattleSkill); }

    // Its skin, once its entrance is over.
    template <class W, class... Args>
    static auto& Open(Args... arguments) {
        const Ref<W> window = WindowManager::Open<W>(arguments...);
        RunSeconds(0.6);
        EXPECT_EQ(Time::Scale(), 0);
        return *window->skin();
    }
    template <class W>
    static auto& SkinOf() {
        RunUntil([] { return WindowManager::IsOpenedOrOpening<W>(); });
        return Open<W>();
    }
    template <class W>
    static void ExpectClosedAndRunning() {
        RunUntil([] { return !WindowManager::IsOpenedOrOpening<W>(); }, 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(battle().waitSelectSkillTimes, 0);
    }
    // Quits the battle's scene, and takes the section up again from its saved records.
    static void Resume(int section) {
        LeaveBattle();
        StartSection(section);
        ASSERT_TRUE(battle().enterNotCompleteBattle);
    }
    // The same after a kill: the save holds what was written up to now, and nothing that the
    // battle's windows would write as they close.
    static void KillAndResume(int section) {
        List<std::pair<std::string, Prefs::Value>> store;
        for (const std::string& key : Prefs::Keys()) store.Add({key, *Prefs::Get(key)});
        LeaveBattle();
        WindowManager::CloseAllWindow();
        RunFrames(2);
        Prefs::DeleteAll();
        for (const auto& [key, value] : store) Prefs::Set(key, value);
        StartSection(section);
        ASSERT_TRUE(battle().enterNotCompleteBattle);
    }
};

}  // namespace tarnwick
