#include "support/TestSupport.h"
#include "support/game/Overlaps.h"
#include "support/game/TestScreen.h"
#include "widgets/Container.h"
#include "widgets/ListView.h"
#include "widgets/UiRoot.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

// A card of the store's width with a tile near its right edge, and what else the case lays on it.
std::string Card(const std::string& over) {
    return Format(R"(<box name="card" xy="30 400" size="1020 600" fill="panel">
        <graph name="tile" xy="736 200" size="200" style="tile" fill="card"/>{0}</box>)",
                  over);
}

// Each way for one plate to lie across another, beside the layerings that are meant; `fault` is
// a piece of the one line expected, or empty where none is.
TEST(Overlaps, NameAPlateAcrossAnotherAndNotWhatIsLayeredOnPurpose) {
    const std::string bar = R"(<graph name="bar" xy="300 600" size="440 54" fill="green"/>)";
    const struct {
        const char* what;
        std::string children;
        const char* fault;
    } cases[] = {
        {"a counter's plate across the end of a bar",
         bar + R"(<graph name="plate" xy="214 576" size="104" style="tile" fill="purple"/>)",
         "Test/Main.plate at (214, 576) to (318, 680) lies across Test/Main.bar"},
        {"the plate beside the bar",
         bar + R"(<graph name="plate" xy="180 576" size="104" style="tile" fill="purple"/>)", ""},
        {"an arrow 6 px over a tile's edge",
         Card(R"(<IconButton name="next" xy="930 254" size="92"/>)"),
         "at (960, 654) to (1052, 746) lies across Test/Main.tile"},
        {"the arrow in the room beside the tile",
         Card(R"(<IconButton name="next" xy="940 254" size="92"/>)"), ""},
        {"a picture whose margin of air touches the tile",
         Card(R"(<image src="Coin" xy="930 254" size="92"/>)"), ""},
        {"a chest that bobs a little over the top of its plate",
         R"(<graph xy="58 443" size="440 270" fill="card"/><image src="Coin" xy="125 438" size="305 275"/>)",
         ""},
        {"a faint cloud across the tile",
         Card(R"(<image src="Coin" xy="900 254" size="92" alpha="0.5"/>)"), ""},
        {"a counter's icon on the end of its own pill",
         R"(<box xy="100 100" size="360 120"><graph xy="70 18" size="280 84" fill="well"/>
              <image src="Coin" xy="40 18" size="84"/></box>)",
         ""},
        {"a lock that an item hangs at its corner, over the plate behind the item",
         R"(<graph xy="600 600" size="430 234" fill="card"/>
            <box xy="550 596" size="230 230"><image src="Coin" at="top-right" xy="6 -6" size="76"/></box>)",
         ""},
        {"a tag over one corner of a tile",
         R"(<graph xy="100 900" size="200" fill="card"/><graph xy="88 888" size="100 56" fill="red"/>)",
         ""},
        {"a bolt on an hourglass",
         R"(<image src="Coin" xy="435 581" size="210"/><image src="Coin" xy="575 671" size="110"/>)",
         ""},
        {"a card laid on its deck",
         R"(<graph xy="64 776" size="120 160" fill="blue"/><graph xy="70 700" size="170 240" fill="card"/>)",
         ""},
    };
    for (const auto& each : cases) {
        const Ref<Container> main = ShowTestScreen(each.children);
        const std::string faults = PieceOverlapFaults();
        if (*each.fault)
            EXPECT_THAT(faults, testing::HasSubstr(each.fault)) << each.what;
        else
            EXPECT_EQ(faults, "") << each.what;
        main->Dispose();
    }
}

// A calendar of days with ribbons that stand above their cards, seen through a list `height`
// tall at the start of its scroll.
std::string SliversOfCalendar(float height) {
    UiPackage::AddPackageFromText("Test", Format(R"(<package>
        <component name="Day" size="316 350" style="card">
          <row at="top" y="-14" size="230 64" fill="purple"><text text="Day 7" size="100%"/></row>
        </component>
        <component name="Main" size="100%">
          <list name="days" y="300" size="100% {0}" columns="3" gap="22 28" pad="24 26 24 22"
                scroll="vertical" item="Day"/>
        </component></package>)",
                                                 height));
    const Ref<Container> main = UiPackage::Create("ui://Test/Main");
    UiRoot::inst()->AddChild(main);
    const Ref<ListView> days = main->Get<ListView>("days");
    for (int day = 0; day < 9; ++day) days->AddItem();
    const std::string faults = SliverFaults();
    main->Dispose();
    return faults;
}

TEST(Overlaps, NameAWordThatAListCutsToASliverWhereItOpens) {
    // The view ends in the gap below the second row, where the third row's ribbons stand.
    EXPECT_THAT(SliversOfCalendar(790), testing::HasSubstr("\"Day 7\" at"));
    // It ends above them, or shows their words whole.
    EXPECT_EQ(SliversOfCalendar(754), "");
    EXPECT_EQ(SliversOfCalendar(850), "");
}

}  // namespace
}  // namespace tarnwick
