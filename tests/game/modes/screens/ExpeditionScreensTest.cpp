/*
 * Checks the expedition mode's windows inside the running game: tests put the run into a chosen
 * state, open a window, tap, and look at the run, the saved prefs and where things are drawn.
 * ExpeditionScreens holds the setup: StandOn writes a path and a team into the shared
 * ExpeditionModel and saves them, and Open shows a window and lets two frames pass. StandOn clears
 * nextGridColumnIndex, so tests of a grid's own window set it afterwards; a grid that has been
 * dealt with then shows as one more entry in lstSelectGridIndex. Layout checks compare rectangles
 * in stage coordinates, and ExpeditionMapNames repeats one of them for each configured language.
 */
#include "engine/data/Prefs.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Template.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/SkillModel.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/modes/screens/ExpeditionEntryWindows.h"
#include "game/modes/screens/ExpeditionEventWindows.h"
#include "game/modes/screens/ExpeditionHeroSelectWindow.h"
#include "game/modes/screens/ExpeditionHornWindows.h"
#include "game/modes/screens/ExpeditionRankWindows.h"
#include "game/modes/screens/ExpeditionSkillWindows.h"
#include "game/modes/screens/ExpeditionStopWindows.h"
#include "game/modes/screens/ExpeditionTimeWindows.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/ui/UIParticle.h"
#include "game/ui/WindowManager.h"
#include "services/Service.h"
#include "services/local/LocalServer.h"
#include "support/Rects.h"
#include "support/game/Languages.h"
#include "support/game/LayoutRects.h"
#include "support/game/PlayTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Hero ids are strings, as they are the keys of the run's hero table. WREN is the default team of
// StandOn.
constexpr const char* WREN = "1003";
constexpr const char* TINKER = "1001";
constexpr const char* MINER = "1002";

// A player with the expedition open, on its first grid, with three heroes owned.
class ExpeditionScreens : public PlayTest {
protected:
    void SetUp() override {
        // These prefs are written before the game starts, so that it starts with them.
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 20);
        driver.Start();
        WindowManager::CloseAllWindow();
        // WREN is not unlocked here; the player already has that hero, which makes three.
        for (const char* hero : {TINKER, MINER}) HeroModel::inst()->UnlockNewHero(hero);
        run().SetExpeditionOpened(true);
        run().ResetExpedition();
    }

    static ExpeditionModel& run() { return *ExpeditionModel::inst(); }
    // Gives a reference into the run itself, so tests set a hero's health or death by assigning to
    // it. The hero has to be part of the run.
    static ExpeditionHeroInfo& Hero(const std::string& heroId) {
        return *run().dicHeroInfo.At(heroId);
    }
    template <class Window, class... Args>
    Ref<Window> Open(Args&&... arguments) {
        // The two frames let the window finish its first layout and updates before a test reads or
        // taps it.
        const Ref<Window> window = WindowManager::Open<Window>(std::forward<Args>(arguments)...);
        driver.RunFrames(2);
        return window;
    }
    // The team stands on the line below the one it chooses from.
    static void StandOn(List<int> path, List<std::string> team = {WREN}) {
        run().lstSelectGridIndex = std::move(path);
        run().lstHeroOrder = std::move(team);
        // A grid still marked as next from an earlier step would be the only one that can be
        // clicked.
        run().nextGridColumnIndex = ExpeditionRun::NO_GRID;
        // Brings the save in line with the run, which the tests that read the prefs afterwards
        // count on.
        run().SaveExpeditionInfo();
    }
    static bool Clickable(int line, int column) {
        return ExpeditionWindow::GridCanClick(line, column);
    }
};

TEST_F(ExpeditionScreens, OnlyTheGridsBesideTheTeamOnTheNextLineLeadOn) {
    StandOn({0}, {});
    EXPECT_TRUE(Clickable(0, 0)) << "without a team only the entry leads anywhere";
    EXPECT_FALSE(Clickable(1, 0));
    struct Case {
        List<int> path;
        List<bool> next;
    };
    for (const Case& each :
         {Case{{0}, {true, true}}, Case{{0, 1}, {false, true, true}}, Case{{0, 0, 1}, {true, true}},
          Case{{0, 0, 0}, {true, false}}, Case{{0, 0, 0, 1, 2, 1, 2, 1, 2, 1}, {true}}}) {
        StandOn(each.path);
        // The path holds one column for each line walked, so its length is the index of the next
        // line.
        const int line = each.path.Count();
        for (int column = 0; column < each.next.Count(); ++column) {
            EXPECT_EQ(Clickable(line, column), each.next[column]) << line << "," << column;
        }
        EXPECT_FALSE(Clickable(line - 1, each.path.back())) << "the team's own grid";
    }
    StandOn({0, 0});
    run().nextGridColumnIndex = 1;
    EXPECT_THAT((List<bool>{Clickable(2, 0), Clickable(2, 1), Clickable(2, 2)}),
                ElementsAre(false, true, false));
}

