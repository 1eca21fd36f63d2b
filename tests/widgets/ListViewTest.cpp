/*
 * Checks lists with simulated taps, drags and wheel turns, from plain ones that build every item
 * to virtual and looping ones that build only what is in view. Make shows a list whose items write
 * their own index, so Texts tells which items exist and in what order. Clicks and scroll ends are
 * noted in a story that a test takes and compares, and `renders` counts the renderer's calls.
 */
#include "UiTest.h"

namespace tarnwick {
namespace {

class Lists : public UiTest {
public:
    void Render(int index, Button& item) {
        item.SetText(ToText(index));
        ++renders;
    }

protected:
    // Of items 200 by 100.
    Ref<ListView> Make(const std::string& attributes, int count) {
        const auto list = Show(Format(R"(
            <component name="Cell" extends="Button" size="200 100"/>
            <component name="Head" extends="Button" size="200 40"/>
            <component name="Main"><list name="list" item="Cell" {0}/></component>)",
                                      attributes))
                              ->Get<ListView>("list");
        // Set before the count, so that the first items already find their renderer.
        list->SetItemRenderer(this, &Lists::Render);
        // Note makes a callback; it is called on the spot because the index is known only when the
        // click comes.
        list->onClickItem.Add(this, [this](int index) { Note(ToText(index))(); });
        list->SetItemCount(count);
        return list;
    }

    static std::string Texts(const Ref<ListView>& list) {
        std::string texts;
        // Each text is followed by a space, the last one too, so expected strings end in one.
        for (const Ref<Widget>& item : list->children()) texts += item->text() + " ";
        return texts;
    }

