#include <bit>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"
#include "engine/data/TempFolder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/data/PrefsKey.h"
#include "journeys/FaultPlay.h"
#include "playtest/Bot.h"
#include "support/ScopedVariable.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

constexpr uint64_t SEED = 7;
constexpr int SECTION = 4;
const List<int> PETS{2001, 2002};
constexpr double FIGHT_SECONDS = 30;
constexpr int FRAMES_PER_DIGEST = 15;

uint64_t Mix(uint64_t hash, uint64_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

uint64_t Mix(uint64_t hash, Vec3 point) {
    for (const float each : {point.x, point.y, point.z})
        hash = Mix(hash, std::bit_cast<uint32_t>(each));
    return hash;
}

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// What the game is at this frame: the next draw of the random source, every live object by id,
// name and place, and the health of the heroes and of the enemies. A copy of the source is drawn
// from, so that taking the digest changes nothing.
std::string Digest() {
    RandomStream source = Random::Source();
    uint64_t places = 0;
    int objects = 0;
    for (const Ref<SceneObject>& root : World::inst()->Roots()) {
        root->ForSubtree([&](SceneObject& object) {
            if (!object.IsActiveInHierarchy()) return;
            ++objects;
            places = Mix(Mix(Mix(places, object.id()), std::hash<std::string>()(object.name)),
                         object.position());
        });
    }
    std::string heroes;
    uint64_t enemyHealth = 0;
    int enemies = 0;
    if (BattleManager::inst()) {
        for (const Shared<BattleHeroInfo>& hero : BattleModel::inst()->AllHeroes())
            heroes += Format(" {0}", hero->currHp);
        for (const Ref<EnemyBehaviour>& enemy : World::inst()->FindAll<EnemyBehaviour>()) {
            ++enemies;
            enemyHealth = Mix(enemyHealth, std::bit_cast<uint32_t>(enemy->GetHpRatio()));
        }
    }
    return Format("frame {0} draw {1} objects {2} places {3} heroes{4} enemies {5} health {6}",
                  Time::FrameCount(), source.Next(), objects, Hex(places), heroes, enemies,
                  Hex(enemyHealth));
}

// Two pets come along, which the middling save has not yet unlocked.
void TakePets(const List<int>& pets) {
    Json info = Json::Parse(Prefs::GetString(PrefsKey::PET_INFO));
    Json chosen = Json::Array();
    for (const int pet : pets) {
        Json one = info.At(std::to_string(pet));
        one.Set("unlocked", true);
        info.Set(std::to_string(pet), one);
        chosen.Add(pet);
    }
    Prefs::SetString(PrefsKey::PET_INFO, info.Dump());
    Prefs::SetString(PrefsKey::BATTLE_PET, chosen.Dump());
    Prefs::SetInt(PrefsKey::PET_FUNCTION_UNLOCKED, 1);
    Prefs::SetInt(PrefsKey::PET_BATTLE_GRID_2_UNLOCKED, 1);
}

// Opens the sections up to that one, and selects it.
void ChooseSection(int section) {
    Json passed = Json::Parse(Prefs::GetString(PrefsKey::SECTION_PASS_INFO));
    Json normal = passed.At("NORMAL_MODE");
    normal.Set("currSectionIndex", section - 1);
    passed.Set("NORMAL_MODE", normal);
    Prefs::SetString(PrefsKey::SECTION_PASS_INFO, passed.Dump());
    Prefs::SetInt(PrefsKey::SELECT_SECTION_INDEX, section - 1);
}

struct Course {
    List<std::string> digests;
    FightResult result;
};

// A player who has passed the first section plays a later one with two pets, on a new save of its
// own, through the bot.
Course Play(uint64_t seed) {
    const TempFolder folder;
    Driver driver(folder.path() / "save.db");
    FaultPlay::Fill(FaultPlay::SaveKind::MIDDLING);
    ChooseSection(SECTION);
    TakePets(PETS);
    driver.Seed(seed);
    driver.Start();
    EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    driver.Tap("btnStart");
    driver.WaitUntil([&] { return driver.scene() == "BattleScene"; }, 20, "the battle");

    Course course;
    driver.afterFrame = [&] {
        if (Time::FrameCount() % FRAMES_PER_DIGEST == 0) course.digests.Add(Digest());
    };
    course.result = Bot(driver).Fight(FIGHT_SECONDS);
    driver.afterFrame = nullptr;
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    return course;
}

// Where two courses first part: the digest of each at that frame, or the end of one.
std::string Parting(const Course& a, const Course& b) {
    const auto at = [](const Course& course, int index) {
        return index < course.digests.Count() ? course.digests[index] : "the end";
    };
    for (int index = 0; index < std::max(a.digests.Count(), b.digests.Count()); ++index) {
        if (at(a, index) != at(b, index)) return at(a, index) + "\n" + at(b, index);
    }
    return "";
}

// Two new games with one seed go the same way, frame by frame: enemies, bullets, skills and pets
// move alike, the same chances fall and the battle ends alike, even on a device in another time
// zone. A game with another seed between them leaves nothing behind that would change the next.
TEST(ReplayTest, TheSameSeedPlaysTheSameBattle) {
    const Course first = Play(SEED);
    const Course other = Play(SEED + 1);
    const Course again = [] {
        const ScopedVariable zone("TZ", CENTRAL_EUROPE);
        return Play(SEED);
    }();

    ASSERT_GT(first.digests.Count(), FIGHT_SECONDS * Screen::FRAME_RATE / FRAMES_PER_DIGEST / 2);
    EXPECT_NE(Parting(first, other), "");
    EXPECT_EQ(Parting(first, again), "");
    EXPECT_EQ(ToJson(first.result).Dump(), ToJson(again.result).Dump());
}

}  // namespace
}  // namespace tarnwick
