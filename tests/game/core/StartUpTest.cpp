/*
 * Follows the game from start to readiness: render size, storage permission, tables loaded frame
 * by frame and battle maps read on demand. It also covers the timers, the main-thread queue and
 * the lasting singletons the game relies on. Most tests make the object they need with Make and
 * move it on with RunFrames. Those about absent data use BareResources, which swaps the resource
 * root for a temporary folder and restores it in its destructor.
 */
#include <fstream>
#include <thread>

#include "app/Scenes.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/platform/Permissions.h"
#include "engine/scene/Scenes.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/core/OrvelMainThreadDispatcher.h"
#include "game/core/Singleton.h"
#include "game/core/TimeManager.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// Points the resources at a folder that holds the texts and nothing else.
class BareResources : public testing::Test {
protected:
    BareResources() {
        // The texts are copied first, because after SetRoot the call to Root would no longer lead
        // to the shipped folder.
        std::filesystem::copy(Resources::Root() / "Langue", _folder.path() / "Langue");
        Resources::SetRoot(_folder.path());
    }
    ~BareResources() override { Resources::SetRoot({}); }

    void Write(const std::string& path, std::string_view text) {
        // An output stream does not create folders, so the parents must exist before the file is
        // opened. Writing to the same path again replaces the text.
        std::filesystem::create_directories((_folder.path() / path).parent_path());
        std::ofstream(_folder.path() / path) << text;
    }

private:
    TempFolder _folder;
};

template <class T>
Ref<T> Make() {
    return SceneObject::Create("Object")->Add<T>();
}

TEST(StartUp, LargeScreensAreCappedInTheirOwnShape) {
    // One factor scales both sides: the larger of 720 / width and 1280 / height, and at most 1.
    // For 1200 by 1920 these are 0.6 and 0.667, giving 800 by 1280. A screen that already fits one
    // of the two limits keeps its size.
    const std::pair<Vec2i, Vec2i> cases[] = {
        {{1080, 1920}, {720, 1280}}, {{1080, 2340}, {720, 1560}},  {{1200, 1920}, {800, 1280}},
        {{720, 1600}, {720, 1600}},  {{1080, 1280}, {1080, 1280}},
    };
    for (const auto& [screen, render] : cases) EXPECT_EQ(GameInit::RenderSizeFor(screen), render);
}

TEST(StartUp, TheFirstSceneLoadsOnceStorageIsPermitted) {
    Permissions::SetGranted(GameInit::STORAGE_PERMISSION, false);
    RegisterScenes();
    Scenes::Load(FIRST_SCENE);
    // Ten frames without the permission must lead to one request, not one a frame, and to no
    // loading at all.
    RunFrames(10);
    EXPECT_EQ(Permissions::RequestCount(), 1);
    EXPECT_EQ(GameManager::inst()->dataLoadProgress, 0);

    Message::Send(MsgType::THIRD_DEPENDENCES_OVER);
    EXPECT_TRUE(GameModel::inst()->thirdDependencesOver);

    Permissions::SetGranted(GameInit::STORAGE_PERMISSION, true);
    // This covers the 64 loaders counted in the next test and a few frames around them.
    RunFrames(68);
    EXPECT_TRUE(GameManager::inst()->dataLoadedComplete);

    Scenes::Load("BarScene");
    RunFrames();
    // All three singletons must outlive the change of scene.
    EXPECT_TRUE(GameManager::inst() && Core::inst() && GameInit::inst());
}

TEST(StartUp, TablesLoadOneAFrameAndTheSavedStateAfterThem) {
    const auto game = Make<GameManager>();
    game->Init();
    // Init has already run the first loader, so the progress now equals one step, 1/64. The loop
    // therefore checks before it runs each frame.
    const float step = game->dataLoadProgress;
    const int loaders = Math::RoundToInt(1 / step);
    EXPECT_EQ(loaders, 64);
    for (int done = 1; done <= loaders; ++done) {
        ASSERT_NEAR(game->dataLoadProgress, step * done, 1e-4);
        ASSERT_EQ(game->GetCoin(), 0);
        RunFrames();
    }
    // The tables are done, but the saved state takes further frames, and only then do the coins
    // appear.
    EXPECT_FALSE(game->dataLoadedComplete);
    RunFrames(2);
    EXPECT_TRUE(game->dataLoadedComplete);
    EXPECT_EQ(game->dataLoadProgress, 1);
    EXPECT_EQ(game->GetCoin(), 1500);
    EXPECT_EQ(game->GetPlayerMaxLv(), 80);
}

