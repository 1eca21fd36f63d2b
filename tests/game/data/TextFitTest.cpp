#include <algorithm>
#include <set>

#include "engine/canvas/ShapedText.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "game/data/GameEncrypt.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "support/Rects.h"
#include "support/TestSupport.h"
#include "support/game/Languages.h"
#include "support/game/TextFit.h"
#include "widgets/Container.h"
#include "widgets/Controller.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/UiSettings.h"
#include "widgets/package/ComponentBuilder.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

void UseLanguage(std::string_view code) {
    LangueModel::inst()->SetLangueCode(std::string(code));
    LangueModel::inst()->Init();
    UiSettings::inst()->defaultFont = LangueDefine::Find(code)->fontName;
}

void Collect(Widget& widget, std::vector<TextField*>& fields,
             std::vector<Controller*>& controllers) {
    if (auto* field = dynamic_cast<TextField*>(&widget)) fields.push_back(field);
    if (auto* container = dynamic_cast<Container*>(&widget)) {
        for (const auto& controller : container->controllers())
            controllers.push_back(controller.get());
        for (const Ref<Widget>& child : container->children()) Collect(*child, fields, controllers);
    }
}

// A component built alone, as its package writes it, centred on the screen, and its text fields in
// tree order.
struct Built {
    Built(const std::string& package, const std::string& component) {
        const UiPackage::Definition definition =
            UiPackage::Resolve(package, "component", component);
        root = ComponentBuilder::BuildAsWritten(definition);
        if (!root) return;
        UiRoot::inst()->AddChild(root);
        // One whose width is left to its place fills it, as across the screen.
        const XmlNode& node = *definition.node;
        if (!node.Has("w") && !node.Has("size") && !node.Has("extends")) {
            root->SetWidth(UiRoot::inst()->width());
        }
        root->Center();
        Collect(*root, fields, controllers);
    }

    // Runs `look` as built, then with each other page of each controller in turn.
    void ForEachPage(const std::function<void()>& look) const {
        look();
        for (Controller* controller : controllers) {
            const int built = controller->selectedIndex();
            for (const Controller::Page& page : controller->pages()) {
                if (page.index == built) continue;
                controller->SetSelectedIndex(page.index);
                look();
            }
            controller->SetSelectedIndex(built);
        }
    }

    ~Built() {
        if (root) root->Dispose();
    }
    Ref<Container> root;
    std::vector<TextField*> fields;
    std::vector<Controller*> controllers;
};

std::set<std::string> PackageTexts() {
    std::set<std::string> texts;
    for (const std::string& package : UiPackage::AllNames()) {
        for (const std::string& text : UiPackage::TextsOf(package)) texts.insert(text);
    }
    return texts;
}

// Each package text of each component, laid out at its box, fits after shrinking no further than
// the smallest type. A language whose translations have not all arrived shows the rest in English.
class TextFit : public testing::TestWithParam<LangueConfig> {
protected:
    void TearDown() override { UseLanguage(LangueCode::en_US); }
};