// Where the figure that a graph holds is drawn, on the stage.
Rect FigureOnStage(const Graph& holder) {
    // Collects what is really drawn for the figure, because the holder's own box says nothing
    // about how far the figure reaches.
    DrawList drawn({.closeUp = true, .hasGround = false});
    GatherRenderers(*holder.object(), drawn);
    // The inverse matrix takes the drawn bounds from the world into the space of the holder's
    // parent object, and the scale of -1 turns y over, since y grows upwards there and downwards
    // on the stage.
    const Mat4 toHolder = glm::scale(Mat4(1), Vec3(1, -1, 1)) *
                          glm::inverse(holder.object()->parent()->WorldMatrix());
    const Extent box = drawn.extent().Transformed(toHolder);
    // The bounds are relative to the figure's origin, which is taken to stand at the middle of the
    // holder.
    const Vec2 centre = holder.LocalToStage(holder.size() / 2.f);
    return {centre.x + box.low.x, centre.y + box.low.y, box.size().x, box.size().y};
}

// Every foe that a battle grid can preview stands whole inside its place in the list, flyers
// and bosses too, so that the list's edges cut none of them; a wide one may reach into the gap
// beside it. A row holds four foes, or three beside a boss.
TEST_F(ExpeditionScreens, EveryFoeOfABattlePreviewStandsWholeInItsPlace) {
    StandOn({0});
    const Ref<ExpeditionGoToBattleWindow> window = Open<ExpeditionGoToBattleWindow>(0);
    List<BattleEnemyInfo> foes, bosses;
    for (const auto& [id, enemy] : GameManager::inst()->dicEnemyData) {
        const std::string figure =
            Format(GlobalDef::ENEMY_UI_PREFAB_PATH, enemy.resourceName, enemy.resourceName, 1);
        // An enemy without a figure for the UI cannot be previewed, so it is left out.
        if (!Template::Exists(figure)) continue;
        (enemy.enemyType == EnemyType::BOSS ? bosses : foes)
            .Add({.enemyId = id, .enemyHpRatio = 1});
    }
    // Without these two checks a roster that came out nearly empty would let the test pass with
    // little measured, and the list below needs six followers.
    ASSERT_GT(foes.Count(), 20);
    ASSERT_GT(bosses.Count(), 4);
    // A boss's grid shows it among its followers.
    List<BattleEnemyInfo> bossAmongFoes = bosses;
    // Inserting at index 1 keeps the first boss in front and puts the followers behind it in
    // reverse: boss, foe 5, foe 4, down to foe 0, and then the other bosses.
    for (int follower = 0; follower < 6; ++follower) bossAmongFoes.Insert(1, foes[follower]);

    UIExpeditionEnemyList& list = *window->skin()->frmEnemyList;
    for (const List<BattleEnemyInfo>* shownFoes : {&foes, &bosses, &bossAmongFoes}) {
        // The same open window is refilled for each list, so a layout left over from the list
        // before would show up too.
        list.ShowEnemies(*shownFoes);
        driver.Wait(0.5);
        const Rect shown = list.lstEnemy->RectOnStage();
        const int perRow = shownFoes == &foes ? 4 : 3;
        // Two checks pin the row length: item perRow - 1 must still be level with the first, and
        // item perRow must already be lower. With four to a row, item 3 is on the first line and
        // item 4 on the second.
        EXPECT_EQ(list.lstEnemy->ItemAt(perRow - 1)->y(), list.lstEnemy->ItemAt(0)->y());
        EXPECT_GT(list.lstEnemy->ItemAt(perRow)->y(), list.lstEnemy->ItemAt(0)->y());
        for (int index = 0; index < shownFoes->Count(); ++index) {
            const Ref<Container> place = list.lstEnemy->ItemAt<Container>(index);
            const Rect figure = FigureOnStage(*place->Get<Graph>("enemyHolder"));
            const Rect room = place->RectOnStage();
            // Height is measured against the figure's own place but width against the whole list,
            // which is what allows a wide figure to spread sideways.
            EXPECT_TRUE(figure.y >= room.y && figure.bottom() <= room.bottom() &&
                        figure.x >= shown.x && figure.right() <= shown.right())
                << GameManager::inst()->dicEnemyData.At((*shownFoes)[index].enemyId).resourceName
                << ": " << figure.y - room.y << " below its place's top, "
                << room.bottom() - figure.bottom() << " above its bottom, " << figure.x - shown.x
                << " and " << shown.right() - figure.right() << " in from the list's sides";
        }
    }
}

