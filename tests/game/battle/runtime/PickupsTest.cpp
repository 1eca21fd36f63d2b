/*
 * Checks what a fallen enemy leaves behind and the numbers that float over the fight. Loot is
 * followed from the enemy's drop, which credits the battle model, through the pickups and sprays
 * found in the world, to the flight that removes them; hearts are followed on to the hero's
 * health. The text tests let frames pass and then compare the rectangles of the drawn letters with
 * the hero's bar, the top rows, the screen and one another. Pickups and particles are counted over
 * the whole world, so one round must clear its own away before the next is counted.
 */
#include <map>
#include <set>

#include "engine/data/Prefs.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/battle/runtime/DropItemBehaviour.h"
#include "game/battle/runtime/DropItemManager.h"
#include "game/battle/runtime/EnemyDropBehaviour.h"
#include "game/battle/runtime/FlyMoneyEffect.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/battle/screens/UIDamageTextFrame.h"
#include "game/battle/screens/UIDropItem.h"
#include "game/battle/screens/UIHeroHeadBar.h"
#include "game/core/EventCenter.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemModel.h"
#include "support/Rects.h"
#include "support/game/BattleTest.h"
#include "support/game/Drops.h"
#include "widgets/Container.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

class PickupsTest : public BattleTest {
protected:
    // Each call makes a new body near the hero, so that no drop settings pass from one enemy to
    // the next.
    static EnemyDropBehaviour& Carrier() {
        const auto body = SceneObject::Create("Carrier");
        body->SetPosition(manager().hero->position() + Vec3(2, 0, 4));
        return *body->Add<EnemyDropBehaviour>();
    }
    // Coins and hearts both fly as FlyMoneyEffect sprays and are counted alike here, so a test
    // must see to it that only one kind is about.
    static int ParticleCount() {
        int count = 0;
        for (const auto& spray : World::inst()->FindAll<FlyMoneyEffect>()) {
            count += spray->object().Get<ParticleSystem>()->particles().Count();
        }
        return count;
    }
    static int PickupCount() { return World::inst()->FindAll<DropItemBehaviour>().Count(); }

    // They are taken away before they can heal.
    static int HeartsFrom(const EnemyData& enemy, bool lastBoss = false, bool summoned = false) {
        // The carrier is given no coins and no items and the last argument is false, so the
        // particles that appear are hearts.
        Carrier().CreateDropItems(enemy, lastBoss, summoned, false);
        RunFrames(2);
        const int hearts = ParticleCount();
        for (const auto& spray : World::inst()->FindAll<FlyMoneyEffect>()) spray->RemoveSelf();
        return hearts;
    }

    // 600 is the highest health that still gives the smallest spray of coins; 601 gives the next
    // one.
    const EnemyData _weak{.enemyType = EnemyType::NORMAL, .hp = 600};
    const EnemyData _boss{.enemyType = EnemyType::BOSS};
};

TEST_F(PickupsTest, LootIsCreditedAtOnceAndFliesInWhenCalled) {
    StartArena();
    for (const bool showsCoins : {true, false}) {
        battle().lstDropedInfo.clear();
        battle().getedCoin = 0;
        EnemyDropBehaviour& loot = Carrier();
        loot.lstDropItems = Drops("101x2 201x5 77777x1 101x1");
        loot.dropCoin = 30;
        // The switch hides only the spray: the 30 coins are credited in both rounds.
        loot.showDropCoinEffect = showsCoins;
        loot.CreateDropItems(_weak, false, false, true);
        // The two lots of 101 are credited as one, 2 + 1 = 3, and 77777 is not credited at all.
        EXPECT_EQ(TextOf(battle().lstDropedInfo), "101x3 201x5");
        EXPECT_EQ(battle().getedCoin, 30);

        RunSeconds(3);
        // Pickups are not merged as the credit is: of the four lots, the three that were credited
        // each lie on the ground by themselves, and wait there until they are called.
        EXPECT_EQ(PickupCount(), 3);
        EXPECT_EQ(ParticleCount(), showsCoins ? 4 : 0);
        EventCenter::Broadcast(SelfEventType::DropItemsFlyStart);
        RunSeconds(0.6);
        EXPECT_EQ(PickupCount() + ParticleCount(), 0);
    }
}