TEST_P(TextFit, EveryPackageTextFitsItsBox) {
    const std::set<std::string> packageTexts = PackageTexts();
    std::string faults;
    int checked = 0;
    for (const std::string& package : UiPackage::AllNames()) {
        for (const std::string& component : UiPackage::ComponentsOf(package)) {
            UseLanguage(LangueCode::en_US);
            // By page, then by field.
            std::vector<std::vector<std::string>> english;
            {
                const Built built(package, component);
                built.ForEachPage([&] {
                    std::vector<std::string>& texts = english.emplace_back();
                    for (const TextField* field : built.fields) texts.push_back(field->text());
                });
            }
            UseLanguage(GetParam().langueCode);
            const Built built(package, component);
            size_t page = 0;
            built.ForEachPage([&] {
                ASSERT_LT(page, english.size()) << package << "/" << component;
                const std::vector<std::string>& texts = english[page++];
                ASSERT_EQ(built.fields.size(), texts.size()) << package << "/" << component;
                for (size_t index = 0; index < texts.size(); ++index) {
                    const TextField& field = *built.fields[index];
                    if (!packageTexts.contains(texts[index])) continue;
                    ++checked;
                    const auto fault = TextFitFaultOf(field, GetParam());
                    // A component that others hold is named once, by its own place.
                    const std::string line = Format("\n{0} \"{1}\": {2}", field.Describe(),
                                                    field.text(), fault.value_or(""));
                    if (fault && !Text::Contains(faults, line)) faults += line;
                }
            });
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(faults, "");
}

// The home page writes "3.Bramble Hollow" over its island; a long name would shrink it far below
// the size of the other pages' titles.
TEST_P(TextFit, TheChapterNamesKeepTheHomePagesTitleSize) {
    constexpr int CAMPAIGN = 1;
    constexpr float SMALLEST_SHARE = 0.8f;
    UseLanguage(GetParam().langueCode);
    const Built home("Main", "MainFrame");
    ASSERT_TRUE(home.root);
    const auto found = std::ranges::find_if(
        home.fields, [](const TextField* field) { return field->name == "txtCurrSection"; });
    ASSERT_NE(found, home.fields.end());
    TextField& title = **found;
    const Json sections = Json::Parse(
        GameEncrypt().AESDecrypt(Resources::ReadText("Data/SectionData").value(), false));
    std::string faults;
    int index = 0;
    for (const Json& section : sections.items()) {
        if (section.At("sectionGroup").AsInt() != CAMPAIGN) continue;
        title.SetText(
            Format("{0}.{1}", ++index, GameText::_(section.At("sectionName_t").AsText())));
        const float shown = title.fontSize() * title.textLayout().scale();
        if (shown < title.fontSize() * SMALLEST_SHARE) {
            faults += Format("\n\"{0}\" shrinks to {1:F0}", title.text(), shown);
        }
    }
    EXPECT_GT(index, 5);
    EXPECT_EQ(faults, "");
}

// A player who has no place on the expedition's ranking reads so in their own row at nearly the
// size of the others' places, on two lines where one would shrink the words past reading.
TEST_P(TextFit, TheUnrankedOwnRowReadsAtNearlyThePlacesSize) {
    constexpr float SMALLEST_SHARE = 0.8f;
    UseLanguage(GetParam().langueCode);
    const Built row("Expedition", "ExpeditionRankPlayerFrame");
    ASSERT_TRUE(row.root);
    TextField& rank = *row.root->Get<TextField>("txtRank");
    rank.SetText(GameText::EXPEDITION_RANK_NOTIN_RANK());
    EXPECT_LE(rank.textLayout().lineCount(), 2) << rank.text();
    EXPECT_GE(rank.fontSize() * rank.textLayout().scale(), rank.fontSize() * SMALLEST_SHARE)
        << rank.text();
    EXPECT_EQ(TextFitFaultOf(rank, GetParam()), std::nullopt) << rank.text();
}

// The bounty's claim button, locked until the bounty is bought, keeps its lock and its word within
// its padding, clear of its edge, on each of its pages.
TEST_P(TextFit, TheBountysLockedClaimKeepsWithinItsButton) {
    UseLanguage(GetParam().langueCode);
    const Built built("BountyToken", "BountyTokenRewardBtn");
    ASSERT_TRUE(built.root);
    built.root->GetController("ctrlBuyFirst")->SetSelectedPage("locked");
    const Padding& padding = built.root->layout().padding;
    const Rect button = built.root->RectOnStage();
    const Rect inside = {button.x + padding.start.x, button.y, button.width - padding.total().x,
                         button.height};
    Controller& state = *built.root->GetController("ctrlRewardState");
    for (const Controller::Page& page : state.pages()) {
        state.SetSelectedIndex(page.index);
        for (const Ref<Widget>& part : built.root->children()) {
            if (!part->IsShownOnStage()) continue;
            EXPECT_TRUE(Within(part->RectOnStage(), inside, 1))
                << part->Describe() << " \"" << part->text() << "\" at "
                << Describe(part->RectOnStage()) << " in " << Describe(inside);
        }
    }
}

// The roulette's guess buttons carry their words on their face, clear of the top edge, whose ink
// would cut the tall letters of some scripts, and of the lip below.
TEST_P(TextFit, TheGuessButtonsWordsStandOnTheirFace) {
    constexpr float EDGE = 10, LIP = 14;
    UseLanguage(GetParam().langueCode);
    for (const char* component : {"SuperRouletteMinBtn", "SuperRouletteMaxBtn"}) {
        const Built built("Roulette", component);
        ASSERT_TRUE(built.root) << component;
        const Rect button = built.root->RectOnStage();
        for (const TextField* field : built.fields) {
            const Rect words = field->RectOnStage();
            EXPECT_TRUE(words.y >= button.y + EDGE && words.bottom() <= button.bottom() - LIP)
                << field->Describe() << " \"" << field->text() << "\" at " << Describe(words)
                << " in " << Describe(button);
        }
    }
}

// A coin pack tells its worth in hours of idle coins above its price, and the price stays on the
// card however many lines the hours take.
TEST_P(TextFit, TheCoinPacksPriceStaysOnTheCard) {
    // The most hours each card is given: the small cards the first three packs, the wide card the
    // largest.
    constexpr std::pair<const char*, int> CARDS[] = {{"StoreCoinItem", 20},
                                                     {"StoreCoinItem2", 160}};
    UseLanguage(GetParam().langueCode);
    for (const auto& [component, mostHours] : CARDS) {
        const Built card("Store", component);
        ASSERT_TRUE(card.root) << component;
        TextField& hours = *card.root->Get<TextField>("txtHour");
        hours.SetVisible(true);
        hours.SetVar("Hour", mostHours);
        const Rect price = card.root->Get<TextField>("txtPrice")->parent()->RectOnStage();
        const Rect face = card.root->RectOnStage();
        EXPECT_LE(price.bottom(), face.bottom())
            << component << " \"" << hours.text() << "\": the price at " << Describe(price)
            << " on " << Describe(face);
        EXPECT_EQ(TextFitFaultOf(hours, GetParam()), std::nullopt) << hours.text();
    }
}

// The bounty pass's page buttons name their chapters within their face, clear of its rim.
TEST_P(TextFit, TheBountyPagesNameTheirChaptersWithinTheButton) {
    constexpr float RIM = 12;
    UseLanguage(GetParam().langueCode);
    const Built button("BountyToken", "BountyTokenPageBtn");
    ASSERT_TRUE(button.root);
    const Rect face = button.root->RectOnStage();
    button.ForEachPage([&] {
        for (const TextField* field : button.fields) {
            const Rect words = field->RectOnStage();
            EXPECT_TRUE(words.x >= face.x + RIM && words.right() <= face.right() - RIM)
                << "\"" << field->text() << "\" at " << Describe(words) << " in " << Describe(face);
            EXPECT_EQ(TextFitFaultOf(*field, GetParam()), std::nullopt) << field->text();
        }
    });
}

// The first battle's tips on the floor are read while walking: a sentence keeps to a line or
// two, and does not run down the box a word or two at a time.
TEST_P(TextFit, TheFloorTipsKeepEachSentenceToTwoLines) {
    constexpr int MOST_LINES_A_SENTENCE = 2;
    UseLanguage(GetParam().langueCode);
    const Built tip("Battle", "FloorBattleGuideText");
    ASSERT_TRUE(tip.root);
    ASSERT_EQ(tip.fields.size(), 1u);
    const TextField& text = *tip.fields.front();
    tip.ForEachPage([&] {
        const std::string& shown = text.text();
        int sentences = 1;
        for (size_t at = shown.find("[br]"); at != std::string::npos;
             at = shown.find("[br]", at + 1))
            ++sentences;
        EXPECT_LE(text.textLayout().lineCount(), sentences * MOST_LINES_A_SENTENCE) << shown;
        // The English tips are short: at most one of them on a page may need a second line.
        if (GetParam().langueCode == LangueCode::en_US) {
            EXPECT_LE(text.textLayout().lineCount(), sentences + 1) << shown;
        }
    });
}

// The profile's first page shows the player's hero. Its tab's words must not be those of the
// events' hero difficulty, which is looked up first and which several languages make an
// adjective ("Heroisch", "Héroïque").
TEST_P(TextFit, TheProfilesHeroTabIsNotTheHeroDifficulty) {
    UseLanguage(GetParam().langueCode);
    const Built profile("PlayerInfo", "PlayerInfoFrame");
    ASSERT_TRUE(profile.root);
    const auto tab = std::ranges::find_if(profile.fields, [](const TextField* field) {
        return field->parent() && field->parent()->name == "btnPageBasicInfo";
    });
    ASSERT_NE(tab, profile.fields.end());
    EXPECT_NE((*tab)->text(), GameText::ACTIVITY_DIFFICULTY_2());
}

// The floor rewards of the expedition name each floor's state at one place, in a column down the
// list, whether the floor pays two pieces or four.
TEST(FloorRewards, NameTheirStateInOneColumn) {
    const Built row("Expedition", "ExpeditionProgressRewardItem");
    ASSERT_TRUE(row.root);
    const Ref<Container> items = row.root->Get<Container>("frmItemList");
    const TextField& state = *row.root->Get<TextField>("txtState");
    const auto stateAt = [&](int shown) {
        for (const char* item : {"frmItem1", "frmItem2", "frmItem3", "frmItem4"})
            items->GetChild(item)->SetVisible(shown-- > 0);
        return state.RectOnStage().x;
    };
    EXPECT_EQ(stateAt(2), stateAt(4));
    EXPECT_EQ(stateAt(3), stateAt(4));
}

// The poker table's shop button names the shop on one line where its name is one word, such as
// "Chip-Laden", rather than breaking it at its hyphen.
TEST_P(TextFit, TheChipShopButtonKeepsAOneWordNameOnOneLine) {
    UseLanguage(GetParam().langueCode);
    const Built button("Bar", "ChipShopBtn");
    ASSERT_TRUE(button.root);
    ASSERT_EQ(button.fields.size(), 1u);
    const TextField& name = *button.fields.front();
    const int words = 1 + static_cast<int>(std::ranges::count(name.text(), ' '));
    EXPECT_LE(name.textLayout().lineCount(), words) << name.text();
}

// The home page's trophy button names the next reward's chapter and wave, in either mode, with
// each number beside its word, no word broken and no shrinking below the smallest type, for every
// rung of the ladder in each of its four wordings.
TEST_P(TextFit, TheTrophyButtonFitsEveryRungInEveryWording) {
    constexpr int CAMPAIGN = 1;
    UseLanguage(GetParam().langueCode);
    const Built button("Main", "AchievementBtn");
    ASSERT_TRUE(button.root);
    TextField& next = *button.root->Get<TextField>("txtNextReward");
    int chapters = 0;
    ReadTable("Data/SectionData", [&](const Json& sections) {
        for (const Json& section : sections.items())
            chapters += section.At("sectionGroup").AsInt() == CAMPAIGN;
    });
    std::set<int> grades;
    for (const AchievementRewardData& rung :
         LoadTable<List<AchievementRewardData>>("Data/AchievementRewardData"))
        grades.insert(rung.grade);
    ASSERT_GT(chapters, 5);
    ASSERT_FALSE(grades.empty());
    std::string faults;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        for (const int grade : grades) {
            for (const std::string& text :
                 {GameText::ARICHIEVEMENT_REWARD_BOTTOM(chapter, grade),
                  GameText::ARICHIEVEMENT_REWARD_HERO_BOTTOM(chapter, grade),
                  GameText::ARICHIEVEMENT_REWARD_BOTTOM_CHALLENGE(chapter, grade),
                  GameText::ARICHIEVEMENT_REWARD_HERO_BOTTOM_CHALLENGE(chapter, grade)}) {
                next.SetText(text);
                if (const auto fault = TextFitFaultOf(next, GetParam()))
                    faults += Format("\n\"{0}\": {1}", text, *fault);
            }
        }
    }
    EXPECT_EQ(faults, "");
}

// The daily gifts' angel says its line in whole phrases: in a language that writes spaces between
// them, as Thai does between its clauses, each line breaks at a space, never between the words of
// a phrase that would fit on the line below ("...ใหม่รอ" above, "อยู่!" alone below).
TEST_P(TextFit, TheDailyAngelBreaksItsLineBetweenPhrases) {
    UseLanguage(GetParam().langueCode);
    const Built holder("SignIn", "SignInAngelHolder");
    ASSERT_TRUE(holder.root);
    const auto bubble = std::ranges::find_if(
        holder.fields, [](const TextField* field) { return field->name == "title"; });
    ASSERT_NE(bubble, holder.fields.end());
    const TextField& line = **bubble;
    if (!Text::Contains(line.text(), " ")) return;
    const std::vector<std::string>& lines = line.textLayout().shaped()->lines;
    for (size_t index = 1; index < lines.size(); ++index) {
        EXPECT_TRUE(lines[index - 1].ends_with(' ') || lines[index].starts_with(' '))
            << "\"" << lines[index - 1] << "\" above \"" << lines[index] << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(, TextFit, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