TEST_F(ExpeditionScreens, AfterAWonBattleTheTeamWalksOntoItsGridAndTheOthersBreakUp) {
    StandOn({0, 1});
    // Keeps the save as it was before the map opens, to be compared afterwards.
    const std::string saved = Prefs::GetString(PrefsKey::EXPEDITION_INFO);
    // Opened with `true`, the map starts with the team one step back, on (0, 0), and walks it to
    // (1, 1), the grid just won.
    const Ref<ExpeditionWindow> map = Open<ExpeditionWindow>(true);
    const auto head = [&] { return map->skin()->frmGrids->frmCurrGrid->position(); };
    EXPECT_EQ(head(), map->GridAt(0, 0)->position() + Vec2(50, -40));
    // The run and its save must hold the full path even while the team is drawn a step back, or
    // leaving the game now would lose the grid that was won.
    EXPECT_THAT(run().lstSelectGridIndex, ElementsAre(0, 1)) << "put back at once";
    EXPECT_EQ(Prefs::GetString(PrefsKey::EXPEDITION_INFO), saved) << "never saved stepped back";
    // While the team walks, the map still shows where it stood: a tap on the grid won, or on
    // the line beyond it, acts on nothing.
    const auto tap = [&](int line, int column) {
        // Taps the grid by its widget name and returns the windows open two frames later, so a tap
        // that does nothing gives back the map alone.
        driver.Tap(map->GridAt(line, column)->name);
        driver.RunFrames(2);
        return driver.windows();
    };
    driver.Wait(0.7);
    // The map takes touches during the walk, so the two taps below are refused by the state of the
    // grids and not by blocked input.
    EXPECT_TRUE(map->skin()->touchable());
    EXPECT_THAT(tap(1, 1), ElementsAre("ExpeditionWindow"));
    EXPECT_THAT(tap(2, 2), ElementsAre("ExpeditionWindow"));
    // By now about two and a half seconds have passed and the team has arrived.
    driver.Wait(1.8);
    EXPECT_EQ(head(), map->GridAt(1, 1)->position() + Vec2(50, -40));
    const List<std::string> arrived = tap(2, 2);
    ASSERT_EQ(arrived.Count(), 2) << "once it has arrived, a grid beyond it opens";
    // Which window opens depends on the kind of grid, so only the start of its name is checked.
    EXPECT_THAT(arrived[1], testing::StartsWith("ExpeditionGoTo"));

    EXPECT_FALSE(map->GridAt(1, 0)->shown()) << "the grid not taken is gone";
    EXPECT_EQ(map->GridAt(2, 1)->ctrlCanArrive->selectedIndex(), 1);
    EXPECT_TRUE(map->GridAt(2, 2)->tCanClick->playing());
    EXPECT_FALSE(map->GridAt(2, 0)->tCanClick->playing());
}

