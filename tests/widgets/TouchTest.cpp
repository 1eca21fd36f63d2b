/*
 * Sends touches, keys and text to the stage, and checks which listeners hear of them and in what
 * order. The fixture shows one screen with a widget of each kind that answers to touch. Listeners
 * made by Note write words in a story, and TakeStory hands it over and empties it, so each check
 * covers just what happened since the last. Dialog is a window that passes its hooks on as
 * signals, for the tests of modal windows.
 */
#include "UiTest.h"

namespace tarnwick {
namespace {

class Touches : public UiTest {
protected:
    // The image comes after the button at the same place and so lies over it, yet the tests expect
    // the button to get the touches: an image must let them through.
    Ref<Container> main = Show(R"(<component name="Main" size="100%">
        <controller name="ctrlTab" pages="a b"/>
        <Button name="ok" xy="100"/> <image src="Coin" xy="100" size="340 130"/>
        <CheckBox name="check" y="400"/>
        <row y="600"><Tab name="tabA" page="ctrlTab:a"/><Tab name="tabB" page="ctrlTab:b"/></row>
        <SliderBar name="slider" y="800" max="4" whole="true"/>
        <input name="input" y="1000" size="400 100" maxLength="3"/>
        <rich name="rich" y="1200" sample="[url=rules]1234[/url]"/>
    </component>)");
    // Declared after `main`, because members are initialised in this order and this one looks into
    // `main`.
    Ref<Button> ok = main->Get<Button>("ok");
};

TEST_F(Touches, GoDownForCaptureAndThenBubbleUntilStopped) {
    UiSettings::inst()->buttonSound = "click";
    UiSettings::inst()->playSound = {this, Note("sound")};
    UiRoot::inst()->onClickCapture.Add(this, Note("capture"));
    for (const Ref<Widget>& widget : List<Ref<Widget>>{ok, main}) {
        const std::string who = widget == ok ? "ok" : "main";
        widget->onTouchBegin.Add(this, Note(who + ".begin"));
        widget->onTouchEnd.Add(this, Note(who + ".end"));
        widget->onClick.Add(this, Note(who + ".click"));
    }
    Tap(ok);
    // Begin and end climb from the button to its parent. The click goes to the root's capture
    // listeners first, then the button's sound plays, and only then does the click climb.
    EXPECT_EQ(TakeStory(), "ok.begin main.begin ok.end main.end capture sound ok.click main.click");

    // Stopping at the button keeps `main` from hearing, but not the capture listener or the sound,
    // which come before the button's own click listeners.
    ok->onTouchBegin.Add(this, [](UiEvent& event) { event.StopPropagation(); });
    ok->onClick.Add(this, [](UiEvent& event) { event.StopPropagation(); });
    Tap(ok);
    EXPECT_EQ(TakeStory(), "ok.begin ok.end capture sound ok.click");
}

TEST_F(Touches, ARightClickBubblesAndTheStageHearsOfEveryMove) {
    ok->onRightClick.Add(this, Note("ok.right"));
    main->onRightClick.Add(this, Note("main.right"));
    ok->onClick.Add(this, Note("click"));
    Stage::inst()->onRightClick.Add(this, [this](Vec2) { Note("stage.right")(); });
    Stage::inst()->onPointerMove.Add(this, [this](Vec2 at) { Note(Format("at {0}", at.x))(); });
    Send(InputEvent::Type::RIGHT_CLICK, ok->RectOnStage().centre());
    EXPECT_EQ(TakeStory(), "ok.right main.right stage.right") << "and it clicks nothing";
    Send(InputEvent::Type::HOVER, {300, 900});
    Press({120, 150});
    MoveTo({150, 150});
    Lift({150, 150});
    // A hover and a move reach the pointer listener, in stage units, while the press at 120 and
    // the lift write nothing there.
    EXPECT_EQ(TakeStory(), "at 300 at 150 click");
}

TEST_F(Touches, StayWithTheirWidgetButClickOnlyOnIt) {
    ok->onTouchMove.Add(this, Note("move"));
    ok->onTouchEnd.Add(this, Note("end"));
    ok->onClick.Add(this, Note("click"));
    // The point lies inside the button, near its left edge. While it is held down the button is
    // drawn smaller, through its overlay, and it must return to full size even if the finger is
    // lifted elsewhere.
    Press({120, 150});
    EXPECT_LT(ok->overlay.zoom.x, 1);
    MoveTo({900, 1800});
    Lift({900, 1800});
    // The button gets the move and the end although the finger has left it, but no click, since it
    // was lifted outside.
    EXPECT_EQ(TakeStory(), "move end");
    EXPECT_EQ(ok->overlay.zoom.x, 1);

    // Lifted on another spot of the same button, so it still counts as a click.
    Press({120, 150});
    Lift({400, 150});
    EXPECT_EQ(TakeStory(), "end click");

    Press({120, 150});
    // Disabled under the finger: the touch that had begun still ends there, but clicks nothing,
    // and the tap after it is not heard at all. One "end" covers both.
    ok->SetEnabled(false);
    Lift({120, 150});
    Tap(ok);
    EXPECT_EQ(TakeStory(), "end");
}

TEST_F(Touches, AHandlerMayDisposeEverythingOrFail) {
    // The listeners run in the order added. The first throws, which must not keep the second from
    // running. That one disposes `main`, so the third, owned by `main`, and the listener on `main`
    // itself stay silent, while the root still hears the click.
    ok->onClick.Add(this, [] { Fail("broken handler"); });
    ok->onClick.Add(main, [this] { main->Dispose(); });
    ok->onClick.Add(main, Note("same owner"));
    main->onClick.Add(this, Note("parent"));
    UiRoot::inst()->onClick.Add(this, Note("root"));
    Tap(ok);
    ExpectErrors("broken handler");
    EXPECT_EQ(TakeStory(), "root");
    EXPECT_FALSE(ok);
    EXPECT_EQ(UiRoot::inst()->childCount(), 0);
    RunFrames();
    // The reference outlives the button, and using it throws instead of reaching a dead widget.
    EXPECT_THROW(ok->text(), Fault);
}

TEST_F(Touches, SwitchCheckBoxesAndTabs) {
    const auto check = main->Get<Button>("check");
    check->onChanged.Add(this, Note("check"));
    main->GetController("ctrlTab")->onChanged.Add(this, Note("tab"));
    Tap(check);
    EXPECT_TRUE(check->selected());
    Tap(check);
    EXPECT_FALSE(check->selected());

    Tap(main->GetChild("tabB"));
    // The second tap finds the tab selected already, so the controller reports one change and not
    // two.
    Tap(main->GetChild("tabB"));
    EXPECT_EQ(main->GetController("ctrlTab")->selectedPage(), "b");
    EXPECT_FALSE(main->Get<Button>("tabA")->selected());
    // The tabs follow the controller here as well, but its listeners are not told, so the story
    // has no second "tab".
    main->GetController("ctrlTab")->SetSelectedIndexSilently(0);
    EXPECT_TRUE(main->Get<Button>("tabA")->selected());
    EXPECT_EQ(TakeStory(), "check check tab");
}

TEST_F(Touches, SlideTypeAndFollowLinks) {
    const auto slider = main->Get<Slider>("slider");
    // The finger ends at 440, well above the slider, which keeps the touch. The value snaps to the
    // whole number 3, and the grip stands at that value's place, 450, and not under the finger.
    Drag({10, 850}, {440, 700}, 3);
    Lift({440, 700});
    EXPECT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->grip()->RectOnStage().centre().x, 450);

