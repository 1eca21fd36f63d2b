/*
 * Puts made-up rows into BuffModel, adds them by id to the container of a single unit, and checks
 * how repeated buffs stack, which are refused, when they end and when their damage ticks. The row
 * decides the behaviour, so it has to be in the table before AddBuff is called. Time passes only
 * through the Run helpers, and the tests call the container's removal checks themselves.
 */
#include "game/battle/hero/BuffContainer.h"

#include "engine/core/Time.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/runtime/BattleAssets.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using enum BuffStackType;
using enum BuffRemoveType;

class BuffContainerTest : public testing::Test {
protected:
    // Puts the row in the table, and adds it so many times.
    void Add(const BuffData& row, int times = 1) {
        BuffModel::inst()->dicBuffData.Set(row.buffId, row);
        while (times-- > 0) _buffs.AddBuff(nullptr, row.buffId);
    }

    // Declared before the container, which is built from it; members are initialised in this
    // order.
    Ref<SceneObject> _unit = SceneObject::Create("Unit");
    BuffContainer _buffs{_unit};
};

TEST_F(BuffContainerTest, StacksAsTheRowSays) {
    struct Case {
        BuffStackType stacking;
        float limit;
        int instances;
        int count;
        float secondsLeft;
    };
    // One buff of 5 seconds is a second old when three more arrive. None keeps the 4 seconds left,
    // Replace starts again at 5, and StackTime adds 15 to make 19. A limit of 12 caps the whole
    // life, so 11 remain. StackCount raises the count up to its limit but not the time. A limit of
    // 0 means no cap.
    const Case cases[] = {
        {None, 0, 1, 1, 4},        {Replace, 0, 1, 1, 5},    {StackTime, 0, 1, 1, 19},
        {StackTime, 12, 1, 1, 11}, {StackCount, 0, 1, 4, 4}, {StackCount, 3, 1, 3, 4},
        {ExistAll, 0, 4, 1, 4},
    };
    // A new id for each case keeps the buffs of earlier cases, still in the same container, out of
    // its lists.
    int id = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(++id);
        const BuffData row{.buffId = id,
                           .buffStackType = each.stacking,
                           .stackValue = each.limit,
                           .buffRemoveType = TIMEOUT,
                           .buffRemoveValue = 5};
        Add(row);
        RunSeconds(1);
        Add(row, 3);
        const BuffList& held = _buffs.GetBuffsById(id);
        ASSERT_EQ(held.Count(), each.instances);
        EXPECT_EQ(held[0]->buffCount, each.count);
        EXPECT_NEAR(held[0]->destroyTime - Time::Now(), each.secondsLeft, 0.05);
    }
}

TEST_F(BuffContainerTest, AnImmunityRefusesOnlyItsOwnKindOfControl) {
    using enum BuffType;
    for (const BuffType immunity : {IMMUNE_FROZE, IMMUNE_PARALYSIS, IMMUNE_CONTROL}) {
        _buffs.RemoveAllBuff();
        // The immunity has to be held before the controls arrive, as it is their adding that it
        // refuses. IMMUNE_CONTROL refuses both, so neither comparison below holds for it.
        Add({.buffId = 1, .buffType = immunity});
        Add({.buffId = 2, .buffType = FROZE});
        Add({.buffId = 3, .buffType = PARALYSIS});
        EXPECT_EQ(_buffs.HasBuffType(FROZE), immunity == IMMUNE_PARALYSIS);
        EXPECT_EQ(_buffs.HasBuffId(3), immunity == IMMUNE_FROZE);
    }
    _buffs.AddBuff(nullptr, 99);
    ExpectErrors("buff not found, buffId = 99");
}

TEST_F(BuffContainerTest, EndsByTimeByUseAndById) {
    Add({.buffId = 1, .buffStackType = ExistAll, .buffRemoveType = TIMEOUT, .buffRemoveValue = 1});
    // The third argument replaces the row's duration: this one lasts 9 seconds and outlives its
    // twin of 1 second.
    _buffs.AddBuff(nullptr, 1, 9);
    Add({.buffId = 2, .buffRemoveType = REACH_TRIGGER_TIMES, .buffRemoveValue = 2});
    Add({.buffId = 3, .buffStackType = ExistAll}, 3);
    // A copy, so the indices stay put while buffs are removed: 0 and 1 have id 1, 2 has id 2, and
    // 3 to 5 have id 3.
    const BuffList all = _buffs.GetAllBuffs();

    RunSeconds(1.1);
    // Nothing else removes the first buff, and it is missing from the list further down, so this
    // check takes out what it returns.
    EXPECT_EQ(_buffs.CheckTimeoutRemoveBuff(), BuffList{all[0]});
    all[2]->effectTriggerCount = 1;
    EXPECT_TRUE(_buffs.CheckReachTriggerTimesRemoveBuff().empty());
    all[2]->effectTriggerCount = 2;
    EXPECT_EQ(_buffs.CheckReachTriggerTimesRemoveBuff(), BuffList{all[2]});
    _buffs.RemoveBuff(all[2]);
    // By id alone just the first of the three goes; with true, below, all that are left go.
    _buffs.RemoveBuff(3);
    EXPECT_EQ(_buffs.GetAllBuffs(), (BuffList{all[1], all[4], all[5]}));
    _buffs.RemoveBuff(3, true);
    EXPECT_EQ(_buffs.GetBuffsByType(BuffType::NONE), BuffList{all[1]});
}

TEST_F(BuffContainerTest, DamageTicksAfterItsDelayUpToItsLimit) {
    Add({.buffId = 1,
         .buffType = BuffType::DAMAGE_OVER_TIME,
         .buffValue1 = 0.5f,
         .buffValue3 = 0.2f,
         .buffValue4 = 3});
    BuffInfo& burn = *_buffs.GetAllBuffs()[0];
    List<float> ticks;
    // CanTriggerTimeEffect only answers, so the caller must record the time and the count, or the
    // interval and the limit would not work. Ticks come at the delay of 0.2 and then every 0.5, so
    // 0.2, 0.7 and 1.2; running on to 3 seconds would reveal a fourth at 1.7.
    for (; Time::Now() < burn.createTime + 3; RunFrames()) {
        if (!burn.CanTriggerTimeEffect()) continue;
        burn.lastTriggerTime = Time::Now();
        ++burn.effectTriggerCount;
        ticks.Add(Time::Now() - burn.createTime);
    }
    EXPECT_THAT(ticks, testing::Pointwise(testing::FloatNear(0.07f), {0.2f, 0.7f, 1.2f}));
}

TEST_F(BuffContainerTest, AnEffectKeepsItsSizeAndGoesBackToItsPool) {
    const std::string path = "Perfabs/Equip/crossbow";
    BattleAssets::inst()->PreloadGameObject(path, 1);
    // An uneven scale shows that the effect makes up for each axis of its parent, as its world
    // scale must stay 1.
    _unit->SetLocalScale({2, 4, 2});
    Add({.buffId = 1, .buffStackType = Replace, .buffEffectResourcePath = path}, 2);
    ASSERT_EQ(_unit->childCount(), 1);
    EXPECT_EQ(_unit->ChildAt(0)->worldScale(), Vec3(1));

    _buffs.RemoveAllBuff();
    EXPECT_EQ(_unit->childCount(), 0);
    // One was preloaded and one is waiting, so the second adding left no extra effect behind and
    // the removal did not destroy it.
    EXPECT_EQ(BattleAssets::inst()->GetWaitingCount(path), 1);
}

}  // namespace
}  // namespace tarnwick
