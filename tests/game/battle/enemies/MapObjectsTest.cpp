/*
 * Places turrets, spikes, characters, stars and a healing pad in a running battle and checks when
 * they act on the hero. Much turns on whether the map is passed: turrets fire while it is not, and
 * characters appear after the PASS_MAP message, from when on touching one takes it away. Tests set
 * the battle count and health before sending that message, since these decide who appears, and
 * reset currMapNpcDialogComplete for each new character. The waits give figures time to rise and
 * windows time to open.
 */
#include <string_view>

#include "engine/physics/Collider.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/Message.h"
#include "game/ui/WindowManager.h"
#include "support/game/MapObjectTest.h"

namespace tarnwick {
namespace {

class MapObjectsTest : public MapObjectTest {
protected:
    // An arena whose middle cell is walled in: a star can lie nowhere else.
    static BattleMapData Penned() {
        BattleMapData penned = Arena();
        for (int i = -2; i <= 2; ++i) {
            auto& grid = penned.lstMapGridCanThrough;
            grid[5 + i][6] = grid[5 + i][10] = grid[3][8 + i] = grid[7][8 + i] = false;
        }
        return penned;
    }
    // Looks at the first child, because the placed object itself is active while its figure is
    // still hidden.
    static bool IsShown(Ref<SceneObject> character) {
        return character->ChildAt(0)->IsActiveInHierarchy();
    }
    static int BulletCount() { return manager().bullets->childCount(); }
    static Vec2i CellsFromHero(Ref<SceneObject> object) {
        const PlacedMap map = PlacedMap::Current();
        return map.CellAt(object->position()) - map.CellAt(HeroPosition());
    }
    // Sets ratio and points together, as both are stored and would otherwise disagree.
    static void SetHpRatio(float ratio) {
        heroInfo().currHpRatio = ratio;
        heroInfo().currHp = static_cast<int>(heroInfo().hpMax * ratio);
    }
};

TEST_F(MapObjectsTest, TurretsFireOnlyWhileTheirMapIsFoughtOver) {
    const struct {
        const char* name;
        int volley;
    } turrets[] = {{"A_Spinner_1", 4}, {"A_Cannon_1", 1}, {"A_Mortar_1", 1}};
    for (const auto& [name, volley] : turrets) {
        SCOPED_TRACE(name);
        battle().currMapPassed = true;
        const auto turret = Place(name, {0, 0, 5});
        // Stands on the next map, so a shot from it would raise the count above the volley.
        const auto ofNextMap = Place(name, {0, 0, -5}, 1);
        // By the end of this wait the bullets of the turret before must be gone too, since the
        // count covers the whole battle.
        RunSeconds(7);
        EXPECT_EQ(BulletCount(), 0);

        battle().currMapPassed = false;
        RunUntil([] { return BulletCount() > 0; }, 2.5);
        RunSeconds(0.2);
        EXPECT_EQ(BulletCount(), volley) << "none may burst on its own turret";
        turret->Get<ObstacleBehaviourBase>()->RemoveSelf();
        ofNextMap->Get<ObstacleBehaviourBase>()->RemoveSelf();
    }
}

TEST_F(MapObjectsTest, ACannonHitsAHeroToItsRight) {
    Place("A_Cannon_1", {3, 0, 0});
    RunUntil([] { return heroInfo().currHp < heroInfo().hpMax; }, 4);
}

TEST_F(MapObjectsTest, SpikesHurtOnceEachTimeTheyRise) {
    // Without dodging, no hit is lost to chance.
    heroInfo().dicBaseAttribute[AttributeType::DODGE] = 0;
    Place("A_Spikes_1", HeroPosition());
    const auto lost = [] { return heroInfo().hpMax - heroInfo().currHp; };
    // Looks are taken at 0.4, 0.7, 4.3 and 4.9 seconds. The first rise falls between the first two
    // and the second between the last two; standing there in the meantime costs nothing more.
    RunSeconds(0.4);
    EXPECT_EQ(lost(), 0);
    RunSeconds(0.3);
    const int hit = lost();
    EXPECT_GT(hit, 0);
    RunSeconds(3.6);
    EXPECT_EQ(lost(), hit);
    RunSeconds(0.6);
    EXPECT_EQ(lost(), 2 * hit);
}

TEST_F(MapObjectsTest, ACharacterAppearsOrLeavesWhenItsMapIsPassed) {
    // The star needs three battles, and the mystery man needs health below full as well. A
    // character that stays away leaves the dialogue marked as complete, which is why the flag is
    // cleared for each case.
    const struct {
        const char* name;
        int battles;
        float hpRatio;
        bool appears;
    } cases[] = {{"Angel_1", 0, 1, true},
                 {"Demon_1", 0, 1, true},
                 {"ForgingTransfer_1", 0, 1, true},
                 {"LuckyStar_1", 2, 1, false},
                 {"LuckyStar_1", 3, 1, true},
                 {"AddHpMysteryMan_1", 2, 0.5f, false},
                 {"AddHpMysteryMan_1", 3, 1, false},
                 {"AddHpMysteryMan_1", 3, 0.5f, true}};
    for (const auto& [name, battles, hpRatio, appears] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2}", name, battles, hpRatio));
        battle().enterBattleCount = battles;
        battle().currMapNpcDialogComplete = false;
        SetHpRatio(hpRatio);
        const auto character = Place(name, {0, 0, 4});
        EXPECT_FALSE(IsShown(character));
        Message::Send(MsgType::PASS_MAP);
        RunSeconds(0.8);
        EXPECT_EQ(IsShown(character), appears);
        EXPECT_EQ(battle().currMapNpcDialogComplete, !appears);
        if (appears) character->Get<ObstacleBehaviourBase>()->RemoveSelf();
    }
}

TEST_F(MapObjectsTest, TouchingACharacterOpensTheDoorUnlessAPickIsOwed) {
    Owner listener;
    int openings = 0;
    Message::AddListener(MsgType::OPEN_MAP_DOOR, &listener, [&] { ++openings; });
    const auto ofNextMap = Place("Demon_1", HeroPosition(), 1);
    for (const int picksOwed : {0, 1}) {
        battle().currMapNpcDialogComplete = false;
        const auto character = Place("Angel_1", HeroPosition());
        RunSeconds(1);
        EXPECT_TRUE(character->activeSelf());
        Message::Send(MsgType::PASS_MAP);
        // Reset after the message, so that openings caused by the touch are counted: 1 with no
        // pick owed, 0 with one.
        openings = 0;
        battle().waitSelectSkillTimes = picksOwed;
        RunSeconds(0.8);
        EXPECT_FALSE(character->activeSelf());
        EXPECT_FALSE(IsShown(ofNextMap));
        EXPECT_EQ(openings, 1 - picksOwed);
        WindowManager::CloseAllWindow();
    }
}

// The camera looks down from in front, so a hero well in front of a figure is drawn over its hem,
// and one a step behind has its feet hidden by it: either way the player sees them meet.
TEST_F(MapObjectsTest, AHeroMeetsACharacterWhereverItIsSeenToOverlapIt) {
    // The offset runs from the figure to the hero. The reach differs by side: 2 below but not 2.4,
    // 1.5 above but not 2.1, 1.3 aside but not 2.1.
    const struct {
        const char* side;
        Vec3 offset;
        bool meets;
    } places[] = {{"below, head over the hem", {0, 0, -2}, true},
                  {"at the door behind the wheel's place, half hidden by it", {0, 0, 2.7f}, false},
                  {"above, feet behind it", {0, 0, 1.5f}, true},
                  {"to its left", {-1.3f, 0, 0}, true},
                  {"to its right", {1.3f, 0, 0}, true},
                  {"clear below", {0, 0, -2.4f}, false},
                  {"clear aside", {2.1f, 0, 0}, false},
                  {"clear above", {0, 0, 2.1f}, false}};
    // Enough battles and little enough health for the mystery man to appear.
    battle().enterBattleCount = 3;
    SetHpRatio(0.5f);
    for (const char* name : {"Angel_1", "Demon_1", "Chief_1", "Turntable_1", "AddHpMysteryMan_1",
                             "ForgingTransfer_1"}) {
        // Copied and not bound by reference, because meets is changed for the wheel.
        for (auto [side, offset, meets] : places) {
            SCOPED_TRACE(Format("{0} {1}", name, side));
            // The wheel stands taller, and hides a hero further behind it.
            if (std::string_view(name) == "Turntable_1" && offset.z > 0) meets = true;
            battle().currMapNpcDialogComplete = false;
            const auto character = Place(name, HeroPosition() - offset);
            Message::Send(MsgType::PASS_MAP);
            RunSeconds(0.8);
            EXPECT_EQ(!character->activeSelf(), meets);
            if (character->activeSelf()) character->Get<ObstacleBehaviourBase>()->RemoveSelf();
            WindowManager::CloseAllWindow();
        }
    }
}

// A figure that appears where the hero already stands meets him as if he had walked in, once:
// whether he waited there all along, or stood rooted by his super skill, out of reach of any
// touch, while it rose.
TEST_F(MapObjectsTest, AFigureThatAppearsWhereTheHeroStandsMeetsHimOnce) {
    const struct {
        const char* name;
        const char* window;
    } figures[] = {{"Angel_1", "BattleAngelWindow"},
                   {"Demon_1", "BattleDevilWindow"},
                   {"Turntable_1", "BattleLuckyWheel2Window"},
                   {"AddHpMysteryMan_1", "BattleMysteryManWindow"},
                   {"ForgingTransfer_1", "BattleForgingWindow"}};
    Owner listener;
    int openings = 0;
    WindowManager::windowOpenCallback().Add(&listener, [&] { ++openings; });
    const auto body = manager().hero->Get<CapsuleCollider>();
    battle().enterBattleCount = 3;
    SetHpRatio(0.5f);
    for (const auto& [name, window] : figures) {
        for (const bool rooted : {false, true}) {
            SCOPED_TRACE(Format("{0} rooted {1}", name, rooted));
            battle().currMapNpcDialogComplete = false;
            RunSeconds(2);
            const auto figure = Place(name, HeroPosition());
            // A body without its collider cannot be touched, so a rooted hero is missed while the
            // figure rises. Once the collider is back the figure must still meet him, although he
            // has not stepped in anew.
            body->SetEnabled(!rooted);
            openings = 0;
            Message::Send(MsgType::PASS_MAP);
            RunSeconds(0.8);
            body->SetEnabled(true);
            RunSeconds(1);
            EXPECT_FALSE(figure->activeSelf());
            EXPECT_TRUE(WindowManager::IsOpenedOrOpening(window));
            // Counts windows whatever their name, so neither a second opening nor a further window
            // would pass.
            EXPECT_EQ(openings, 1);
            if (figure->activeSelf()) figure->Get<ObstacleBehaviourBase>()->RemoveSelf();
            WindowManager::CloseAllWindow();
        }
    }
}

TEST_F(MapObjectsTest, StarsLieAwayFromTheHeroWhereItCanWalk) {
    battle().enterBattleCount = 3;
    // Twenty draws are tried because places vary. The position given to Place does not matter: a
    // skill star lies exactly 4 cells off along its longer axis, and a lucky star, once the map is
    // passed, at least 3 columns aside and 3 lines ahead.
    for (int draw = 0; draw < 20; ++draw) {
        const Vec2i skill = glm::abs(CellsFromHero(Place("PassiveSkillStar_1", {0, 0, 0})));
        EXPECT_EQ(std::max(skill.x, skill.y), 4);
        const auto lucky = Place("LuckyStar_1", {0, 0, 0});
        Message::Send(MsgType::PASS_MAP);
        EXPECT_GE(std::abs(CellsFromHero(lucky).x), 3);
        EXPECT_GE(CellsFromHero(lucky).y, 3);
    }

    // With no cell open at that distance, the star falls back to the middle one, here the hero's
    // own.
    StartArena(Penned());
    EXPECT_EQ(CellsFromHero(Place("PassiveSkillStar_1", {3, 0, 3})), Vec2i(0));
}

TEST_F(MapObjectsTest, StarsTouchedTogetherOfferTheirPicksInTurn) {
    // Penned in, the hero stands where both stars must lie.
    StartArena(Penned());
    manager().hero->SetPosition({0, 0, 0});
    const List<Ref<SceneObject>> stars{Place("PassiveSkillStar_1", {3, 0, 3}),
                                       Place("PassiveSkillStar_1", {3, 0, 3})};
    const auto picks = [] { return WindowManager::IsOpenedOrOpening("BattleSelectSkillWindow"); };
    const auto left = [&] {
        return stars.Where([](auto star) { return star->activeSelf(); }).Count();
    };
    // The first star opens a pick and stays until that window is closed; then the second opens its
    // own. So the stars left go from 2 to 1 to 0, one for each closing.
    RunSeconds(1);
    EXPECT_TRUE(picks());
    EXPECT_EQ(left(), 2);
    WindowManager::CloseAllWindow();
    RunSeconds(1);
    EXPECT_TRUE(picks());
    EXPECT_EQ(left(), 1);
    WindowManager::CloseAllWindow();
    RunSeconds(1);
    EXPECT_FALSE(picks());
    EXPECT_EQ(left(), 0);
}

TEST_F(MapObjectsTest, AHealingPadWorksOnce) {
    SetHpRatio(0.2f);
    // From 0.2 of full health the pad adds 0.3, about half in all, and the second visit must find
    // the same number.
    const int healed = heroInfo().currHp + static_cast<int>(0.3f * heroInfo().hpMax);
    Place("A_HealPad_1", {2, 0, 0});
    for (int visit = 0; visit < 2; ++visit) {
        StepTo({2, 0, 0});
        EXPECT_EQ(heroInfo().currHp, healed);
        StepTo({0, 0, 0});
    }
}

}  // namespace

}  // namespace tarnwick
