#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyBulletCreater.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "support/Frames.h"
#include "support/stage/BattleStage.h"
#include "support/stage/GameStart.h"

// Times whole frames of the game without drawing.
namespace tarnwick {
namespace {

// A fight in the first section's woods: the real hero shoots at 50 of its real enemies, which run
// their trees and fire their own shots, while the toadstool's orbs fly everywhere at once. The
// enemies and the hero are too tough to fall, so that the storm lasts.
class Storm : BattleStage {
public:
    Storm() {
        Random::Seed(1);
        setenv("LANGUAGE", "en_US", 1);
        setenv("TARNWICK_TIME_SERVERS", "off", 1);
        Clock::Set({2026, 3, 11, 12});
        StartGame();
        Prepare();
        StartArena();
        heroInfo().dicBaseAttribute[AttributeType::HP_FIXED_VALUE] = TOUGH_HERO_HP;
        hero().ChangeBloodMaxValue();
        _enemies = Spawn(Enemies());
        RunSeconds(SETTLE_SECONDS);
    }

    ~Storm() {
        Engine::Shutdown();
        Prefs::Close();
        Clock::Release();
    }

    // One frame, after firing as many orbs as have ended since the last. Bullets stay under their
    // holder only while they fly or are about to, so its count needs no look at each of them.
    void Frame(int bullets) {
        for (int missing = bullets - manager().bullets->childCount(); missing > 0; --missing)
            Fire();
        RunFrames();
    }

    static int BulletsInFlight() { return LiveChildren(*manager().bullets); }
    static int EnemiesAlive() { return LiveChildren(*manager().enemys); }

private:
    static constexpr int ENEMY_COUNT = 50;
    static constexpr int WOODS_ENEMIES[] = {1001, 1002, 1003, 1004, 1005};
    static constexpr int TOUGH_ENEMY = 9100;
    static constexpr int TOUGH_HP = 100'000'000;
    static constexpr float TOUGH_HERO_HP = 1e8f;
    static constexpr int ORB = 100201;
    static constexpr float FIRE_HEIGHT = 0.5f;
    // Where the enemies stand: inside the arena's walls, and not on top of the hero.
    static constexpr float HALF_WIDTH = 4;
    static constexpr float HALF_LENGTH = 6.5f;
    static constexpr float NEAREST_TO_HERO = 2;
    // Past the protection that a hero arrives with.
    static constexpr double SETTLE_SECONDS = 4;

    static List<EnemySpawn> Enemies() {
        List<EnemySpawn> spawns;
        for (int index = 0; index < ENEMY_COUNT; ++index) {
            const int id = TOUGH_ENEMY + index;
            AddEnemy(id, WOODS_ENEMIES[index % std::size(WOODS_ENEMIES)]).hp = TOUGH_HP;
            spawns.Add({.enemyId = id, .createPos = FreePlace()});
        }
        return spawns;
    }

    static Vec3 FreePlace() {
        for (;;) {
            const Vec3 place(Random::Range(-HALF_WIDTH, HALF_WIDTH), 0,
                             Random::Range(-HALF_LENGTH, HALF_LENGTH));
            if (Math::Length(place) >= NEAREST_TO_HERO) return place;
        }
    }

    // For the counters, after the timed frames.
    static int LiveChildren(const SceneObject& container) {
        int live = 0;
        container.ForEachChild(
            [&](const SceneObject& child) { live += child.activeSelf() ? 1 : 0; });
        return live;
    }

    // From an enemy, as its attack would, but in any direction.
    void Fire() {
        const Ref<SceneObject> enemy = Random::Pick(_enemies);
        const auto bullet = EnemyBulletCreater::CreateBullet(ORB);
        bullet->object().SetPosition(Math::WithY(enemy->position(), FIRE_HEIGHT));
        bullet->object().SetEulerAngles({0, Random::Range(0.f, 360.f), 0});
        bullet->Init(ORB, enemy->id(), EnemyType::NORMAL);
    }

    List<Ref<SceneObject>> _enemies;
};

std::optional<Storm> storm;
constexpr double WARM_UP_SECONDS = 3;

void StormFrame(benchmark::State& state) {
    const int bullets = static_cast<int>(state.range(0));
    // Each size has a battle of its own, begun as the others were: in one that has gone on, the
    // enemies have closed round the hero, and every orb passes through more of them.
    static int stormBullets = 0;
    if (std::exchange(stormBullets, bullets) != bullets) {
        storm.reset();
        storm.emplace();
    }
    // For new orbs to spread out, and the pools of their effects to fill.
    for (int frame = 0; frame < Math::RoundToInt(WARM_UP_SECONDS / TEST_FRAME); ++frame)
        storm->Frame(bullets);
    for (auto _ : state) storm->Frame(bullets);
    state.counters["bullets"] = Storm::BulletsInFlight();
    state.counters["enemies"] = Storm::EnemiesAlive();
}

BENCHMARK(StormFrame)->Name("Storm")->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick

// A benchmark that logged an error has timed a fault, so it fails.
int main(int argc, char** argv) {
    using namespace tarnwick;
    Log::SetPrintedLevel(Log::Level::WARNING);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    storm.reset();
    const auto errors = Log::Recent(Log::Level::ERROR);
    for (const std::string& error : errors) std::cerr << "error: " << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
