/*
 * Checks how markup turns into widgets: classes bound to components, texts for translation,
 * messages for mistakes, and rich text. UIBadge and the BADGE markup belong together, since the
 * class finds its parts by the names in the markup. Tests either Show a component at once or
 * Define a package and then create from it or verify it. ParseMarkup and the text fields are
 * tested on their own at the end.
 */
#include "UiTest.h"
#include "engine/canvas/ShapedText.h"
#include "engine/data/Resources.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Packages = UiTest;

class UIBadge : public Label {
public:
    UI_COMPONENT(UIBadge, "Test/Badge");

    Child<Controller> ctrlRank{this, "ctrlRank"};
    // Two images, numbered from 1 in the markup but from 0 here: stars[0] is imgStar1.
    Children<Image> stars{this, "imgStar", 2, 1};
    // Stays at -1 unless OnConstructed has run, and that can read the controller because the
    // children are bound by then.
    int rankWhenConstructed = -1;

protected:
    void OnConstructed() override { rankWhenConstructed = ctrlRank->selectedIndex(); }
};

// Where values are split by bars, the last one serves all further pages: the second star picture
// and the rank text hold for both mid and high. The string ends on its seventh line without a line
// break, and AMistakeNamesItsPlace counts on that.
constexpr const char* BADGE = R"(<component name="Badge" kind="label">
    <controller name="ctrlRank" pages="1:low 4:mid high"/>
    <row name="stars" slot="true">
      <image name="imgStar1" size="10" src:ctrlRank="Coin|Diamond"/>
      <image name="imgStar2" size="10" show="ctrlRank:!low"/></row>
    <text name="title" text:ctrlRank="Novice|Rank {page} of {Top=9}"/>
  </component>)";

TEST_F(Packages, BuildBoundClassesWhereverTheyAppear) {
    const auto main = Show(BADGE + std::string(R"(
        <component name="BigBadge" extends="Badge" title.font="90"><graph name="extra" size="10"/></component>
        <component name="Main"><controller name="ctrlRank" pages="4..5"/>
          <BigBadge name="badge" ctrlRank:ctrlRank="{page}"><graph name="own" size="10"/></BigBadge>
          <loader name="loader" src="Badge"/></component>)"));
    // The package goes once everything is built; the checks that follow, page changes included,
    // must work without it.
    UiPackage::RemovePackage("Test");

    const auto badge = main->Get<UIBadge>("badge");
    EXPECT_EQ(badge->rankWhenConstructed, 1);
    EXPECT_EQ(badge->titleField()->fontSize(), 90);
    // The row is the slot, so children added from outside land in it: two stars, `extra` and
    // `own`, 10 each.
    EXPECT_EQ(badge->GetChild("stars")->width(), 40);
    // A child belongs to the component whose markup wrote it: `own` stands in Main, `extra` in
    // BigBadge, although both sit in the same row.
    EXPECT_TRUE(main->FindChild("own"));
    EXPECT_FALSE(main->FindChild("extra"));
    main->GetController("ctrlRank")->SetSelectedIndex(5);
    EXPECT_EQ(badge->text(), "Rank 5 of 9");
    EXPECT_EQ(badge->stars[0]->url(), "ui://Theme/Diamond");

    const auto loader = main->Get<Loader>("loader");
    const auto loaded = loader->component().As<UIBadge>();
    // This badge has no one to set its rank, so it is on its first page, low, where the second
    // star is hidden.
    EXPECT_FALSE(loaded->stars[1]->shown());
    loader->SetUrl("ui://Theme/Coin");
    // The loader owns what it loaded: a new address destroys the old component and leaves the Ref
    // empty.
    EXPECT_FALSE(loaded);
}

TEST_F(Packages, TranslateTheirTextsAndListThem) {
    Define(BADGE + std::string(R"(<component name="Main"><Button title="Go"/>
        <text text="{Have}/[color=red]10[/color]"/><text sample="Lv.99"/></component>)"));
    // A text with nothing but variables, tags and digits needs no translation, and a sample is not
    // listed either.
    EXPECT_THAT(UiPackage::TextsOf("Test"), ElementsAre("Novice", "Rank {page} of {Top=9}", "Go"));

    UiSettings::inst()->translate = [](const std::string& english) { return "«" + english + "»"; };
    const auto badge = UIBadge::CreateInstance();
    // Replaces the default in {Top=9}, which holds only while no value is set.
    badge->titleField()->SetVar("Top", 12);
    badge->ctrlRank->SetSelectedPage("mid");
    EXPECT_EQ(badge->text(), "«Rank 4 of 12»");
}

TEST_F(Packages, AMistakeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<txet/>)", "no element or component txet"},
        {R"(<text name="a" colour="red"/>)", R"(Test/Main.a has no attribute "colour")"},
        {R"(<text color="rde"/>)", R"(color="rde" is not a colour)"},
        {R"(<text style="huge"/>)", "names no style"},
        {R"(<image src="Nothing"/>)", "names no picture"},
        {R"(<graph name="a"/><row><graph name="a"/></row>)", "the name a is taken"},
        {R"(<graph show="ctrl:2"/>)", R"(the controller "ctrl" has no page "2")"},
        {R"(<graph w:ctrl="1|wide"/>)", "is not a number"},
        {R"(<graph w:ctrl="1|2|3"/>)", "more values than there are pages"},
        {R"(<transition name="t"><pop on="gone"/></transition>)", R"(has no child "gone")"},
        {R"(<transition name="t"><explode/></transition>)", R"(no effect "explode")"},
        {R"(<Main/>)", "contains itself"},
    };
    for (const auto& [element, message] : cases) {
        Define(
            BADGE +
            Format(R"(<component name="Main"><controller name="ctrl" pages="2"/>{0}</component>)",
                   element));
        // BADGE fills seven lines and Main follows on the last of them, hence 7. A line added to
        // BADGE moves this number.
        EXPECT_THAT(UiPackage::VerifyAll(),
                    testing::Contains(testing::AllOf(HasSubstr("Test:7: "), HasSubstr(message))))
            << element;
    }

    // The markup now disagrees with the class: the controller is there, but the first star is a
    // text, so binding fails when the badge is created, not when it is defined.
    Define(
        R"(<component name="Badge"><controller name="ctrlRank" pages="2"/><text name="imgStar1"/></component>)");
    EXPECT_THAT(FaultOf(UIBadge::CreateInstance),
                HasSubstr("Test/Badge.imgStar1 is a TextField, not a Image"));
    // An unknown name is no fault: the result is empty, and the address is recorded as missed.
    EXPECT_FALSE(UiPackage::CreateObject("Test", "Nothing"));
    EXPECT_THAT(Resources::Missed(), testing::Contains("ui://Test/Nothing"));
}

