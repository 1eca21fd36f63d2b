/*
 * Tries out the static helpers of GameTool: paying to enter a battle, sending the player to the
 * store, flying a pop-up to a point, showing an effect, comparing versions and shortening numbers.
 * The first four tests need a game model, and they watch results through message listeners or
 * through widgets once simulated time has run. The last two are plain tables of inputs and
 * expected answers.
 */
#include "game/core/GameTool.h"

#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/ui/ParticleSystemTool.h"
#include "support/game/ModelTest.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

// The Owner base lets a test pass itself as the owner of its listeners and callbacks.
class GameToolTest : public ModelTest, public Owner {};

TEST_F(GameToolTest, ABattleIsEnteredOnlyIfItIsOpenAndPaidFor) {
    int entries = 0;
    Message::AddListener(MsgType::ENTER_BATTLE, this, [&] { ++entries; });
    const auto& sections = *game().GetSectionDatasByGroup(SectionGroup::NORMAL_MODE);
    const int cost = sections[0]->cosrPower;
    GameConfig::inst()->openedSectionCount = 1;

    // With an open count of 1, sections[1] is the first closed one. The next attempt is at an open
    // section but one power short. Neither refusal may take power or announce a battle.
    game().SetPower(100);
    EXPECT_FALSE(GameTool::TryEnterBattle(*sections[1]));
    EXPECT_EQ(game().GetPower(), 100);
    game().SetPower(cost - 1);
    EXPECT_FALSE(GameTool::TryEnterBattle(*sections[0]));
    EXPECT_EQ(game().GetPower(), cost - 1);
    EXPECT_EQ(entries, 0);

    game().SetPower(cost);
    EXPECT_TRUE(GameTool::TryEnterBattle(*sections[0]));
    EXPECT_EQ(game().GetPower(), 0);
    EXPECT_EQ(entries, 1);
}

TEST_F(GameToolTest, TheStoreScrollsFirstAndPointsAtAPackOnlyForAKnownShortfall) {
    std::string heard;
    Message::AddListener(MsgType::GO_TO_BUY_DIAMOND, this, [&] { heard += "scroll "; });
    Message::AddListener(MsgType::SHOW_STORE_DIAMOND_GUIDE, this,
                         [&](int lack) { heard += std::to_string(lack); });
    // A lack of 0 only scrolls, while 50 also sends the amount. The wait in each round gives the
    // second message time to arrive, so the joined string proves the order too.
    for (const int lack : {0, 50}) {
        GameTool::DiamondNotEnoughPopupStoreWindow(lack);
        RunSeconds(0.3);
    }
    EXPECT_EQ(heard, "scroll scroll 50");
}

TEST_F(GameToolTest, APopUpFliesWithItsCentreToThePointAndThenCallsBack) {
    const auto popUp = Widget::Make<Graph>();
    popUp->SetSize(200, 100);
    bool arrived = false;
    GameTool::MoveAndScaleUI(popUp, 0.2f, {500, 700}, {0, 0}, {this, [&] { arrived = true; }});
    // The flight takes 0.2 seconds, so the first look at 0.15 falls before its end and the second
    // at 0.3 after it.
    RunSeconds(0.15);
    EXPECT_FALSE(arrived);
    RunSeconds(0.15);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(popUp->bounds().centre(), Vec2(500, 700));
}

// An effect stands in a holder of its own at the point, in front of the backdrops, and a short one
// takes its holder with it when it ends.
TEST_F(GameToolTest, AnEffectShownInAComponentStandsAtItsPointAndCanLeaveOnItsOwn) {
    const auto parent = Widget::Make<Container>();
    GameTool::ShowEffect(parent, Template::Load("Perfabs/Store/Wyv_ssck02"), {120, 340}, true);
    ASSERT_EQ(parent->childCount(), 1);
    const Ref<Graph> holder = parent->GetChildAt(0).As<Graph>();
    ASSERT_TRUE(holder && holder->object());
    EXPECT_EQ(holder->position(), Vec2(120, 340));
    EXPECT_EQ(holder->object()->localPosition(), Vec3(0, 0, 1000));
    EXPECT_EQ(holder->object()->localScale(), Vec3(100));
    // The wait comes from the effect's own particle systems, so the test still holds if the effect
    // is made longer.
    RunSeconds(ParticleSystemTool::GetParticleSystemTime(*holder->object()) + 0.1f);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST(GameTool, ComparesVersionsByTheirNumbers) {
    // Parts compare as numbers, so 10 beats 9 and 02 equals 2. A version that runs out of parts
    // comes first, even against a 0, and a part that is no number ranks below one that is.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2", "1.2.0", -1}, {"1.02", "1.2", 0}, {"", "", 0},
        {"1.x", "1.2", -1},     {"1.2", "1.x", 1},    {"1.x", "1.x", 0},  {"", "1", -1},
    };
    for (const auto& [a, b, order] : cases) EXPECT_EQ(GameTool::CompareVersion(a, b), order) << a;
}

TEST(GameTool, ShortensNumbersDownwards) {
    // The remainder is dropped, so 999999 stays 999k and does not become 1000k. The negative
    // number is written in full.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1999, "1k"}, {999999, "999k"}, {1000000, "1m"}, {-5000, "-5000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GameTool::GetNumberBriefDesc(number), text);
}

}  // namespace
}  // namespace tarnwick