TEST_F(ExpeditionScreens, TheLastFloorShowsNoWayOn) {
    // The floor index counts from 0 and passedFloor from 1, so on the last floor, once passed,
    // they are Count - 1 and Count.
    run().currFloorIndex = run().lstExpeditionData.Count() - 1;
    run().passedFloor = run().lstExpeditionData.Count();
    StandOn({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Ref<ExpeditionWindow> map = Open<ExpeditionWindow>();
    EXPECT_EQ(map->skin()->ctrlFinalFloor->selectedIndex(), 1);
    const Ref<ExpeditionFloorPassWindow> pass = Open<ExpeditionFloorPassWindow>();
    // The pass window first counts the time up, so its final state is read after that has ended.
    driver.Wait(1.5);
    EXPECT_EQ(pass->skin()->ctrlPassAll->selectedIndex(), 1);
    EXPECT_FALSE(pass->skin()->btnEnterNextFloor->shown());
}

TEST_F(ExpeditionScreens, TheFloorPassCountsTheFloorsTimeUpForASecondAndTakesNoTapMeanwhile) {
    StandOn({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // 100 seconds are shown as 01 and 40 once the count has run to its end.
    run().usedExpeditionBattleTime = 100;
    const Ref<ExpeditionFloorPassWindow> pass = Open<ExpeditionFloorPassWindow>();
    const std::string all = GameText::MINUTE_SECOND("01", "40");
    driver.Wait(0.8);
    // At 0.8 s the count is still below the full time, and a tap made now must not close the
    // window.
    EXPECT_THAT(pass->skin()->txtUsedTime->text(), testing::Not(testing::HasSubstr(all)));
    driver.TapAt({360, 640});
    EXPECT_TRUE(WindowManager::IsOpened("ExpeditionFloorPassWindow")) << "a tap at 0.8 s";
    // Brings the total to 1.1 s, just past the one second that the count takes. The same tap
    // closes the window from here on.
    driver.Wait(0.3);
    EXPECT_THAT(pass->skin()->txtUsedTime->text(), testing::HasSubstr(all));
    EXPECT_TRUE(pass->skin()->btnEnterNextFloor->shown());
    driver.TapAt({360, 640});
    driver.Wait(0.5);
    EXPECT_FALSE(WindowManager::IsOpened("ExpeditionFloorPassWindow"));
}

TEST_F(ExpeditionScreens, TheAngelWithNothingLeftOffersOnlyTimeWhichItAddsAndMovesOn) {
    for (const auto& pool : {run().lstAngelSkill, run().lstPriorityAngelSkill}) {
        for (const SkillGroupData& row : pool) {
            const SkillData& skill = *SkillModel::inst()->GetSkillData(row.skillId);
            // Takes each skill as often as its limit allows, and at least once, so that the angel
            // has none of them left to offer.
            for (int take = 0; take < std::max(skill.getCountMax, 1); ++take) {
                run().lstSelectedSkill.Add(SelectSkillInfo::Create(row.skillId, SkillSource::NONE));
            }
        }
    }
    for (auto* pool : {&run().lstAngelSkill, &run().lstPriorityAngelSkill}) {
        // A skill with a limit below 1 does not run out by being taken, so it has to leave the
        // pools or the angel would still offer it.
        pool->RemoveIf([](const SkillGroupData& row) {
            return SkillModel::inst()->GetSkillData(row.skillId)->getCountMax < 1;
        });
    }
    StandOn({0});
    run().nextGridColumnIndex = 0;
    run().hasExpeditionBattleTime = 130;
    const Ref<ExpeditionAngelWindow> angel = Open<ExpeditionAngelWindow>();
    EXPECT_FALSE(angel->skin()->frmSkill1->shown());
    // The second tap checks that the card pays once: 130 + 20 = 150, where paying twice would give
    // 170.
    driver.Tap("frmSkill2");
    driver.Tap("frmSkill2");
    EXPECT_EQ(run().hasExpeditionBattleTime, 150);
    driver.Wait(2.2);
    EXPECT_FALSE(WindowManager::IsOpened("ExpeditionAngelWindow"));
    // The window has closed by itself and the team has moved on, so the path grew from one grid to
    // two.
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 2);
    EXPECT_EQ(run().lstSelectedSkill.back()->skillId, ExpeditionAngelWindow::TIME_CARD_SKILL_ID);
}

TEST_F(ExpeditionScreens, TheDevilPricesBySoldHealthAndAsksNothingOfAnEmptyTeam) {
    StandOn({0});
    run().nextGridColumnIndex = 0;
    // Health sold earlier multiplies: 0.8 * 0.7 leaves about 56% of the base, so each new deal is
    // reckoned from what is left.
    run().lstReduceHpRatio = {0.2f, 0.3f};
    Ref<ExpeditionDevilWindow> devil = Open<ExpeditionDevilWindow>();
    const auto base =
        AttributeTool::GetBaseHp(*HeroModel::inst()->GetHeroInfo(WREN), false) * 0.8f * 0.7f;
    EXPECT_EQ(devil->maxHp, static_cast<int>(base));
    // The loss is taken from the uncut product and then cut to a whole number, not from maxHp,
    // which has already been cut; the two ways can differ by 1.
    EXPECT_EQ(devil->lossMaxHp, static_cast<int>(base * devil->reduceHpRatio));
    // Refusing still uses up the grid, so the path grows while the list of sold health stays as it
    // was.
    driver.Tap("btnCancel");
    EXPECT_EQ(run().lstReduceHpRatio.Count(), 2) << "walking away costs nothing";
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 2);

    StandOn({0}, {});
    run().nextGridColumnIndex = 0;
    // With both pools empty as well, the devil has nothing to offer for health, and an empty team
    // must give 0 health and no button to accept.
    run().lstDevilSkill.clear();
    run().lstPriorityDevilSkill.clear();
    devil = Open<ExpeditionDevilWindow>();
    EXPECT_EQ(devil->maxHp, 0);
    EXPECT_EQ(devil->lossMaxHp, 0);
    EXPECT_FALSE(devil->skin()->btnOK->shown()) << "nothing to sell";
}

// As in a battle, the card's words hang over the devil's buttons and take the tap that puts them
// away: it neither takes nor refuses the deal.
TEST_F(ExpeditionScreens, ATapOnTheDevilCardsWordsOverItsButtonsOnlyPutsThemAway) {
    StandOn({0});
    run().nextGridColumnIndex = 0;
    const Ref<ExpeditionDevilWindow> devil = Open<ExpeditionDevilWindow>();
    UIExpeditionDevilFrame& skin = *devil->skin();
    const int ratios = run().lstReduceHpRatio.Count();
    for (const Ref<Button>& button : {skin.btnOK, skin.btnCancel}) {
        // Opened anew for each button, because the tap at the end of a round puts the words away.
        driver.Tap("frmSkill.frmTipBtn");
        ASSERT_TRUE(skin.frmToolTip->visible());
        const Rect shared = Intersection(skin.frmToolTip->RectOnStage(), button->RectOnStage());
        // The words must really cover part of the button, or the tap below would prove nothing.
        ASSERT_FALSE(IsEmpty(shared))
            << Describe(skin.frmToolTip->RectOnStage()) << " " << Describe(button->RectOnStage());
        // Rectangles are in a stage 1080 wide while the driver taps on a screen 720 wide, so a
        // stage x of 540 is tapped at 360.
        driver.TapAt(shared.centre() * (720.f / 1080));
        driver.Wait(0.5);
        EXPECT_FALSE(skin.frmToolTip->visible());
        ASSERT_TRUE(WindowManager::IsOpened("ExpeditionDevilWindow"));
    }
    // An accepted deal would have added a ratio to this list.
    EXPECT_EQ(run().lstReduceHpRatio.Count(), ratios);
}

TEST_F(ExpeditionScreens, AForgedPickReplacesTheSkillOnceAndTheWayOutThenWaits) {
    StandOn({0});
    run().nextGridColumnIndex = 0;
    // The run holds this one skill, and the same object is handed to the window as the one to be
    // exchanged.
    const auto old = SelectSkillInfo::Create(run().lstUpgradeSkill[0].skillId,
                                             SkillSource::BATTLE_UPGRADE_SELECT_SKILL);
    run().AddSkill(old);
    Open<ExpeditionSelectSkillWindow>(OpenSelectSkillSource::BATTLE_FORGING, old);
    driver.Wait(1);
    driver.Tap("lstSkill.0.frmSkillIcon");
    // After a pick the way out must do nothing until the window closes by itself; leaving now
    // would undo the pick or move on twice.
    driver.Tap("btnDiscard");
    EXPECT_TRUE(WindowManager::IsOpened("ExpeditionSelectSkillWindow")) << "the pick stands";
    driver.Wait(1);
    EXPECT_FALSE(WindowManager::IsOpened("ExpeditionSelectSkillWindow"));
    // One skill before and one after: the new one took the old one's place and was not added
    // beside it.
    EXPECT_EQ(run().lstSelectedSkill.Count(), 1);
    EXPECT_NE(run().lstSelectedSkill[0], old);
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 2);
}

// A card's words, opened by its "i" in the exchange of a skill, leave the way to keep the old one
// in sight, and stay whole on the screen.
TEST_F(ExpeditionScreens, ASkillsWordsInTheExchangeLeaveKeepingTheOldSkillInSight) {
    StandOn({0});
    run().nextGridColumnIndex = 0;
    const auto old = SelectSkillInfo::Create(run().lstUpgradeSkill[0].skillId,
                                             SkillSource::BATTLE_UPGRADE_SELECT_SKILL);
    run().AddSkill(old);
    const auto window =
        Open<ExpeditionSelectSkillWindow>(OpenSelectSkillSource::BATTLE_FORGING, old);
    driver.Wait(1);
    const Widget& keep = *window->skin()->btnDiscard;
    const Widget& words = *window->skin()->frmSkillDesc;
    ASSERT_TRUE(keep.IsShownOnStage());
    for (int card = 0; card < window->skin()->lstSkill->itemCount(); ++card) {
        // Opens the words of every card in turn, as each card may have a text of another length
        // and another place on the screen.
        driver.Tap(Format("lstSkill.{0}.frmTipBtn", card));
        driver.Wait(0.5);
        ASSERT_TRUE(words.IsShownOnStage()) << card;
        EXPECT_FALSE(Overlap(words.RectOnStage(), keep.RectOnStage()))
            << "card " << card << ": " << Describe(words.RectOnStage()) << " over "
            << Describe(keep.RectOnStage());
        // Moving clear of the button must not push the words off the edge of the screen.
        EXPECT_TRUE(Within(words.RectOnStage(), UiRoot::inst()->RectOnStage())) << card;
    }
}

// Healing adds half of full health and stops at full: 0.7 becomes 1 and not 1.2, and 0.2 becomes
// 0.7. A revived hero comes back with half health and joins at the end of the team.
TEST_F(ExpeditionScreens, TheHealerHealsTheLivingHalfwayAndTheReviverBringsOneBack) {
    StandOn({0}, {WREN});
    run().nextGridColumnIndex = 0;
    Hero(WREN).hpRatio = 0.7f;
    Hero(TINKER).hpRatio = 0.2f;
    // A fallen hero is marked twice, as not alive and with no health; the healer must leave both
    // as they are.
    Hero(MINER).isAlive = false;
    Hero(MINER).hpRatio = 0;
    const Ref<ExpeditionRestoreHpWindow> healer = Open<ExpeditionRestoreHpWindow>();
    EXPECT_THAT(healer->heroIds(), ElementsAre(WREN, TINKER)) << "the team first, the fallen never";
    driver.Tap("btnUse");
    // The button goes at once, before the healing has played out, so it cannot be used twice.
    EXPECT_FALSE(healer->skin()->btnUse->shown());
    driver.Wait(1.2);
    EXPECT_EQ(Hero(WREN).hpRatio, 1);
    EXPECT_NEAR(Hero(TINKER).hpRatio, 0.7f, 1e-6);
    EXPECT_EQ(Hero(MINER).hpRatio, 0);
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 2);

    // The healer has moved the team on, so the next grid must be named again before another grid's
    // window is opened.
    run().nextGridColumnIndex = 0;
    Open<ExpeditionReviveWindow>();
    driver.Tap("btnUse");
    driver.Wait(1.2);
    EXPECT_TRUE(Hero(MINER).isAlive);
    EXPECT_EQ(Hero(MINER).hpRatio, 0.5f);
    EXPECT_THAT(run().lstHeroOrder, ElementsAre(WREN, MINER));
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 3);
}