TEST_F(BareResources, AMissingTableEndsTheProgram) {
    const auto game = Make<GameManager>();
    game->Init();
    RunFrames(5);
    EXPECT_FALSE(game->dataLoadedComplete);
    // A missing table has to end the program with an error status and not leave a half-loaded game
    // running.
    EXPECT_NE(Engine::ExitStatus(), 0);
    ExpectErrors("Data/GameTipData");
}

TEST_F(BareResources, BattleMapsLoadOnFirstUseAndStay) {
    const auto game = Make<GameManager>();
    // The name is listed but has no file yet. The null answer must not be remembered, since the
    // same call succeeds once the file is written.
    game->dicBattleMapDataName["1"]["A"] = {"1_A_1"};
    EXPECT_EQ(game->GetBattleMapData("1", "A", 0), nullptr);

    Write(
        "Data/BattleMapData/1_A_1",
        R"({"name":"A_1","lstMapGridCanThrough":[[true,false]],"lstEnemyData":[[{"enemyId":7}]]})");
    const BattleMapData* map = game->GetBattleMapData("1", "A", 0);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->lstMapGridCanThrough[0][1]);
    EXPECT_EQ(map->lstEnemyData[0][0].enemyId, 7);

    // The new text is not valid JSON, so getting the same pointer back shows that the file is not
    // read twice.
    Write("Data/BattleMapData/1_A_1", "never read");
    EXPECT_EQ(game->GetBattleMapData("1", "A", 0), map);
    // Indexes outside the list and unknown names give null.
    EXPECT_EQ(game->GetBattleMapData("1", "A", -1), nullptr);
    EXPECT_EQ(game->GetBattleMapData("1", "A", 1), nullptr);
    EXPECT_EQ(game->GetBattleMapData("1", "B", 0), nullptr);
    EXPECT_EQ(game->GetBattleMapData("2", "A", 0), nullptr);
}

TEST(StartUp, TimersRunWhileTimeStandsStill) {
    Make<Core>();
    // At scale 0 game time stops, so the timer can only fire by real time.
    Time::SetScale(0);
    bool fired = false;
    TimeManager::Add(0.5f, {GameLifetime(), [&] { fired = true; }}, false);
    RunSeconds(0.6);
    EXPECT_TRUE(fired);
}

TEST(StartUp, DispatchedActionsRunInOrderInOneFrameOfTheMainThread) {
    // The dispatcher cannot be used until a Core has been made.
    EXPECT_THROW(OrvelMainThreadDispatcher::Instance(), Fault);
    const auto core = Make<Core>();
    std::string order;
    std::thread([&] {
        OrvelMainThreadDispatcher::Enqueue([&] {
            order += core->IsMainThread() ? "a" : "?";
            // Queued while the queue is being run, this action still belongs to the same frame and
            // comes after b.
            OrvelMainThreadDispatcher::Enqueue([&] { order += "c"; });
        });
        OrvelMainThreadDispatcher::Enqueue([&] { order += "b"; });
    }).join();
    EXPECT_EQ(order, "");
    RunFrames();
    EXPECT_EQ(order, "abc");
}

class Lighthouse : public OrvelSingleton<Lighthouse> {};

TEST(StartUp, ALastingSingletonIsMadeOnceAndOutlivesItsCopies) {
    const Ref<Lighthouse> first = Lighthouse::Instance();
    Ref<Lighthouse> copy;
    // The scene makes a second instance, which must give way to the first. The first must also
    // survive the loading of the scene.
    Scenes::Register("Shore", [&] { copy = Make<Lighthouse>(); });
    Scenes::Load("Shore");
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(Lighthouse::Instance() == first);
}

}  // namespace
}  // namespace tarnwick