    const auto type = [](const char* text) {
        Stage::inst()->Handle({.type = InputEvent::Type::TEXT, .text = text});
    };
    const auto input = main->GetChild("input");
    // Nothing has the focus yet, so this text must go nowhere.
    type("lost");
    Tap(input);
    // Four characters for a field of three: the last is dropped, and Backspace takes one more.
    // Both count characters and not bytes, since each of the Chinese ones takes three bytes.
    type("{你好吗");
    Stage::inst()->Handle({.type = InputEvent::Type::KEY, .key = Key::BACKSPACE});
    EXPECT_EQ(input->text(), "{你");

    std::string link;
    main->Get<RichText>("rich")->onClickLink.Add(this, [&](const std::string& to) { link = to; });
    Tap(main->GetChild("rich"));
    EXPECT_EQ(link, "rules");
    // The tap on the link also took the focus from the field, so the keyboard is no longer wanted.
    EXPECT_FALSE(Input::inst()->wantsText());
}

// What a keyboard sends is held only as far as it is drawn, and Backspace takes away what the
// player sees last, whole.
TEST_F(Touches, AFieldHoldsWhatItDrawsAndBackspaceTakesTheLastCharacterSeen) {
    const auto field = Show(R"(<component name="Main" size="100%">
        <input name="name" y="100" size="600 100"/>
    </component>)")
                           ->Get<TextInput>("name");
    Tap(field);
    struct Case {
        const char* typed;
        const char* held;
        const char* afterBackspace;
    };
    // Covers accents, invisible characters, broken bytes, code points without a picture, and
    // characters built from several code points. The flag is eight bytes and two code points, yet
    // one Backspace has to take all of it.
    const Case cases[] = {
        {"Jos\xC3\xA9", "Jos\xC3\xA9", "Jos"},
        {"Toni\xC3\xB1-", "Toni\xC3\xB1-", "Toni\xC3\xB1"},
        // A zero-width space, a C1 control, a byte order mark, a tab and a line separator.
        {"Toni\xE2\x80\x8B\xC2\x85\xEF\xBB\xBF\t\xE2\x80\xA8-", "Toni-", "Toni"},
        // Latin-1 bytes, a lone continuation byte, a surrogate, a cut sequence.
        {"Jos\xE9 \xF1\x80\xED\xA0\x80\xE2\x82", "Jos ", "Jos"},
        // Private and unassigned code points, and a noncharacter.
        {"a\xEE\x80\x80\xF3\xB0\x80\x80\xCD\xB8\xEF\xBF\xBE", "a", ""},
        // An accent typed after its letter; a thumb with its skin tone; a flag of two letters.
        {"Jose\xCC\x81", "Jose\xCC\x81", "Jos"},
        {"ok\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "ok\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "ok"},
        {"\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8", ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.typed);
        // Clears what the case before left behind; "Jos" from the first would otherwise stand
        // before the text of the second.
        field->SetText("");
        Stage::inst()->Handle({.type = InputEvent::Type::TEXT, .text = one.typed});
        EXPECT_EQ(field->text(), one.held);
        Stage::inst()->Handle({.type = InputEvent::Type::KEY, .key = Key::BACKSPACE});
        EXPECT_EQ(field->text(), one.afterBackspace);
    }
}

// Tells its hooks, and like the game's windows disposes itself when it is hidden.
class Dialog : public Window {
public:
    explicit Dialog(bool modal) { SetModal(modal); }

