/*
 * Checks layout by showing small components written as markup and comparing where their children
 * end up. Bounds gives a widget's rectangle on the stage as "x y width height", after scale and
 * scrolling. The first test is a table of single placements; the others change a text, a size, a
 * visibility or a relation and read the result at once, without running a frame in between. Each
 * expected number follows from the sizes in the markup.
 */
#include "UiTest.h"

namespace tarnwick {
namespace {

using Layouts = UiTest;

// Padding shifts and shrinks what a plain child measures against: with pad 10 in 400 by 300, 50%
// of 380 is 190, 100%-80 of 280 is 200, and xy 5 6 lands on 15 16. A child with `at` uses the
// whole box instead: 400 - 40 - 5 = 355 and 300 - 40 = 260.
TEST_F(Layouts, PlaceAChild) {
    const struct {
        // A container without a size takes it from its children, within minW and maxH: a single
        // square of 50 gives 200 by 30. A child with `at="fill"` adds nothing to that size but
        // covers all of it, padding included, so 100 by 50 with pad 20 gives 140 by 90.
        const char* container;
        // One child has to be named "it", the one measured. In a row, a hidden sibling or an empty
        // image with hideEmpty takes neither room nor gap, unless keepHidden is set. A growing
        // child gets what is left: 400 - 50 - 30 - 2 * 10 = 300.
        const char* children;
        // In the grid of width 130, two squares and a gap take 110, so the third wraps and the
        // block is centred with 10 at each side; the third stands under the first, at 10 60. With
        // two columns, the second line starts below the tallest item of the first: 70 + 20 = 90.
        const char* bounds;
    } cases[] = {
        {R"(size="400 300" pad="10")", R"(<graph name="it" size="50% 100%-80" xy="5 6"/>)",
         "15 16 190 200"},
        {R"(size="400 300" pad="10")", R"(<graph name="it" size="40" at="bottom-right" x="-5"/>)",
         "355 260 40 40"},
        {R"(size="400 300")", R"(<graph name="it" size="40" xy="100" pivotAsAnchor="true"/>)",
         "80 80 40 40"},
        {R"(layout="column" w="400" pad="20" gap="10")",
         R"(<graph size="50"/><graph name="it" size="100"/>)", "150 80 100 100"},
        {R"(layout="column" pad="20")", R"(<graph name="it" at="fill"/><graph size="100 50"/>)",
         "0 0 140 90"},
        {R"(layout="column")", R"(<graph size="200 50"/><graph name="it" size="50% 10"/>)",
         "50 50 100 10"},
        {R"(layout="row" size="400 100" gap="10")",
         R"(<graph size="50"/><graph name="it" grow="1" h="20"/><graph size="30"/>)",
         "60 40 300 20"},
        {R"(layout="row" size="400 100" spread="true")",
         R"(<graph size="50"/><graph name="it" size="50"/>)", "350 25 50 50"},
        {R"(layout="row" w="400" align="left" gap="10")",
         R"(<graph size="50" visible="false"/><graph name="it" size="50"/>)", "0 0 50 50"},
        {R"(layout="row" keepHidden="true")",
         R"(<graph size="50" visible="false"/><graph name="it" size="50"/>)", "50 0 50 50"},
        {R"(layout="row" gap="10")",
         R"(<image hideEmpty="true" size="50"/><graph name="it" size="50"/>)", "0 0 50 50"},
        {R"(columns="2" gap="10 20")",
         R"(<graph size="50"/><graph size="50 70"/><graph name="it" size="50"/>)", "0 90 50 50"},
        {R"(layout="grid" w="130" gap="10")",
         R"(<graph size="50"/><graph size="50"/><graph name="it" size="50"/>)", "10 60 50 50"},
        {R"(layout="row" minW="200" maxH="30")",
         R"(<graph name="it" at="fill"/><graph size="50"/>)", "0 0 200 30"},
        {R"()", R"(<image name="it" src="Coin" h="40"/>)", "0 0 40 40"},
    };
    for (const auto& each : cases) {
        const auto main = Show(
            Format(R"(<component name="Main" {0}>{1}</component>)", each.container, each.children));
        // A failed case does not stop the loop, so the markup is printed to tell which one it was.
        EXPECT_EQ(Bounds(main->GetChild("it")), each.bounds) << each.container << each.children;
    }
}

TEST_F(Layouts, ALongerTextMovesEverythingAtOnce) {
    const auto main = Show(R"(<component name="Main" layout="column" w="400" pad="20" at="center">
        <row><graph size="100"/><text name="words" text="Hi"/></row> <graph name="below" size="50"/>
    </component>)");
    const auto words = main->Get<TextField>("words");
    // Padding 20, the square's 100, the 50 below and padding 20 again.
    EXPECT_EQ(main->height(), 190);

    words->SetText("A sentence that is far too long to stand on one line beside the square");
    // The sums below need the text to be taller than the square of 100, for only then does it set
    // the row's height.
    EXPECT_GT(words->textLayout().lineCount(), 3);
    // What the row leaves beside the square: 400 - 2 * 20 - 100.
    EXPECT_LE(words->width(), 260);
    EXPECT_EQ(main->GetChild("below")->y(), 20 + words->height());
    EXPECT_EQ(main->height(), words->height() + 90);
    // The component grew, yet its centre stayed put: `at="center"` is applied again when the size
    // changes.
    EXPECT_FLOAT_EQ(main->RectOnStage().centre().y, 960);

    // With a fixed height it is the text that has to fit the field, not the field that follows the
    // text.
    words->SetHeight(60);
    EXPECT_LE(words->textHeight(), 60);
}

// A hidden text may be laid out late, but its size and place are never seen stale: not by code that
// asks for them, by its parent when it is shown, or by what follows it.
TEST_F(Layouts, AHiddenTextIsRightWhenAskedForAndWhenShown) {
    const auto main = Show(R"(<component name="Main" size="400 200">
        <controller name="ctrlShow" pages="2"/>
        <text name="byPage" at="top" wrap="false" text="1" show="ctrlShow:1"/>
        <text name="byFlag" at="top" wrap="false" text="1" visible="false"/>
        <text name="followed" at="top" wrap="false" text="1" visible="false"/>
        <text name="twin" at="top" wrap="false" text="1"/>
        <graph name="follower" size="10"/></component>)");
    // The twin has the same attributes but is never hidden, so its measures are the ones that the
    // hidden fields must match.
    const auto twin = main->Get<TextField>("twin");
    const auto follower = main->GetChild("follower");
    // WIDTH passes on changes, not the width itself: the follower keeps its 10 and gains as much
    // as the followed text gains over its width with "1".
    follower->AddRelation(main->GetChild("followed"), Relation::WIDTH);
    const float shortWidth = twin->width();
    const auto hidden = {main->GetChild("followed"), main->GetChild("byPage"),
                         main->GetChild("byFlag")};
    const auto setAll = [&](const std::string& text) {
        twin->SetText(text);
        for (const auto& field : hidden) field->SetText(text);
    };

    setAll("12345678");
    // Asked before any hidden field is read, so the follower alone has to bring the followed text
    // up to date.
    EXPECT_FLOAT_EQ(follower->width(), 10 + twin->width() - shortWidth);
    for (const auto& field : hidden) {
        EXPECT_EQ(Bounds(field), Bounds(twin)) << field->name;
        EXPECT_EQ(field->Expect<TextField>().textWidth(), twin->textWidth()) << field->name;
    }

    // Two changes in a row while hidden: only the last may show. One field then appears through
    // its controller's page, the other through its own flag.
    setAll("1");
    setAll("123");
    main->GetController("ctrlShow")->SetSelectedIndex(1);
    main->GetChild("byFlag")->SetVisible(true);
    for (const auto& field : {main->GetChild("byPage"), main->GetChild("byFlag")}) {
        EXPECT_TRUE(field->shown());
        EXPECT_EQ(Bounds(field), Bounds(twin)) << field->name;
    }
}

TEST_F(Layouts, ABarWritesAHiddenTitleOnlyWhenItIsReadOrShown) {
    const auto main = Show(R"(<component name="Main" kind="bar" size="300 40" shows="value">
        <controller name="ctrlShow" pages="2"/><graph name="bar" at="fill"/>
        <text name="title" at="top" wrap="false" show="ctrlShow:1"/>
        <text name="twin" at="top" y="50" wrap="false"/></component>)");
    auto& bar = main->Expect<ProgressBar>();
    const auto title = main->Get<TextField>("title");
    const auto twin = main->Get<TextField>("twin");
    // The bool serves as the page index: false is page 0, where the title is hidden, and true is
    // page 1, where it shows.
    const auto show = [&](bool shown) { main->GetController("ctrlShow")->SetSelectedIndex(shown); };

    bar.SetValue(12.6);
    bar.SetValue(1234.4);
    // Values are written rounded, and only the latest counts: 1234.4 gives 1234, and 99999.5 below
    // goes up to 100000.
    EXPECT_EQ(title->text(), "1234");
    bar.SetValue(99999.5);
    EXPECT_EQ(bar.text(), "100000");
    // Not read before it is shown, so showing alone must bring the text and the centred place that
    // the twin has.
    bar.SetValue(-3);
    show(true);
    twin->SetText("-3");
    EXPECT_EQ(title->x(), twin->x());
    EXPECT_EQ(title->width(), twin->width());
    bar.SetValue(7);
    EXPECT_EQ(title->text(), "7");

    show(false);
    bar.SetValue(5);
    title->SetText("five");
    // Any change of the bar writes the title anew, even a new maximum, so "five" gives way to the
    // value 5. With no further change of the bar, the second "five" stays.
    bar.SetMax(50);
    EXPECT_EQ(title->text(), "5");
    title->SetText("five");
    EXPECT_EQ(title->text(), "five");
}

TEST_F(Layouts, ASortingOrderReordersARowButMovesNothingInABox) {
    const auto main = Show(R"(<component name="Main" size="400">
        <row name="row"><graph name="a" size="50"/><graph name="b" size="50"/>
          <graph name="c" size="50"/></row>
        <box name="box" y="100"><graph name="under" size="50"/><graph name="over" size="50"/></box>
    </component>)");
    // A higher order goes to the end of the row: b, c, a.
    main->GetChild("a")->SetSortingOrder(1);
    EXPECT_EQ(Bounds(main->GetChild("a")), "100 0 50 50");
    EXPECT_EQ(Bounds(main->GetChild("b")), "0 0 50 50");
    // Back at 0, a does not return to its first place but stays behind the others of order 0. Once
    // c gets order 2, the row reads b, a, c, which puts a at 50 and c at 100.
    main->GetChild("a")->SetSortingOrder(0);
    main->GetChild("c")->SetSortingOrder(2);
    EXPECT_EQ(Bounds(main->GetChild("a")), "50 0 50 50");
    EXPECT_EQ(Bounds(main->GetChild("c")), "100 0 50 50");

    const auto box = main->Get<Container>("box");
    box->GetChild("under")->SetSortingOrder(1);
    // In a box the order changes only which child is drawn on top, so the index moves while both
    // rectangles stay.
    EXPECT_EQ(box->GetChildIndex(box->GetChild("under")), 1);
    EXPECT_EQ(Bounds(box->GetChild("under")), "0 100 50 50");
    EXPECT_EQ(Bounds(box->GetChild("over")), "0 100 50 50");
}

TEST_F(Layouts, PlacesAndSizesSetByCodeHold) {
    const auto main = Show(R"(<component name="Main" layout="row" size="400 100">
        <graph name="wide" grow="1" h="10"/><graph name="pinned" at="right" size="20"/></component>)");
    // A width set by code ends the growing: the child stays 100 wide and is centred in the new
    // width, (500 - 100) / 2 = 200.
    main->GetChild("wide")->SetWidth(100);
    // The pinned child keeps its distance from the right edge, as code left it: 300 of 400 becomes
    // 400 of 500.
    main->GetChild("pinned")->SetPosition(300, 0);
    main->SetWidth(500);
    EXPECT_EQ(Bounds(main->GetChild("wide")), "200 45 100 10");
    EXPECT_EQ(Bounds(main->GetChild("pinned")), "400 0 20 20");
}

TEST_F(Layouts, RelationsFollowUntilTheyAreRemoved) {
    const auto main = Show(R"(<component name="Main" size="400">
        <graph name="lead" size="100"/><graph name="follower" size="20" xy="40 110"/></component>)");
    const auto lead = main->GetChild("lead");
    const auto follower = main->GetChild("follower");
    // Relations keep the offsets found when they are added: here the same centre, and a gap of 10
    // below the lead.
    follower->AddRelation(lead, Relation::CENTER | Relation::BELOW);
    follower->AddRelation(main, Relation::WIDTH);

    lead->SetPosition(100, 10);
    lead->SetHeight(150);
    main->SetWidth(420);
    // The lead's centre moves to 150 and its bottom to 160, so y is 170. The main widens by 20,
    // and so does the follower, to 40; kept centred on 150, it starts at 130.
    EXPECT_EQ(Bounds(follower), "130 170 40 20");

    // Only the centring goes. BELOW still moves y up by 10 with the lead, while x stays at 130.
    follower->RemoveRelation(lead, Relation::CENTER);
    lead->SetPosition(0, 0);
    EXPECT_EQ(Bounds(follower), "130 160 40 20");
}

TEST_F(Layouts, CoordinatesSeeScaleAndScrolling) {
    const auto main = Show(R"(<component name="Main" size="1000">
        <box name="pane" xy="100 200" size="300" scroll="vertical">
          <graph name="far" xy="50 500" size="100" scale="2"/></box>
        <graph name="finger" size="40"/></component>)");
    const auto pane = main->Get<Container>("pane");
    pane->scrollPane()->ScrollToBottom();
    // Scale works about the centre (100, 550), so the square covers 0 to 200 across and 450 to 650
    // down. The scroll range counts its unscaled size: 600 - 300 = 300. On the stage that gives
    // 100 + 0 and 200 + 450 - 300.
    EXPECT_EQ(Bounds(main->GetChild("far")), "100 350 200 200");
    // Inside the pane, scrolling does not count; MoveCenterTo below does see it, and meets the
    // centre at 200 450.
    EXPECT_EQ(main->GetChild("far")->CenterIn(pane), Vec2(100, 550));
    main->GetChild("finger")->MoveCenterTo(main->GetChild("far"));
    EXPECT_EQ(Bounds(main->GetChild("finger")), "180 430 40 40");
}

}  // namespace
}  // namespace tarnwick