TEST_F(ExpeditionScreens, AHornCallsEveryFallenHeroBackInTheOrderLastSet) {
    GameManager::inst()->SetExpeditionHornCount(1);
    // The order differs from the one in which the heroes are marked fallen below, so the result
    // shows which of the two the horn follows.
    run().lstLastSetHeroOrder = {MINER, WREN};
    for (const char* heroId : {WREN, MINER}) {
        Hero(heroId).isAlive = false;
        Hero(heroId).hpRatio = 0;
    }
    StandOn({0}, {TINKER});
    const Ref<ExpeditionUseHornWindow> horn = Open<ExpeditionUseHornWindow>();
    EXPECT_THAT(horn->lstDeadHero(), ElementsAre(MINER, WREN));
    driver.Tap("btnUse");
    // The called heroes line up behind the team that still stands. They return with full health,
    // unlike after a revival, and one horn is spent.
    EXPECT_THAT(run().lstHeroOrder, ElementsAre(TINKER, MINER, WREN));
    EXPECT_EQ(Hero(WREN).hpRatio, 1);
    EXPECT_EQ(GameManager::inst()->GetExpeditionHornCount(), 0);
    driver.Wait(1.2);
    EXPECT_FALSE(WindowManager::IsOpened("ExpeditionUseHornWindow"));
}

