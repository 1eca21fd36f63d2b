#include "engine/canvas/TextLayout.h"

#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(TextLayout, EveryScriptHasItsLettersAndWrapsWithinTheWidth) {
    const std::pair<const char*, const char*> samples[] = {
        {"de", "Wähle eine neue Fähigkeit für deinen großen Helden"},
        {"vi", "Hãy chọn một kỹ năng mới cho người hùng của bạn"},
        {"ru", "Выберите новое умение для своего героя"},
        {"tr", "Kahramanın için yeni bir yetenek seç, İğneşah"},
        {"th", "เลือกทักษะใหม่ให้กับฮีโร่ของคุณก่อนเริ่มการต่อสู้"},
        {"zh-CN", "为你的英雄选择一项新的技能，然后继续前进"},
        {"ja", "ヒーローの新しいスキルを選んでください"},
        {"ko", "영웅을 위한 새로운 스킬을 선택하세요"}};
    for (const auto& [language, sample] : samples) {
        SCOPED_TRACE(language);
        TextLayout::SetLanguage(language);
        const TextLayout text(sample, {.size = 40, .width = 300, .wrap = true, .shrink = true});
        EXPECT_EQ(text.missingGlyphCount(), 0);
        EXPECT_EQ(text.scale(), 1) << "no place to break was found";
        EXPECT_GT(text.lineCount(), 1);
        EXPECT_LE(text.size().x, 300.5f);
        EXPECT_FLOAT_EQ(text.size().y, text.lineCount() * 50);
    }
}

TEST(TextLayout, ShrinksRatherThanBreakAWordOrOverflow) {
    const std::string word = "Ausrüstungsverbesserung";
    const TextLayout shrunk(word, {.width = 200, .wrap = true, .shrink = true});
    EXPECT_EQ(shrunk.lineCount(), 1);
    EXPECT_NEAR(shrunk.size().x, 194, 7);
    EXPECT_GT(TextLayout(word, {.width = 200, .wrap = true}).lineCount(), 1);

    const TextLayout boxed("one two three four five six seven eight nine ten",
                           {.width = 250, .height = 80, .wrap = true, .shrink = true});
    EXPECT_GT(boxed.lineCount(), 1);
    EXPECT_LE(boxed.size().y, 80.5f);
}

TEST(TextLayout, ATextGivenItsOwnWidthKeepsItsLine) {
    const float width = TextLayout("Best stage: 12/20", {}).size().x;
    EXPECT_EQ(TextLayout("Best stage: 12/20", {.width = width, .wrap = true}).lineCount(), 1);
}

TEST(TextLayout, FindsLinksWhereTheAlignedRunsLie) {
    const TextLayout text({{.text = "Read our\n"}, {.text = "terms", .size = 72, .link = "terms"}},
                          {.width = 600, .align = TextAlign::RIGHT});
    EXPECT_FLOAT_EQ(text.size().y, 45 + 90);
    EXPECT_EQ(text.LinkAt({590, 90}), "terms");
    EXPECT_EQ(text.LinkAt({590, 20}), "");
    EXPECT_EQ(text.LinkAt({10, 90}), "");
    EXPECT_FLOAT_EQ(text.endCaret().x, 600);
}

TEST(TextLayout, CopesWithEmptyAndDamagedText) {
    EXPECT_EQ(TextLayout("", {}).size(), Vec2(0, 45));
    EXPECT_EQ(TextLayout(std::vector<TextRun>{}, {}).lineCount(), 1);
    EXPECT_GT(TextLayout("a\xff\xfe", {}).size().x, 0);
}

}  // namespace
}  // namespace tarnwick
