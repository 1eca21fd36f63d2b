/*
 * Checks the life of pooled objects: preloaded, taken, returned, cleared, and for effects returned
 * by themselves once played. Objects are pushed back under the path they were taken from, and the
 * waiting count shows whether each came back once. Errors that a misuse should log are claimed
 * with ExpectErrors right after it.
 */
#include "game/battle/runtime/BattleAssets.h"

#include "engine/core/Time.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/ui/ParticleSystemTool.h"
#include "support/Frames.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

constexpr const char* PATH = "Perfabs/Equip/crossbow";

BattleAssets& Assets() { return *BattleAssets::inst(); }

TEST(BattleAssets, APoolReusesItsObjectsAndGrowsOnlyWhenEmpty) {
    ASSERT_TRUE(Assets().PreloadGameObject(PATH, 2));
    const auto holder = SceneObject::Create("Holder");
    List<Ref<SceneObject>> taken;
    // Two are preloaded, so the third has to be made on demand. It stays in the pool afterwards,
    // which is why three wait below.
    for (int count = 0; count < 3; ++count) {
        const auto object = taken.emplace_back(Assets().GetGameObjectFromPool(PATH));
        EXPECT_TRUE(object->IsActiveInHierarchy());
        EXPECT_FALSE(object->IsKeptAcrossScenes());
        object->SetParent(holder);
    }
    for (const auto& object : taken) Assets().PushGameObjectToPool(PATH, object);
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_FALSE(taken[0]->activeSelf());
    EXPECT_TRUE(taken[0]->IsKeptAcrossScenes());

    // A second return is refused with an error. If it were taken, the pool could hand one object
    // to two users.
    Assets().PushGameObjectToPool(PATH, taken[0]);
    ExpectErrors("对象重复回收：");
    EXPECT_EQ(Assets().GetWaitingCount(PATH), 3);

    // The last one returned would be the next one out. Destroyed while it waits, it must be
    // skipped in favour of the one before it.
    taken[2]->Destroy();
    EXPECT_EQ(Assets().GetGameObjectFromPool(PATH), taken[1]);
}

TEST(BattleAssets, ClearingDestroysOnlyWhatWaitsAndIgnoresLateReturns) {
    Assets().PreloadGameObject(PATH, 2);
    const auto waiting = Assets().GetGameObjectFromPool(PATH);
    const auto inUse = Assets().GetGameObjectFromPool(PATH);
    Assets().PushGameObjectToPool(PATH, waiting);
    // With no pool under that path, the object stays in use and untouched.
    Assets().PushGameObjectToPool("Elsewhere", inUse);
    ExpectErrors("资源 Elsewhere 没有创建对象池");

    Assets().ClearAllAssets();
    // The pool is gone by now, but an object that comes home late is left active.
    Assets().PushGameObjectToPool(PATH, inUse);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(inUse->activeSelf());
    EXPECT_FALSE(Assets().GetGameObjectFromPool(PATH));
    ExpectErrors("没有创建对象池");
}

// Played, it goes back once its particles have played, in scaled time; taken off what it plays on,
// it goes back at once, and its next use plays out in full.
TEST(BattleAssets, AnEffectGoesBackToItsPoolOnceItHasPlayed) {
    constexpr const char* FLASH = "Perfabs/EnemyBullets/Flash";
    ASSERT_TRUE(Assets().PreloadGameObject(FLASH, 1));
    const auto effect = AutoPushEffectToPool::Play(FLASH, Vec3(0));
    const float seconds = ParticleSystemTool::GetParticleSystemTime(*effect);
    // The halves and quarters below need an effect that lasts several frames.
    ASSERT_GT(seconds, 4 * TEST_FRAME);
    RunSeconds(seconds / 2);
    // Twice its length passes while time stands still, and the effect must not end.
    Time::SetScale(0);
    RunSeconds(seconds * 2);
    EXPECT_TRUE(effect->activeSelf());
    Time::SetScale(1);
    RunSeconds(seconds);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(effect->Find<AutoPushEffectToPool>());
    EXPECT_EQ(Assets().GetWaitingCount(FLASH), 1);

    const auto holder = SceneObject::Create("Holder");
    const auto early = AutoPushEffectToPool::PlayOn(*holder, FLASH, Vec3(0));
    // The same object again, so what the first use left behind would show.
    EXPECT_EQ(early, effect);
    RunSeconds(seconds / 2);
    AutoPushEffectToPool::RemoveAllOn(*holder);
    EXPECT_FALSE(early->activeSelf());
    const auto again = AutoPushEffectToPool::Play(FLASH, Vec3(0));
    // Three quarters in, it still plays. Had the half played before been counted, it would have
    // ended by now.
    RunSeconds(seconds * 3 / 4);
    EXPECT_TRUE(again->activeSelf());
    RunSeconds(seconds / 2 + 2 * TEST_FRAME);
    EXPECT_FALSE(again->activeSelf());
    // One waiting object means that the early removal and the timer did not both return it.
    EXPECT_EQ(Assets().GetWaitingCount(FLASH), 1);
}

TEST(BattleAssets, AMissingSoundIsAnErrorUnlessLoadingFoundItMissing) {
    EXPECT_EQ(Assets().GetPreloadedAudio("Sound/None"), nullptr);
    ExpectErrors("资源Sound/None没有预加载");
    // The flag leads to another error, about a sound that cannot be found.
    EXPECT_EQ(Assets().GetPreloadedAudio("Sound/None", true), nullptr);
    ExpectErrors("找不到音频资源Sound/None");
    // Once loading has been tried, asking gives null and no error is expected.
    Assets().PreloadAudio("Sound/None");
    EXPECT_EQ(Assets().GetPreloadedAudio("Sound/None"), nullptr);
}

}  // namespace
}  // namespace tarnwick
