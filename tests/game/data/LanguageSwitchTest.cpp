/*
 * Switches the language through the real settings windows and looks for texts left over from the
 * one before. The wordings of both languages are read straight from their tables, and the widget
 * tree is walked for what is on the screen. Each round hands its wordings to the next as the old
 * ones, so the order of the switches matters.
 */
#include <set>

#include "engine/data/Resources.h"
#include "engine/data/Xml.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "support/game/HomeTest.h"
#include "widgets/Container.h"
#include "widgets/ListView.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Every wording of a language, in its packages and in its code.
std::set<std::string> WordingsOf(std::string_view code) {
    std::set<std::string> wordings;
    for (const char* table : {"ui", "code"}) {
        const std::string path = Format("Langue/{0}_{1}", code, table);
        // A missing table fails the test here instead of giving an empty set, with which no text
        // would ever look stale.
        const XmlNode root = XmlNode::Parse(Resources::ReadText(path).value(), path);
        for (const XmlNode& entry : root.children) wordings.insert(entry.text);
    }
    return wordings;
}

void CollectShownTexts(const Widget& widget, std::vector<std::string>& texts) {
    // A hidden widget hides its whole subtree, so texts in closed pages or panels are not checked.
    if (!widget.shown()) return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) texts.push_back(field->text());
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) CollectShownTexts(*child, texts);
    }
}

class LanguageSwitchTest : public HomeTest {
protected:
    // Picks the language in the settings' list, as a player does.
    void Pick(int row) {
        // Only the first pick has to open the two windows; they stay open, so later picks go
        // straight to the list.
        if (TopWindow() != "LangueSelectWindow") {
            driver.Tap("btnSetting");
            driver.Wait(0.5);
            driver.Tap("btnLangue");
            driver.Wait(0.5);
        }
        // A row further down must be scrolled into view before it can be tapped.
        driver.Find("lstLangue").Expect<ListView>().ScrollToItem(row, false);
        driver.Wait(0.3);
        driver.Tap(Format("lstLangue.{0}", row));
        driver.Wait(0.5);
    }

    // The texts on the screen that belong to `before` and not to the current language.
    std::vector<std::string> Stale(const std::set<std::string>& before,
                                   const std::set<std::string>& now) {
        std::vector<std::string> shown;
        CollectShownTexts(*UiRoot::inst(), shown);
        std::vector<std::string> stale;
        for (const std::string& text : shown) {
            // A wording that both languages share is no proof of a missed update, and a text in
            // neither table, such as a number, is passed over.
            if (before.contains(text) && !now.contains(text)) stale.push_back(text);
        }
        return stale;
    }
};

TEST_F(LanguageSwitchTest, EveryOpenWindowFollowsEachLanguageAndBack) {
    const auto& languages = LangueDefine::LST_LANGUE_CONFIG;
    std::set<std::string> before = WordingsOf(LangueCode::en_US);
    std::vector<int> rows;
    for (int row = 1; row < std::ssize(languages); ++row) rows.push_back(row);
    // Row 0 comes last, so that it too is reached by a switch from another language.
    rows.push_back(0);
    for (const int row : rows) {
        const std::string_view code = languages[row].langueCode;
        SCOPED_TRACE(code);
        Pick(row);
        // The run stops here on a mismatch, since the texts below would be compared with the wrong
        // language.
        ASSERT_EQ(LangueModel::inst()->langueCode(), code);
        EXPECT_EQ(driver.windows(),
                  (std::vector<std::string>{"SettingWindow", "LangueSelectWindow"}));
        const std::set<std::string> now = WordingsOf(code);
        EXPECT_THAT(Stale(before, now), testing::IsEmpty());
        EXPECT_EQ(TextOf("btnLangue"), LangueDef::GetLangueName(code));
        before = now;
    }
}

}  // namespace
}  // namespace tarnwick