TEST_F(Packages, MarkupBecomesRuns) {
    const auto runs = ParseMarkup(
        "a[color=#ff0000,#0000ff]b[br]<font color=#00FF00 size='50'>c</font>[/color][x]1<2&lt;"
        "<img src='ui://Theme/Coin' width='30%' height='30%'/><a href=\"https://a/b?c=d\">e</a>",
        Markup::BRACKETS_AND_HTML);
    // The runs are a, b with its break, c, the plain piece, the picture and the link.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].text, "b\n");
    EXPECT_EQ(runs[1].bottomColor, Color::Hex(0x0000ff));
    EXPECT_EQ(runs[2].color, Color::Hex(0x00ff00));
    // The inner font colour replaces the whole gradient around it, its lower colour as well.
    EXPECT_FALSE(runs[2].bottomColor);
    EXPECT_EQ(runs[2].size, 50);
    // An unknown tag and a lone < stay as text, while the entity is decoded.
    EXPECT_EQ(runs[3].text, "[x]1<2<");
    EXPECT_FALSE(runs[3].color);
    EXPECT_FLOAT_EQ(runs[4].pictureSize.y, 30);
    EXPECT_EQ(runs[5].link, "https://a/b?c=d");

    // With brackets only, <br> is plain text. A closing tag that closes nothing vanishes, and a
    // tag that is never finished is kept as written.
    EXPECT_EQ(ParseMarkup("[/color]<br>[color=", Markup::BRACKETS).front().text, "<br>[color=");
}

TEST_F(Packages, ARichTextDrawsItsLinksInItsLinkColour) {
    const auto main = Show(R"(<component name="Main">
        <rich name="rich" color="#b0a0ff" linkColor="#ffffff"
              text="a [url=x]b[/url] <a href='y'>c<font color=#ff0000>d</font></a>"/></component>)");
    const auto rich = main->Get<RichText>("rich");
    const auto colors = [&] {
        std::vector<std::optional<Color>> colors;
        for (const ShapedSpan& span : rich->textLayout().shaped()->spans)
            colors.push_back(span.color);
        return colors;
    };
    const Color white = Color::Hex(0xffffff);
    const Color red = Color::Hex(0xff0000);
    // The five spans are "a ", the link b, the space, the link c and d. No colour means the
    // field's own; d is red because a colour in the text wins over the link colour.
    EXPECT_THAT(colors(), ElementsAre(std::nullopt, white, std::nullopt, white, red));
    rich->SetLinkColor(red);
    EXPECT_THAT(colors(), ElementsAre(std::nullopt, red, std::nullopt, red, red));
    rich->SetLinkColor(std::nullopt);
    EXPECT_THAT(colors(), ElementsAre(std::nullopt, std::nullopt, std::nullopt, std::nullopt, red));
}

TEST_F(Packages, APlayersNameCannotCarryMarkupOrVariables) {
    // Runs is opened up here so that the test can look at the colours behind the text.
    struct Field : TextField {
        using TextField::Runs;
    };
    const std::string name = "[color=#ff0000]<b>{x}</b>[/color]";
    // One field serves both passes, plain first, so the second also shows that SetText brings
    // markup and variables back after SetPlainText.
    for (Field field; const bool plain : {true, false}) {
        plain ? field.SetPlainText(name) : field.SetText(name);
        field.SetVar("x", "y");
        // text() gives the markup with its tags but with variables filled in; for a plain text,
        // {x} stays as typed although x has a value.
        EXPECT_EQ(field.text(), plain ? name : "[color=#ff0000]<b>y</b>[/color]");
        EXPECT_EQ(field.Runs().front().color.has_value(), !plain);
    }
}

}  // namespace
}  // namespace tarnwick