// With nobody fallen, the horn's tip and the window's own line say so apart, not over each other.
TEST_F(ExpeditionScreens, TheHornsTipLiesClearOfTheNobodyFallenLine) {
    StandOn({0});
    // The length of the texts differs by language, and with it the space that the tip and the line
    // take up.
    for (const char* language : {"en_US", "de", "ja", "ru"}) {
        for (const int horns : {0, 1}) {
            SCOPED_TRACE(testing::Message() << language << " with " << horns << " horns");
            // The language is changed and old windows are closed before the horn window is opened,
            // so it is built with the new texts.
            LangueModel::inst()->ChangeLangue(language);
            GameManager::inst()->SetExpeditionHornCount(horns);
            WindowManager::CloseAllWindow();
            Open<ExpeditionUseHornWindow>();
            driver.Wait(0.5);
            const Rect line = driver.Find("txtNoHero").RectOnStage();
            driver.Tap("btnUse");
            driver.Wait(0.3);
            // The tip's text sits inside a larger widget, so its parent is measured to take in the
            // background as well.
            const Rect tip = driver.Find("txtTip").parent()->RectOnStage();
            EXPECT_FALSE(Overlap(tip, line)) << Describe(tip) << " over " << Describe(line);
            // Lets the tip disappear, or the next round could find and measure this one.
            driver.Wait(3);
        }
    }
}

TEST_F(ExpeditionScreens, TheBackButtonLeavesTheMapForTheHomePage) {
    StandOn({0});
    Open<ExpeditionWindow>();
    driver.Tap("btnClose");
    driver.Wait(0.5);
    // No window may remain open, as the home page lies under all of them.
    EXPECT_TRUE(driver.windows().empty());
}

// The map's banner, clock and back button stand clear of the islands wherever the floor is
// scrolled, from the portal at the top to the entry at the bottom.
TEST_F(ExpeditionScreens, TheHeaderStandsClearOfTheIslandsWhereverTheFloorIsScrolled) {
    StandOn({0});
    const Ref<ExpeditionWindow> map = Open<ExpeditionWindow>();
    driver.Wait(1);
    ScrollPane& strip = *map->skin()->frmGrids->scrollPane();
    // The header stays in place while the islands move under it, so five positions from the top to
    // the bottom are tried.
    for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        strip.SetPercY(share);
        driver.RunFrames(1);
        EXPECT_EQ(LayoutFaultsOf(*map), "") << "scrolled " << share;
    }
}

TEST_F(ExpeditionScreens, TheTeamJoinsInTheOrderTappedAndIsSavedOnlyOnConfirm) {
    StandOn({0}, {});
    const Ref<ExpeditionHeroSelectWindow> select = Open<ExpeditionHeroSelectWindow>();
    const auto tapHero = [&](const std::string& heroId) {
        // The position is looked up for every tap, because the list is sorted again whenever a
        // hero joins or leaves.
        driver.Tap(Format("lstHero.{0}", select->lstHeroId().IndexOf(heroId)));
    };
    for (const char* heroId : {MINER, WREN, TINKER}) tapHero(heroId);
    // A second tap takes a hero out again, and the others close up: MINER, WREN, TINKER becomes
    // MINER, TINKER.
    tapHero(WREN);
    EXPECT_THAT(run().lstHeroOrder, ElementsAre(MINER, TINKER));
    EXPECT_EQ(select->lstHeroId()[0], MINER) << "the team leads";
    EXPECT_EQ(select->lstHeroId()[1], TINKER);
    // The run already holds the new team, but the save still has the empty one until the player
    // confirms.
    EXPECT_TRUE(Prefs::GetString(PrefsKey::EXPEDITION_INFO).find("\"lstHeroOrder\":\"[]\"") !=
                std::string::npos);
    driver.Tap("btnConfirm");
    EXPECT_THAT(run().lstLastSetHeroOrder, ElementsAre(MINER, TINKER));
    EXPECT_EQ(Prefs::GetInt(PrefsKey::EXPEDITION_SELECT_HERO_GUIDE_COMPLETE), 1);
    // The list is saved as a string that itself holds JSON, hence the escaped quotes around each
    // id in the expected text.
    EXPECT_TRUE(Prefs::GetString(PrefsKey::EXPEDITION_INFO)
                    .find(Format("\"lstHeroOrder\":\"[\\\"{0}\\\",\\\"{1}\\\"]\"", MINER,
                                 TINKER)) != std::string::npos);
}