TEST_F(PickupsTest, APickupThatIsCalledEarlyFirstComesToRest) {
    StartArena();
    DropItemManager::inst()->CreateDropItem(Drops("101x1")[0], {0, 0, 2}, 1);
    // The call comes before the pickup has had a single frame. It must be neither lost nor obeyed
    // at once: the pickup is still there after 1.4 seconds and gone by 1.9.
    EventCenter::Broadcast(SelfEventType::DropItemsFlyStart);
    RunSeconds(1.4);
    EXPECT_EQ(PickupCount(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(PickupCount(), 0);
}

TEST_F(PickupsTest, TheCoinsShownFollowTheEnemyAndThePlayersChoice) {
    const auto counts = [&] {
        List<int> result;
        // The first three stand on either side of the limits: 600 gives 4, 601 gives 8 and 1001
        // gives 12. The boss has no health set, so its 24 come from its type.
        for (const EnemyData& enemy : {_weak, EnemyData{.hp = 601}, EnemyData{.hp = 1001}, _boss}) {
            result.Add(EnemyDropBehaviour::GetMoneyEffectParticleCount(enemy));
        }
        return result;
    };
    EXPECT_EQ(counts(), (List<int>{4, 8, 12, 24}));
    // At 25 percent each count is a quarter of the one before: 4, 8, 12 and 24 become 1, 2, 3 and
    // 6.
    Prefs::SetInt(PrefsKey::DROP_COIN_SHOW_RATIO, 25);
    EXPECT_EQ(counts(), (List<int>{1, 2, 3, 6}));
}

TEST_F(PickupsTest, HeartsAreRationedExceptFromTheLastBoss) {
    StartSection(1);
    GameConfig::inst()->dropHeartClearEnemyTimeIntervalMin = 2;
    // The ration counts drops and not hearts: the first drop below gives two hearts and the second
    // one, and then it is used up. The refusals in between take nothing from it.
    battle().leftDropHeartCount = 2;
    battle().totalEnemyWaveIndex = 3;
    EXPECT_EQ(HeartsFrom(_weak), 0) << "the hero is unhurt";
    heroInfo().currHpRatio = 0.1f;
    EXPECT_EQ(HeartsFrom(_weak, false, true), 0) << "summoned";
    EXPECT_EQ(HeartsFrom(_weak), 2);
    // The last drop was at wave 3. With an interval of 2, wave 5 is still too soon and wave 6 is
    // the first that will do, so the gap must be greater than the interval.
    battle().totalEnemyWaveIndex = 5;
    EXPECT_EQ(HeartsFrom(_weak), 0) << "too soon";
    battle().totalEnemyWaveIndex = 6;
    // Two hearts need a health ratio below this limit; exactly on it there is one.
    heroInfo().currHpRatio = GameConfig::inst()->triggerDrop2HeartHpRatio;
    EXPECT_EQ(HeartsFrom(_weak), 1);
    battle().totalEnemyWaveIndex = 20;
    EXPECT_EQ(HeartsFrom(_weak), 0) << "used up";
    EXPECT_EQ(HeartsFrom(_boss), 0);
    // The last boss gives its two hearts though the ration is empty, where any other boss gives
    // none.
    EXPECT_EQ(HeartsFrom(_boss, true), 2);
    // On a map of group G even the last boss drops no hearts.
    battle().lstMapBriefData[0].battleMapGroup = "G";
    EXPECT_EQ(HeartsFrom(_boss, true), 0);
}

TEST_F(PickupsTest, HeartsFlyByThemselvesAndHeal) {
    StartSection(1);
    SectionData& furthest = game().dicSectionData.At(1);
    furthest.dropHeartRestoreHpFixedValue = 10;
    furthest.dropHeartRestoreHpRatio = 0.125f;
    heroInfo().currHp = 1;
    // The last boss gives two hearts whatever the hero's health or the ration. No call to fly is
    // broadcast, so they must come in by themselves.
    Carrier().CreateDropItems(_boss, true, false, false);
    RunSeconds(1.5);
    // Each heart restores 10 and an eighth of the full health, so two restore 20 and a quarter.
    EXPECT_EQ(heroInfo().currHp, 1 + 20 + heroInfo().hpMax / 4);
}

TEST_F(PickupsTest, DamageTextsAreReusedAndEndWithTheBattle) {
    StartArena();
    DamageTextManager& texts = *DamageTextManager::inst();
    // The types go round from 0 to 6, so child 5 has type 5, whose text is wrapped in a colour
    // tag, while type 0 stays plain.
    for (int i = 0; i < 21; ++i) texts.ShowDamageText({0, 0, 0}, "-7", DamageTextType(i % 7));
    EXPECT_EQ(texts.layer().childCount(), 21);
    EXPECT_EQ(texts.layer().GetChildAt(0)->text(), "-7");
    EXPECT_EQ(texts.layer().GetChildAt(5)->text(), "<font color=#00FF00>-7</font>");
    RunSeconds(1.2);
    EXPECT_EQ(texts.idleCount(), 21);

    // The battle is left with one text in flight and others idle, so both the layer and the pool
    // must be emptied. The manager is still read afterwards and so has to outlive the battle.
    texts.ShowDamageText({0, 0, 0}, "-7", DamageTextType::CRIT);
    LeaveBattle();
    EXPECT_EQ(texts.idleCount() + texts.layer().childCount(), 0);
}

// A text goes back to the pool after its flight, so the next one from it may have been a heavy hit.
TEST_F(PickupsTest, OnlyCriticalAndHeadShotNumbersAreBold) {
    StartArena();
    DamageTextManager& texts = *DamageTextManager::inst();
    const std::pair<DamageTextType, bool> cases[] = {
        {DamageTextType::CRIT, true},      {DamageTextType::NORMAL, false},
        {DamageTextType::HEAD_SHOT, true}, {DamageTextType::DODGE, false},
        {DamageTextType::CRIT, true},      {DamageTextType::ADD_HP, false},
        {DamageTextType::SKILL, false},    {DamageTextType::IMMUNE, false},
    };
    for (const auto& [type, bold] : cases) {
        texts.ShowDamageText({0, 0, 0}, "-7", type);
        // The text before has gone back to the pool by now, so this one can be the same object
        // with its old style still on it.
        ASSERT_EQ(texts.layer().childCount(), 1);
        const auto& text = static_cast<const UIDamageTextFrame&>(*texts.layer().GetChildAt(0));
        EXPECT_EQ(text.titleField()->bold(), bold) << static_cast<int>(type);
        RunSeconds(1.2);
    }
}

// A foe that has come up to the hero from below has its bar at the hero's feet.
TEST_F(PickupsTest, AHeavyHitsNumberKeepsToTheFoesBar) {
    StartArena();
    DamageTextManager& texts = *DamageTextManager::inst();
    for (const DamageTextType type : {DamageTextType::CRIT, DamageTextType::HEAD_SHOT}) {
        texts.ShowDamageText({0, 0, 0}, "-1250!", type);
        const auto& text = static_cast<const UIDamageTextFrame&>(*texts.layer().GetChildAt(0));
        const float bar = text.RectOnStage().centre().y;
        // Stage y grows downwards, so the highest point is the smallest y; starting from the bar's
        // centre, it can only move up.
        float highest = bar;
        // Follows the text for at most one second, and stops sooner if it has left the layer.
        for (int frame = 0; frame < 45 && text.parent(); ++frame) {
            const TextField& title = *text.titleField();
            const float top = title.LocalRectToDrawn(title.lettersRect()).y;
            // Letters that are all but invisible do not count, however high they are.
            if (title.overlay.fade > 0.05f) highest = std::min(highest, top);
            RunSeconds(1.0 / 45);
        }
        EXPECT_GT(highest, bar - 50) << static_cast<int>(type) << " " << bar - highest;
    }
}

// A flurry of hits on the hero, and on a foe at the screen's right edge: every number stays whole
// on the screen, readable beside the others, and off the hero's bar and its number.
TEST_F(PickupsTest, ACrowdOfNumbersStaysOnTheScreenClearOfOneAnotherAndOfTheHerosBar) {
    StartArena();
    DamageTextManager& texts = *DamageTextManager::inst();
    const Vec3 hero = manager().hero->position();
    // Moved to the right in small steps until it is within 4 of the screen's edge, where a number
    // has next to no room on that side.
    Vec3 edge = hero;
    while (Stage::FromWorld(edge).x < DESIGN_WIDTH - 4) edge.x += 0.05f;
    for (int hit = 0; hit < 12; ++hit) {
        texts.ShowDamageText(hero, "-" + std::to_string(100 + hit), DamageTextType(hit % 7));
        // Every second hit also lands on the foe: 12 on the hero and 6 at the edge make the 18
        // expected below.
        if (hit % 2 == 0) texts.ShowDamageText(edge, "-7", DamageTextType::NORMAL);
    }
    WorldPanel& head = *manager().hero->FindDescendant("HeadBar")->Get<WorldPanel>();
    const Widget& bar = *head.uiAs<UIHeroHeadBar>()->barTop;
    // The waits add up, so the crowd is looked at after 0.1 and after 0.4 seconds.
    for (const float seconds : {0.1f, 0.3f}) {
        RunSeconds(seconds);
        const Rect barRect = bar.RectOnStage();
        ASSERT_EQ(texts.layer().childCount(), 18);
        List<Rect> numbers;
        for (const Ref<Widget>& child : texts.layer().children()) {
            const TextField& title = *static_cast<const UIDamageTextFrame&>(*child).titleField();
            // The letters are measured as they are drawn, not the field around them, which may be
            // of another size.
            const Rect letters = title.LocalRectToDrawn(title.lettersRect());
            EXPECT_TRUE(Within(letters, {0, 0, DESIGN_WIDTH, DESIGN_HEIGHT})) << Describe(letters);
            EXPECT_FALSE(Overlap(letters, barRect)) << Describe(letters) << Describe(barRect);
            // Each number is held against those before it, so every pair is compared once.
            for (const Rect& other : numbers) {
                EXPECT_FALSE(Overlap(letters, other)) << Describe(letters) << Describe(other);
            }
            numbers.Add(letters);
        }
    }
}

// A long flurry, on the hero and on a foe just under the top rows: each number is seen, whole,
// clear of the others, near where it was shown and under the top rows, which would cover it.
TEST_F(PickupsTest, ALongFlurryKeepsItsNumbersNearTheirTargetsAndUnderTheTopRows) {
    StartArena();
    DamageTextManager& texts = *DamageTextManager::inst();
    const UIBattleFrame& screen = *manager().frmBattle();
    float topRows = 0;
    for (const Widget* row : std::initializer_list<const Widget*>{
             &*screen.btnPause, &*screen.frmBattleLevel, &*screen.frmCoin,
             &*screen.lstBattleProgress, &*screen.frmBossHp, &*screen.frmCountDown,
             &*screen.frmExpeditionBattleTime}) {
        // Only rows that are on show count; the lowest bottom edge among them is the limit for the
        // numbers.
        if (row->IsShownOnStage()) topRows = std::max(topRows, row->RectOnStage().bottom());
    }
    const Vec3 hero = manager().hero->position();
    // Moved away into the depth, which is up on the stage, until it is no more than 60 below the
    // rows.
    Vec3 foe = hero;
    while (Stage::FromWorld(foe).y > topRows + 60) foe.z += 0.05f;
    std::map<std::string, float> shownAt;
    std::set<std::string> seen;
    // The first 40 frames each show a number, and the next 40 only watch those still in flight.
    for (int frame = 0; frame < 80; ++frame) {
        if (frame < 40) {
            // Every third number goes to the foe, 14 of the 40, and the rest to the hero.
            const Vec3 target = frame % 3 == 0 ? foe : hero;
            const std::string number = "-" + std::to_string(100 + frame);
            texts.ShowDamageText(target, number, DamageTextType(frame % 7));
            shownAt[number] = Stage::FromWorld(target).y;
        }
        RunSeconds(1.0 / 45);
        List<Rect> numbers;
        for (const Ref<Widget>& child : texts.layer().children()) {
            // A number may be hidden for a while, but the last check of the test asks that each
            // has been visible in at least one frame.
            if (!child->visible()) continue;
            const TextField& title = *static_cast<const UIDamageTextFrame&>(*child).titleField();
            const Rect letters = title.LocalRectToDrawn(title.lettersRect());
            // Some types wrap the number in a colour tag, so it is cut out from its minus sign.
            // The numbers run from 100 to 139, so sign and digits are always four characters.
            const std::string number = title.text().substr(title.text().find('-'), 4);
            seen.insert(number);
            EXPECT_TRUE(Within(letters, {0, topRows, DESIGN_WIDTH, DESIGN_HEIGHT - topRows}))
                << number << Describe(letters) << " frame " << frame;
            EXPECT_GT(letters.y, shownAt[number] - 400) << number << " frame " << frame;
            for (const Rect& other : numbers) {
                EXPECT_FALSE(Overlap(letters, other)) << Describe(letters) << Describe(other);
            }
            numbers.Add(letters);
        }
    }
    EXPECT_EQ(seen.size(), shownAt.size());
}

// The numbers are made before the battle screen, yet they must not cover its banners and buttons.
TEST_F(PickupsTest, DamageTextsFloatUnderTheBattleScreen) {
    StartArena();
    DamageTextManager::inst()->ShowDamageText({0, 0, 0}, "-7", DamageTextType::NORMAL);
    // The place among the root's children is the order of drawing, so a smaller index lies
    // underneath. The widget is found by its address.
    const auto place = [](const Widget& widget) {
        return UiRoot::inst()->children().FindIndex(
            [&](const Ref<Widget>& child) { return &*child == &widget; });
    };
    const int screen = place(*manager().frmBattle());
    ASSERT_GE(screen, 0);
    EXPECT_LT(place(DamageTextManager::inst()->layer()), screen);
}

// The names that the pickups show, where their letters are drawn, and their pictures.
struct ShownName {
    std::string text;
    Rect letters;
    Rect picture;
};

List<ShownName> ShownNames() {
    List<ShownName> names;
    for (const auto& pickup : World::inst()->FindAll<DropItemBehaviour>()) {
        const auto label = pickup->object().FindInChildren<WorldPanel>()->uiAs<UIDropItem>();
        const TextField& name = *label->txtItemName;
        // A pickup can lie there with its name hidden, so the list may be shorter than the number
        // of pickups.
        if (!name.IsShownOnStage()) continue;
        names.Add({name.text(), name.LocalRectToDrawn(name.lettersRect()),
                   label->imgItem->RectOnStage()});
    }
    return names;
}

// Where the hero stands in a shower of loot, no name covers the number over his bar, and each name
// stays readable beside the others.
TEST_F(PickupsTest, ACrowdOfPickupsLeavesTheHerosNumberClearAndEachNameReadable) {
    StartArena();
    for (int count = 0; count < 12; ++count) {
        DropItemManager::inst()->CreateDropItem(Drops("110x1")[0], manager().hero->position(),
                                                1.5f);
    }
    // Long enough for the things to come to rest, so that the names are judged where they stay.
    RunSeconds(2);
    WorldPanel& head = *manager().hero->FindDescendant("HeadBar")->Get<WorldPanel>();
    const TextField& number = *head.uiAs<UIHeroHeadBar>()->barTop->Get<TextField>("title");
    const Rect numberRect = number.LocalRectToDrawn(number.lettersRect());
    List<Rect> names;
    for (const ShownName& name : ShownNames()) {
        const Rect& letters = name.letters;
        EXPECT_FALSE(Overlap(letters, numberRect)) << Describe(letters) << Describe(numberRect);
        for (const Rect& other : names) EXPECT_FALSE(Overlap(letters, other)) << Describe(letters);
        names.Add(letters);
    }
    // If every name were hidden, the loop above would check nothing and still pass.
    EXPECT_FALSE(names.empty());
}

// Loot that falls at the screen's edge, or under the strip and the clock, is named where it lies:
// a name climbs no tower of the others there, nor hides under the battle's top rows. Each kind is
// named, and a name that only repeats another's gives way to it.
TEST_F(PickupsTest, NamesOfLootStayByTheirThingsAndOutFromUnderTheTopRows) {
    StartArena();
    // The clock is switched on, and a frame run, before the rows are measured, so that their
    // bottom edge takes it in.
    manager().frmBattle()->frmCountDown->SetVisible(true);
    RunFrames();
    const float rowsBottom = UIBattleFrame::TopRowsBottom();
    // Where on the ground, near the hero's depth, the stage shows a point.
    const auto groundAt = [](float stageX, float stageY) {
        constexpr float STEP = 0.05f;
        Vec3 at{0, 0.5f, 0};
        // At most 1000 steps of 0.05, so the search ends after 50 units even if the point is never
        // reached. It goes sideways first and then into the depth, so the order of the two loops
        // matters to where it ends.
        for (int steps = 0; steps < 1000 && Stage::FromWorld(at).x < stageX; ++steps) at.x += STEP;
        for (int steps = 0; steps < 1000 && Stage::FromWorld(at).y > stageY; ++steps) at.z += STEP;
        return at;
    };
    const struct {
        const char* drops;
        Vec3 at;
    } falls[] = {
        {"110x8 103x1 105x1", groundAt(DESIGN_WIDTH - 70, DESIGN_HEIGHT / 2)},
        {"103x2 104x1", groundAt(DESIGN_WIDTH - 200, rowsBottom + 40)},
    };
    std::set<std::string> kinds;
    for (const auto& fall : falls) {
        for (const Shared<DropInfo>& drop : Drops(fall.drops)) {
            DropItemManager::inst()->CreateDropItem(drop, fall.at, 1);
            // 103 falls in both places but is one entry in the set, as the names on show are
            // gathered in a set too.
            kinds.insert(ItemModel::inst()->GetItemName(drop->dropItemId));
        }
    }
    RunSeconds(2);

    std::set<std::string> named;
    List<Rect> others;
    for (const ShownName& name : ShownNames()) {
        SCOPED_TRACE(name.text + " " + Describe(name.letters));
        named.insert(name.text);
        const Rect& letters = name.letters;
        EXPECT_GE(letters.y, rowsBottom);
        EXPECT_GE(letters.x, 0);
        EXPECT_LE(letters.right(), DESIGN_WIDTH);
        for (const Rect& other : others) EXPECT_FALSE(Overlap(letters, other)) << Describe(other);
        others.Add(letters);
        // Over its picture, or a little higher, or beside it; or under it, where the rows would
        // cover it over its picture.
        const float reach = 3 * letters.height;
        // With no room over its picture under the rows, it stands under its picture; with room
        // for its place over its bob, over it.
        if (name.picture.y < rowsBottom + letters.height)
            EXPECT_GE(letters.y, name.picture.bottom()) << Describe(name.picture);
        // Between the two limits either place will do. With letters 20 high, a picture that starts
        // less than 20 under the rows has its name below it, one that starts 50 or more under them
        // has it above, and from 20 up to 50 the test leaves it open.
        if (name.picture.y >= rowsBottom + 2.5f * letters.height)
            EXPECT_LE(letters.bottom(), name.picture.y + 2) << Describe(name.picture);
        // The name ends no more than three letter heights above its picture, so that it cannot
        // climb over a heap of others; near the rows, their edge is the limit instead.
        EXPECT_GE(letters.bottom(), std::max(name.picture.y - reach, rowsBottom));
        EXPECT_LE(letters.y, std::max(name.picture.bottom(), rowsBottom) + letters.height);
        EXPECT_LE(std::abs(letters.centre().x - name.picture.centre().x), 2 * letters.width)
            << Describe(name.picture);
    }
    // Equal sets mean that no kind has lost all its names to those that gave way.
    EXPECT_EQ(named, kinds);

    // Nor does a picture of the things lie over a name, its own as it bobs or another's.
    for (int frame = 0; frame < 60; frame += 6) {
        // Ten looks, six frames apart, catch the pictures at different heights of their bob.
        RunFrames(6);
        // All pictures are gathered before any name is checked, so each name is held against its
        // own and against every other.
        List<Rect> pictures;
        for (const auto& pickup : World::inst()->FindAll<DropItemBehaviour>()) {
            const Widget& picture =
                *pickup->object().FindInChildren<WorldPanel>()->uiAs<UIDropItem>()->imgItem;
            pictures.Add(picture.LocalRectToDrawn({0, 0, picture.width(), picture.height()}));
        }
        for (const ShownName& name : ShownNames()) {
            for (const Rect& picture : pictures) {
                EXPECT_FALSE(Overlap(name.letters, picture))
                    << name.text << " " << Describe(name.letters) << " under " << Describe(picture);
            }
        }
    }
}

}  // namespace

}  // namespace tarnwick