    int renders = 0;
};

TEST_F(Lists, RenderAllAtOnceReuseItemsAndFitThem) {
    const auto list = Make(R"(gap="10")", 3);
    const Ref<Widget> third = list->ItemAt(2);
    EXPECT_EQ(list->height(), 320);
    list->SetItemCount(1);
    EXPECT_EQ(list->height(), 100);
    list->SetItemCount(4);
    EXPECT_EQ(Texts(list), "0 1 2 3 ");
    // Each change of the count renders all items again: 3 + 1 + 4. The third item, taken out in
    // between, comes back rather than being made anew.
    EXPECT_EQ(renders, 8);
    EXPECT_GE(list->IndexOf(third), 0);

    list->ResizeToFit(2);
    EXPECT_EQ(list->height(), 210);
    list->ResizeToFit();
    list->ItemAt(0)->SetVisible(false);
    // A hidden item takes neither height nor gap: three of 100 and two gaps of 10.
    EXPECT_EQ(list->height(), 320);
    EXPECT_THROW(list->ItemAt(4), Fault);

    list->itemProvider = [](int index) { return index % 2 ? "ui://Test/Cell" : "ui://Test/Head"; };
    list->SetItemCount(3);
    EXPECT_EQ(Texts(list), "0 1 2 ");
    // Even items now use the head, 40 high, and odd ones the cell: 40 + 100 + 40 + 2 * 10.
    EXPECT_EQ(list->height(), 200);

    list->SetItemCount(0);
    list->Dispose();
    // A Ref does not keep its widget alive: it turns empty once the list has disposed of the item.
    EXPECT_FALSE(third);
}

TEST_F(Lists, AClickSelectsButADragDoesNot) {
    const auto list = Make(R"(h="400" scroll="vertical")", 10);
    Tap(list->ItemAt(1));
    Tap(list->ItemAt(2));
    EXPECT_FALSE(list->ItemAt<Button>(1)->selected());
    EXPECT_TRUE(list->ItemAt<Button>(2)->selected());

    // Starts and ends on item 3, which spans 300 to 400, so only the movement can tell this from a
    // click.
    Drag({100, 390}, {100, 340}, 5);
    EXPECT_TRUE(list->scrollPane()->isDragged());
    Lift({100, 340});
    EXPECT_EQ(TakeStory(), "1 2");
    EXPECT_EQ(list->selectedIndex(), 2);
}

TEST_F(Lists, CoastBounceBackAndTakeTheWheel) {
    const auto pane = Make(R"(h="400" scroll="vertical")", 30)->scrollPane();
    pane->onScrollEnd.Add(this, Note("rest"));
    Drag({100, 350}, {100, 150}, 5);
    Lift({100, 150});
    const float lifted = pane->posY();
    RunSeconds(3);
    EXPECT_GT(pane->posY(), lifted + 300);

    pane->ScrollToTop();
    Drag({100, 50}, {100, 350}, 5);
    // Pulled past the top, the offset goes negative while the percentage stays at 0; after the
    // lift it returns to 0.
    EXPECT_LT(pane->offset().y, 0);
    EXPECT_EQ(pane->percY(), 0);
    Lift({100, 350});
    RunSeconds(1);
    EXPECT_EQ(pane->offset().y, 0);

    Stage::inst()->Handle({.type = InputEvent::Type::WHEEL, .position = {50, 50}, .wheel = -99});
    RunSeconds(1);
    // The wheel stops at the end: 30 * 100 - 400.
    EXPECT_EQ(pane->posY(), 2600);
    EXPECT_EQ(pane->percX(), 1);
    // One each for the coasting, the bounce and the wheel; ScrollToTop adds none.
    EXPECT_EQ(TakeStory(), "rest rest rest");
}

TEST_F(Lists, ADragGoesToThePaneOfItsDirection) {
    const auto page = Show(R"(<component name="Main" layout="column" size="400" scroll="vertical">
        <list name="strip" layout="row" w="400" scroll="horizontal" item="Button" count="5" snap="true"/>
        <graph size="2000"/></component>)");
    const auto strip = page->Get<ListView>("strip");
    // 250 across and 10 up, so the strip takes it and snaps item 1 to its middle. The second drag
    // also starts on the strip but goes mostly up, so the page takes it.
    Drag({390, 60}, {140, 50}, 40);
    Lift({140, 50});
    RunSeconds(1);
    EXPECT_EQ(strip->ItemAtCenter(), 1);
    EXPECT_FLOAT_EQ(strip->ItemAt(1)->RectOnStage().centre().x, 200);
    EXPECT_EQ(page->scrollPane()->posY(), 0);

    Drag({200, 120}, {190, 10}, 5);
    EXPECT_TRUE(page->scrollPane()->isDragged());
    EXPECT_FALSE(strip->scrollPane()->isDragged());
}

TEST_F(Lists, AVirtualOneBuildsOnlyWhatIsInView) {
    const auto list = Make(R"(virtual="true" columns="2" h="250" scroll="vertical")", 1001);
    // A view of 250 touches three lines of 100, with two items each.
    EXPECT_EQ(Texts(list), "0 1 2 3 4 5 ");
    EXPECT_EQ(renders, 6);
    EXPECT_FALSE(list->ItemAt(500));

    list->ScrollToItem(501, false, ScrollAlign::FIRST);
    // Item 501 is the second in its line, which ScrollAlign::FIRST brings to the top, hence x 200
    // and y 0.
    EXPECT_EQ(Bounds(list->ItemAt(501)), "200 0 200 100");
    EXPECT_EQ(list->FirstItemInView(), 500);
    Tap(list->ItemAt(503));
    EXPECT_EQ(TakeStory(), "503");

    list->ScrollToItem(1000);
    // The 501 lines are 50100 high, so the view starts at 49850, halfway through the line of 996
    // and 997.
    EXPECT_EQ(Texts(list), "996 997 998 999 1000 ");
    list->SetItemCount(3);
    EXPECT_EQ(Texts(list), "0 1 2 ");
    EXPECT_EQ(list->scrollPane()->posY(), 0);
    list->SetItemCount(0);
    EXPECT_EQ(list->childCount(), 0);
}

TEST_F(Lists, ALoopingOneHasNoEnds) {
    const auto list = Make(R"(loop="true" h="300" scroll="vertical")", 5);
    list->scrollPane()->SetPosY(-150);
    // One turn is 500 long, so -150 shows the same as 350: the view from 350 to 650 touches items
    // 3, 4, 0 and 1.
    EXPECT_EQ(Texts(list), "3 4 0 1 ");
    list->scrollPane()->SetPosY(5000);
    list->ScrollToItem(4, true, ScrollAlign::CENTER);
    RunSeconds(1);
    // The nearest copy of item 4 spans 4900 to 5000; its middle, less half the view, is 4950 -
    // 150.
    EXPECT_EQ(list->scrollPane()->posY(), 4800);
    EXPECT_EQ(list->ItemAtCenter(), 4);
}

// A list told to clip only while it scrolls lets an item that grows past its edge be seen, until
// it holds more than its view; any other list clips always.
TEST_F(Lists, OneThatClipsWhileScrollingClipsOnlyWhenItCanScroll) {
    const auto list = Make(R"(maxH="300" scroll="vertical" clip="scrolling")", 2);
    EXPECT_FALSE(list->clips());
    list->SetItemCount(4);
    // Whether the list clips is asked only after frames have run with the new count.
    RunFrames();
    EXPECT_TRUE(list->clips());
    list->SetItemCount(1);
    RunFrames();
    EXPECT_FALSE(list->clips());
    EXPECT_TRUE(Make(R"(maxH="300" scroll="vertical")", 1)->clips());
}

}  // namespace
}  // namespace tarnwick