TEST_F(ExpeditionScreens, TodaysRankRewardIsNotPaidAgainOnceTheClockHasSynced) {
    GameManager::inst()->cheat = true;
    const Ref<ExpeditionRewardWindow> rewards = Open<ExpeditionRewardWindow>();
    // Without network time the countdown reads 0, just as it would if a reward were due. The tap
    // must therefore be judged again after the clock is known.
    EXPECT_EQ(rewards->rankRewardCountDown(), 0u) << "no network time yet";
    TimeManager::SetUseLocalTime(true);
    // The stamp comes from the remote clock, so the local time has to be switched in first.
    run().SetLastGetedRankRewardTime(TimeManager::GetRemoteUtcTimeStamp());
    RemoteExpeditionRankModel::inst()->SendEvent(ExpeditionEvent::RECEIVE_EXPEDITION_RANK_LIST,
                                                 ExpeditionRankTool::ReceivedList{5, {}});
    const int diamonds = GameManager::inst()->GetDiamond();
    rewards->skin()->ctrlPage->SetSelectedIndex(0);
    driver.RunFrames(1);
    // The reward was taken a moment ago by the clock that is now known, so the tap must pay
    // nothing and the countdown must have started.
    driver.Tap("frmSelfRankReward.btnReward");
    driver.RunFrames(2);
    EXPECT_FALSE(WindowManager::IsOpened("GetItemWindow"));
    EXPECT_EQ(GameManager::inst()->GetDiamond(), diamonds);
    EXPECT_GT(rewards->rankRewardCountDown(), 0u);
    // The switch is static and would carry over into later tests, so it is put back.
    TimeManager::SetUseLocalTime(false);
}

TEST_F(ExpeditionScreens, TheResetWaitsForItsDayAndThenStartsTheStageAgain) {
    run().currFloorIndex = 5;
    StandOn({0, 1, 2});
    Ref<ExpeditionResetWindow> reset = Open<ExpeditionResetWindow>();
    EXPECT_GT(reset->countDown(), 0);
    EXPECT_FALSE(reset->skin()->btnReset->enabled());
    // The window opened too early is closed before the clock moves, so that the next one works out
    // its countdown anew.
    reset->Close();
    // Set to the exact moment of the reset, which shows that the limit itself already counts as
    // open.
    Clock::Set(ExpeditionTool::GetCanResetTime());
    reset = Open<ExpeditionResetWindow>();
    EXPECT_EQ(reset->countDown(), 0);
    driver.Tap("btnReset");
    // From floor index 5 the reset goes back to 4, where the stage begins, and not to the start of
    // the expedition. The path shrinks to the entry and the team is dissolved.
    EXPECT_EQ(run().currFloorIndex, 4) << "the stage's first floor";
    EXPECT_THAT(run().lstSelectGridIndex, ElementsAre(0));
    EXPECT_TRUE(run().lstHeroOrder.empty());
    EXPECT_EQ(run().resetTimes(), 1);
    // After this reset the next one opens at midnight two days on, whatever the hour of this one.
    EXPECT_EQ(ExpeditionTool::GetCanResetTime(), Clock::Now().date().AddDays(2));
}

// The window names the zone of the saved rank id, zone 0 too: the zone of a player who has no
// rank id yet, and of everyone in a ranking too small to be parted into zones.
TEST_F(ExpeditionScreens, TheRankingNamesTheZoneOfTheSavedRankId) {
    const struct {
        int rankId;
        std::string zone;
    } cases[] = {{0, "Zone 0"}, {250, "Zone 3"}};
    for (const auto& c : cases) {
        if (c.rankId == 0) {
            // In this table 0 stands for a player without a saved id, so the key is deleted
            // instead of being stored as 0.
            Prefs::DeleteKey(PrefsKey::REMOTE_EXPEDITION_RANK_ID);
        } else {
            Prefs::SetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID, c.rankId);
        }
        const Ref<ExpeditionRankWindow> ranking = Open<ExpeditionRankWindow>();
        // The text alone could be right in a hidden field, so it must also be seen.
        EXPECT_TRUE(ranking->skin()->txtDivision->IsShownOnStage()) << c.zone;
        EXPECT_EQ(ranking->skin()->txtDivision->text(), c.zone);
        // Closed before the next case, so that the window reads the changed id when it opens
        // again.
        ranking->Close();
        driver.RunFrames(2);
    }
}