    Signal<> onInit, onShown, onHide;

protected:
    void OnInit() override {
        // The content comes before centring, which needs its size, and the signal last, so that
        // listeners meet a finished window.
        SetContent(UiPackage::Create("ui://Theme/WindowFrame"));
        Center();
        onInit.Send();
    }
    void OnShown() override { onShown.Send(); }
    void OnHide() override {
        // Sent before disposing, so listeners still find the window whole.
        onHide.Send();
        Dispose();
    }
};

TEST_F(Touches, AModalWindowKeepsThemFromWhatLiesUnderIt) {
    UiRoot& root = *UiRoot::inst();
    const auto toast = UiPackage::Create("ui://Theme/Toast");
    toast->SetSortingOrder(1000);
    root.AddChild(toast);
    const auto dialog = Widget::Make<Dialog>(true);
    const auto above = Widget::Make<Dialog>(false);
    dialog->onInit.Add(this, Note("init"));
    // Opens a second window while the first is still opening, which must not end up beneath it.
    dialog->onInit.Add(this, [&] { above->Show(); });
    dialog->onShown.Add(this, Note("shown"));
    ok->onClick.Add(this, Note("ok"));
    root.modalLayer()->onClick.Add(this, Note("blank"));

    dialog->Show();
    // The dimmed layer sits right below the modal window, so it covers `main`. The toast stays
    // last because of its sorting order.
    EXPECT_EQ(root.children(), (List<Ref<Widget>>{main, root.modalLayer(), dialog, above, toast}));
    EXPECT_TRUE(above->isTop());
    // Centred on the screen: (1080 - 940) / 2 = 70 and (1920 - 700) / 2 = 610. The button lies
    // above that, so the tap falls on the dimmed layer.
    EXPECT_EQ(Bounds(dialog->content()), "70 610 940 700");
    Tap(ok);
    EXPECT_EQ(TakeStory(), "init shown blank");

    // By the time a window tells that it is hidden, it must no longer count as modal.
    dialog->onHide.Add(this, [&] { Note(root.hasModalWindow() ? "modal" : "free")(); });
    dialog->Hide();
    Tap(ok);
    EXPECT_EQ(TakeStory(), "free ok");
    EXPECT_FALSE(dialog);

    above->MakeFullScreen();
    EXPECT_EQ(Bounds(above->content()), "0 0 1080 1920");
}

// A press in the band beside a screen that a wider window shows letterboxed lies off the screen,
// where the pages of a paged screen wait beside the one in view. Nothing there is seen, so nothing
// there takes it, modal window or none: the dimmed layer covers only the screen.
TEST_F(Touches, NothingBesideTheScreenTakesThem) {
    // One screen width to the left, which puts the button's left edge at 100 - 1080 = -980,
    // outside the screen.
    main->SetX(-DESIGN_WIDTH);
    ok->onTouchBegin.Add(this, Note("begin"));
    ok->onClick.Add(this, Note("click"));
    UiRoot::inst()->onClick.Add(this, Note("root"));
    Tap(ok);
    EXPECT_EQ(TakeStory(), "root");

    Widget::Make<Dialog>(true)->Show();
    Tap(ok);
    EXPECT_EQ(TakeStory(), "root");
    // The last column of the screen is still covered, so the layer reaches right to the edge.
    EXPECT_EQ(Stage::inst()->HitTest({DESIGN_WIDTH - 1, 0}), UiRoot::inst()->modalLayer());
}

}  // namespace
}  // namespace tarnwick