TEST_F(ExpeditionScreens, ARefusedRankingQueryEndsTheWaitWithATip) {
    // Gives the player a best record for the season that is set next, so the window has a standing
    // to ask for.
    Prefs::SetString(PrefsKey::EXPEDITION_RANK_BEST_RECORD,
                     R"({"flr":1,"pstm":10,"upTime":1,"lastTime":1})");
    Prefs::SetInt(PrefsKey::REMOTE_EXPEDITION_SEASON_ID,
                  RemoteExpeditionRankModel::inst()->GetSeason());
    // With the cached list and the server's documents both gone, no ranking can be shown, and the
    // window must end its wait with a message.
    Prefs::DeleteKey(PrefsKey::EXPEDITION_RANK_LIST);
    Must(Service<LocalServer>::Find()).database().Execute("DELETE FROM documents");
    const Ref<ExpeditionRankWindow> ranking = Open<ExpeditionRankWindow>();
    // State 0 is the waiting state; leaving it is the sign that an answer came, whichever it was.
    driver.WaitUntil([&] { return ranking->skin()->ctrlState->selectedIndex() != 0; }, 10,
                     "an answer");
    EXPECT_EQ(ranking->skin()->ctrlState->selectedIndex(), UIExpeditionRankFrame::TIP);
    EXPECT_EQ(ranking->skin()->txtTip->text(), GameText::OPERATION_FAILED());
}

// The map in each language, for the names of its islands.
class ExpeditionMapNames : public ExpeditionScreens,
                           public testing::WithParamInterface<LangueConfig> {
protected:
    void SetUp() override {
        // The language must be saved before the base SetUp starts the game, which then comes up in
        // it.
        Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
        ExpeditionScreens::SetUp();
    }
};

// Each widget under `root` in the order of drawing, and each effect among them where it is drawn.
struct DrawnMap {
    // A parent comes before its children and a later child after an earlier one, so whatever
    // stands further back is drawn over what stands before it.
    std::vector<const Widget*> order;
    // Holds plain pointers into the widget tree, so a DrawnMap is good only until the map changes;
    // the test builds a new one at every step.
    std::vector<std::pair<const Widget*, Rect>> effects;

    explicit DrawnMap(const Widget& root) { Walk(root); }

    // Both widgets have to be in `order`: one that is missing would count as standing behind all
    // the others.
    bool DrawnAfter(const Widget& over, const Widget& under) const {
        return std::ranges::find(order, &over) > std::ranges::find(order, &under);
    }

private:
    void Walk(const Widget& widget) {
        // A hidden widget ends the walk for everything inside it too, as none of that is drawn.
        if (!widget.IsShownOnStage()) return;
        order.push_back(&widget);
        if (const auto* effect = dynamic_cast<const UIParticle*>(&widget)) {
            // The first child of an effect is taken to be the Graph that holds its particles.
            // While that has no bounds to give, the effect keeps its place in the order but gets
            // no rectangle.
            const auto* holder = dynamic_cast<const Graph*>(effect->children().front().Get());
            if (const std::optional<Rect> rect = holder->ObjectRectOnStage())
                effects.emplace_back(effect, *rect);
        }
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            for (const Ref<Widget>& child : container->children()) Walk(*child);
        }
    }
};

// As the team arrives, its island, the islands it can move to next and the icon it has spent are
// marked by effects; no name of an island is drawn over by one, whatever the language.
TEST_P(ExpeditionMapNames, TheEffectsOfTheIslandsLeaveTheirNamesWhole) {
    StandOn({0, 1});
    const Ref<ExpeditionWindow> map = Open<ExpeditionWindow>(true);
    int seen = 0;
    // Effects start and end during the walk, so about three seconds are sampled every tenth of a
    // second instead of at one moment.
    for (float time = 0; time < 3; time += 0.1f) {
        driver.Wait(0.1f);
        // Built again at each step, since new effects may have joined the tree and moving ones
        // have other bounds.
        const DrawnMap drawn(*map->skin()->frmGrids);
        for (const auto& [effect, rect] : drawn.effects) {
            ++seen;
            for (const Widget* widget : drawn.order) {
                const auto* name = dynamic_cast<const TextField*>(widget);
                if (!name || name->name != "txtGridType" || name->text().empty()) continue;
                // Measures the letters and not the whole field, whose empty margin an effect may
                // well cover.
                const Rect letters = name->LocalRectToStage(name->lettersRect());
                if (!Overlap(letters, rect)) continue;
                // An effect may meet a name as long as the name is drawn later and so lies on top.
                EXPECT_TRUE(drawn.DrawnAfter(*name, *effect))
                    << '"' << name->text() << "\" at " << Describe(letters) << " under "
                    << Describe(rect) << " after " << time << " s";
            }
        }
    }
    // Without an effect the loops above would check nothing and the test would pass for no reason.
    EXPECT_GT(seen, 0) << "the arrival shows its effects";
}

// Makes one test for each configured language, named after it, so a failure tells at once which
// language it concerns.
INSTANTIATE_TEST_SUITE_P(, ExpeditionMapNames, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
