/*
 * Shapes texts in many languages and checks where their lines break, which font families supply
 * the glyphs, and how they are sized, shrunk, aligned and remembered. Most checks read the spans
 * of a shaped text, group them into lines by their top edge, and follow the running count of
 * glyphs to find where each line ends. The language is set through TextLayout for whatever is laid
 * out afterwards, so a test sets it before its first layout, and many put English back at the end.
 * The last tests use the TextShaper directly to compare remembered shapes with fresh ones.
 */
#include "engine/canvas/TextLayout.h"

#include <cairo-ft.h>
#include <glib.h>

#include <set>

#include "engine/canvas/ShapedText.h"
#include "engine/canvas/TextShaper.h"
#include "engine/core/Global.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// Cairo gives out the FreeType face only while a scaled font is locked, so one is made just to
// read the name. Identity matrices will do, as nothing is drawn.
std::string FamilyOf(cairo_font_face_t* face) {
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &matrix, &matrix, options);
    // The lock gives null for a font that has no FreeType face, and then there is nothing to
    // unlock. The name is copied into a string before the face is unlocked and the font destroyed.
    const FT_Face locked = cairo_ft_scaled_font_lock_face(font);
    std::string family = locked ? locked->family_name : "(none)";
    if (locked) cairo_ft_scaled_font_unlock_face(font);
    cairo_scaled_font_destroy(font);
    cairo_font_options_destroy(options);
    return family;
}

// The families that the glyphs of each line come from, line by line.
std::vector<std::set<std::string>> FamiliesByLine(const TextLayout& text) {
    // The map sorts by top edge, so lines come out from top to bottom. Spans count as one line
    // only if their tops are exactly equal.
    std::map<float, std::set<std::string>> lines;
    for (const ShapedSpan& span : text.shaped()->spans) {
        for (const ShapedGlyph& glyph : span.glyphs)
            lines[span.bounds.y].insert(FamilyOf(glyph.face));
    }
    std::vector<std::set<std::string>> families;
    for (auto& [top, line] : lines) families.push_back(std::move(line));
    return families;
}

std::string ToUtf8(std::u32string_view text) {
    std::string utf8;
    for (const char32_t letter : text) {
        char bytes[6];
        // The function writes up to six bytes without a closing zero and returns how many it
        // wrote, so the length has to be passed on.
        utf8.append(bytes, g_unichar_to_utf8(letter, bytes));
    }
    return utf8;
}

// The glyphs of each line.
std::vector<int> GlyphsByLine(const TextLayout& text) {
    // These counts stand for characters only where a character has one glyph. For other scripts
    // the tests shape the words alone and add up their glyphs.
    std::map<float, int> lines;
    for (const ShapedSpan& span : text.shaped()->spans) lines[span.bounds.y] += span.glyphs.size();
    std::vector<int> counts;
    for (const auto& [top, count] : lines) counts.push_back(count);
    return counts;
}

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
        // With shrinking allowed, a line without a place to break would be made smaller to fit. A
        // scale of 1 shows that wrapping alone was enough.
        EXPECT_EQ(text.scale(), 1) << "no place to break was found";
        EXPECT_GT(text.lineCount(), 1);
        EXPECT_LE(text.size().x, 300.5f);
        // A line is 1.25 times the text size high: 40 gives 50.
        EXPECT_FLOAT_EQ(text.size().y, text.lineCount() * 50);
    }
}

TEST(TextLayout, EachFontNameOfTheLanguagesIsAFaceOfItsScript) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"FZY4JW", "en", "Choose a new skill", "Quicksand"},
        {"FZY4JW", "zh-CN", "为你的英雄选择一项新的技能", "Noto Sans CJK SC"},
        {"", "zh-TW", "為你的英雄選擇一項新的技能", "Noto Sans CJK TC"},
        {"Kanit-ExtraBoldItalic", "pt", "Escolha uma nova habilidade: ção", "Quicksand"},
        {"Kanit-ExtraBoldItalic", "es", "¡Elige una nueva habilidad, señor!", "Quicksand"},
        {"Kanit-ExtraBoldItalic", "th", "เลือกทักษะใหม่ให้กับฮีโร่ของคุณ", "Noto Sans Thai"},
        {"MochiyPopOne-Regular", "ja", "ヒーローの新しいスキルを選んでください。", "MotoyaLMaru"},
        {"GothicA1-ExtraBold", "ko", "영웅을 위한 새로운 스킬을 선택하세요", "NanumSquareRound"},
        {"RobotoSlab-ExtraBold", "de", "Wähle eine neue Fähigkeit für deinen großen Helden",
         "Roboto Slab"},
        {"RobotoSlab-ExtraBold", "fr", "Choisis une compétence, c'est l'été « œuvre »",
         "Roboto Slab"},
        {"RobotoSlab-ExtraBold", "ru", "Ёжик выбирает щит — «Съешь же ещё», №1…", "Roboto Slab"},
        {"RobotoSlab-ExtraBold", "vi", "Hãy chọn một kỹ năng mới cho người hùng của bạn",
         "Roboto Slab"},
    };
    // The same font name may lead to different families: "FZY4JW" gives one for English and
    // another for Chinese, so the language has to be set before the layout is made.
    for (const auto& [font, language, sample, family] : cases) {
        SCOPED_TRACE(sample);
        TextLayout::SetLanguage(language);
        const TextLayout text(sample, {.size = 40, .font = font});
        EXPECT_EQ(text.missingGlyphCount(), 0);
        // One inner set means one line, and one name in it means that no glyph was borrowed from
        // another family.
        EXPECT_THAT(FamiliesByLine(text), testing::ElementsAre(testing::ElementsAre(family)));
    }
    TextLayout::SetLanguage("en");
}

TEST(TextLayout, ThaiBreaksLinesBetweenWordsOnly) {
    TextLayout::SetLanguage("th");
    const std::vector<std::string> words = {"เลือก", "ทักษะ", "ใหม่", "ให้",  "กับ",  "ฮีโร่",
                                            "ของ",  "คุณ",   "ก่อน", "เริ่ม", "การ", "ต่อสู้"};
    std::string sentence;
    std::set<int> boundaries;
    int glyphs = 0;
    for (const std::string& word : words) {
        sentence += word;
        // A Thai word may have a different number of glyphs than letters, so each word is shaped
        // alone to learn its count. This holds as long as a word shapes to as many glyphs alone as
        // within the sentence.
        glyphs += TextLayout(word, {.size = 40, .font = "Kanit-ExtraBoldItalic"})
                      .shaped()
                      ->spans[0]
                      .glyphs.size();
        // Holds the running totals at which a word ends. If the first two words took 5 and 6
        // glyphs, a line could end at 5 or 11 but not at 8.
        boundaries.insert(glyphs);
    }
    for (const float width : {120.f, 160.f, 200.f, 260.f, 330.f}) {
        for (const bool shrink : {false, true}) {
            SCOPED_TRACE(width);
            const TextLayout text(sentence, {.size = 40,
                                             .font = "Kanit-ExtraBoldItalic",
                                             .width = width,
                                             .wrap = true,
                                             .shrink = shrink});
            EXPECT_GT(text.lineCount(), 1);
            int end = 0;
            for (const int count : GlyphsByLine(text)) {
                end += count;
                EXPECT_TRUE(boundaries.contains(end))
                    << "a line ends inside a word at glyph " << end;
            }
        }
    }
    TextLayout::SetLanguage("en");
}

TEST(TextLayout, KoreanBreaksLinesAtSpacesOnly) {
    TextLayout::SetLanguage("ko");
    const std::vector<std::string> words = {"영웅을",   "위한",       "새로운",
                                            "스킬을",   "선택하세요", "전투를",
                                            "시작하기", "전에",       "준비하세요"};
    const TextFormat format{.size = 40, .font = "GothicA1-ExtraBold"};
    std::string sentence;
    std::vector<int> wordGlyphs;
    for (const std::string& word : words) {
        sentence += (sentence.empty() ? "" : " ") + word;
        // A single word without a width is one line, so the first count is the whole word.
        wordGlyphs.push_back(GlyphsByLine(TextLayout(word, format))[0]);
    }
    // The same words, with a link that starts within one of them.
    const size_t cut = sentence.find("하세요");
    // The link covers the last three syllables of a word, at three bytes each in UTF-8, hence the
    // 9. The seam between two runs must not become a place to break.
    const std::vector<std::vector<TextRun>> texts = {
        {{.text = sentence}},
        {{.text = sentence.substr(0, cut)},
         {.text = sentence.substr(cut, 9), .link = "skills"},
         {.text = sentence.substr(cut + 9)}}};
    for (const float width : {120.f, 160.f, 200.f, 260.f, 330.f}) {
        for (const auto& [runs, shrink] :
             {std::pair(texts[0], false), std::pair(texts[0], true), std::pair(texts[1], false)}) {
            SCOPED_TRACE(testing::Message() << width << (shrink ? " shrinking" : "") << " in "
                                            << runs.size() << " runs");
            TextFormat wrapped = format;
            wrapped.width = width;
            wrapped.wrap = true;
            wrapped.shrink = shrink;
            const TextLayout text(runs, wrapped);
            EXPECT_GT(text.lineCount(), 1);
            EXPECT_EQ(text.missingGlyphCount(), 0);
            // Each line holds whole words, with a space between two of them and maybe one after.
            size_t next = 0;
            for (int left : GlyphsByLine(text)) {
                const size_t first = next;
                // Takes whole words off the line's glyph count, and one glyph for the space after
                // each. If the next words have 3 and 2 glyphs, a line of 7 goes 7, 4, 3, 1, 0; a
                // cut word would leave a remainder.
                while (next < words.size() && left >= wordGlyphs[next]) {
                    left -= wordGlyphs[next++];
                    if (left > 0) --left;
                }
                // The second condition asks for at least one whole word on each line.
                EXPECT_TRUE(left == 0 && next > first) << "line ends inside " << words[next];
            }
            // Catches words that were dropped at the end, which the check of single lines would
            // not see.
            EXPECT_EQ(next, words.size());
        }
    }
    TextLayout::SetLanguage("en");
}

TEST(TextLayout, JapaneseAndChineseKeepPunctuationAndSmallKanaOffTheLineStart) {
    // One glyph to a character in these, so glyph counts give each line's first character.
    const std::pair<const char*, std::u32string> samples[] = {
        {"ja", U"「ショップ」でチャレンジしよう！ダンジョンへ行こう。キャラクターを強くしよう。"},
        {"zh-CN", U"“商店”里有新的挑战（限时），快去看看吧！英雄们，出发。"},
        {"zh-TW", U"「商店」裡有新的挑戰（限時），快去看看吧！英雄們，出發。"}};
    // The first set may not begin a line and the second may not end one. The small kana belong to
    // the sound before them.
    const std::u32string_view noStart = U"、。，！）」』”ーっゃゅょッャュョ";
    const std::u32string_view noEnd = U"「『（“";
    for (const auto& [language, sample] : samples) {
        TextLayout::SetLanguage(language);
        const std::string utf8 = ToUtf8(sample);
        // The widths run from 3 to 15 characters of 40 units. Steps of 15 also try widths that
        // leave part of a character's room over.
        for (float width = 120; width <= 600; width += 15) {
            for (const bool shrink : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << language << " at " << width << (shrink ? " shrinking" : ""));
                const TextLayout text(utf8,
                                      {.size = 40, .width = width, .wrap = true, .shrink = shrink});
                const std::vector<int> lines = GlyphsByLine(text);
                int start = 0;
                for (const int count : lines) {
                    // The first line begins where the text does, and that is no break, so it is
                    // left out.
                    if (start > 0) {
                        EXPECT_EQ(noStart.find(sample[start]), std::u32string_view::npos)
                            << "a line starts with " << ToUtf8(sample.substr(start, 1));
                        EXPECT_EQ(noEnd.find(sample[start - 1]), std::u32string_view::npos)
                            << "a line ends with " << ToUtf8(sample.substr(start - 1, 1));
                    }
                    start += count;
                }
                // Equal totals confirm that there is one glyph to a character, without which the
                // positions above would point at the wrong letters.
                EXPECT_EQ(start, static_cast<int>(sample.size()));
                // From three characters a line, the one before the last can always come down.
                if (lines.size() > 1)
                    EXPECT_GT(lines.back(), 2) << "the last line is one character and a stop";
            }
        }
    }
    TextLayout::SetLanguage("en");
}

TEST(TextLayout, JapaneseKeepsAShortKatakanaWordOnOneLine) {
    TextLayout::SetLanguage("ja");
    const std::u32string sample =
        U"チャプター1のステージ5をクリアで受取可。ショップでダイヤを買おう。";
    // The range runs up to the long vowel mark, so a word such as チャプター counts as katakana to its
    // end.
    const auto katakana = [](char32_t letter) { return letter >= U'ァ' && letter <= U'ー'; };
    for (float width = 160; width <= 600; width += 20) {
        SCOPED_TRACE(testing::Message() << "at " << width);
        const TextLayout text(ToUtf8(sample), {.size = 40, .width = width, .wrap = true});
        // A word may be broken only if it is longer than half a line. At 400 units a line holds 10
        // characters, so words of up to 5, such as チャプター, must stay whole; at 160 the limit is 2.
        const size_t halfLine = static_cast<size_t>(width / 40) / 2;
        size_t start = 0;
        for (const int count : GlyphsByLine(text)) {
            if (start > 0 && katakana(sample[start - 1]) && katakana(sample[start])) {
                // The line breaks between two katakana, so the run is followed both ways to find
                // the length of the whole word.
                size_t first = start - 1, last = start;
                while (first > 0 && katakana(sample[first - 1])) --first;
                while (last + 1 < sample.size() && katakana(sample[last + 1])) ++last;
                EXPECT_GT(last - first + 1, halfLine)
                    << "a line breaks inside " << ToUtf8(sample.substr(first, last - first + 1));
            }
            start += static_cast<size_t>(count);
        }
        EXPECT_EQ(start, sample.size());
    }
    TextLayout::SetLanguage("en");
}

// The phrases of a Japanese text stay whole on their lines, in every width where they fit, and
// a compound of kanji, or a kanji with the word that it begins, counts as one; a phrase longer than
// a line breaks between its words. Chinese still breaks between any two characters.
TEST(TextLayout, JapaneseKeepsEachPhraseWholeOnItsLine) {
    TextLayout::SetLanguage("ja");
    const std::vector<std::string> phrases = {
        "命中した", "敵を",     "燃やす。",      "倒した",   "敵が",
        "爆発",     "する。",   "2つの",         "オーブが", "周りを",
        "回り、",   "敵を",     "凍らせる。",    "HPが",     "減るほど",
        "攻撃力",   "アップ。", "ボスを",        "倒すと",   "カウントされます",
        "HP40%",    "未満で",   "被ダメージ-35%"};
    std::string sentence;
    std::set<int> boundaries;
    int glyphs = 0;
    for (const std::string& phrase : phrases) {
        sentence += phrase;
        // Numbers and Latin letters are mixed in here, so phrases are measured in glyphs and not
        // in bytes or letters.
        glyphs += GlyphsByLine(TextLayout(phrase, {.size = 40}))[0];
        boundaries.insert(glyphs);
    }
    // The narrowest width holds nine full characters, and カウントされます needs eight, so no phrase here
    // has an excuse to break.
    for (float width = 360; width <= 720; width += 40) {
        for (const bool shrink : {false, true}) {
            SCOPED_TRACE(testing::Message() << "at " << width << (shrink ? " shrinking" : ""));
            const TextLayout text(sentence,
                                  {.size = 40, .width = width, .wrap = true, .shrink = shrink});
            EXPECT_GT(text.lineCount(), 1);
            int end = 0;
            for (const int count : GlyphsByLine(text)) {
                end += count;
                EXPECT_TRUE(boundaries.contains(end))
                    << "a line ends inside a phrase at glyph " << end;
            }
            EXPECT_EQ(end, glyphs);
            EXPECT_EQ(text.brokenPhraseCount(), 0);
        }
    }
    // Five characters a line: "カウントされます" cannot stay whole, but "カウント" does.
    const TextLayout narrow("ボスを倒すとカウントされます",
                            {.size = 40, .width = 200, .wrap = true});
    int end = 0;
    for (const int count : GlyphsByLine(narrow)) {
        end += count;
        // ボスを and 倒すと take the first 6 glyphs and カウント the next 4. A line may end at 6 or at 10,
        // but not at 7, 8 or 9.
        EXPECT_FALSE(end > 6 && end < 10) << "a line ends inside カウント at glyph " << end;
    }
    // Fourteen characters would fill three lines of five if they could break anywhere. Keeping the
    // words whole takes more.
    EXPECT_GT(narrow.lineCount(), 3);
    // A phrase that had to part between its words is not counted as broken.
    EXPECT_EQ(narrow.brokenPhraseCount(), 0);
    TextLayout::SetLanguage("zh-CN");
    const TextLayout chinese("命中的敌人会燃烧起来并且持续受到伤害",
                             {.size = 40, .width = 200, .wrap = true});
    // Lines are simply filled with five characters each, even though the third then ends between 受
    // and 到.
    EXPECT_THAT(GlyphsByLine(chinese), testing::ElementsAre(5, 5, 5, 3));
    EXPECT_EQ(chinese.brokenPhraseCount(), 0);
    TextLayout::SetLanguage("en");
}

// The library's model parts a request's ending ("くだ", "さい"), so that a line would begin
// with "さい。".
TEST(TextLayout, JapaneseKeepsTheEndingOfARequestWhole) {
    TextLayout::SetLanguage("ja");
    const std::string sentence =
        "このパソコンでのプロフィールを選んでください。パスワードは不要です。早く休みなさい。";
    // The same sentence in UTF-32, so that positions found in it count characters and can be
    // compared with glyph totals.
    const std::u32string letters =
        U"このパソコンでのプロフィールを選んでください。"
        U"パスワードは不要です。早く休みなさい。";
    std::set<int> inside;
    for (const std::u32string_view ending : {U"ください", U"なさい"}) {
        const auto start = static_cast<int>(letters.find(ending));
        // Collects the positions strictly within an ending. ください starts at 18, so 19, 20 and 21
        // are barred, while a line may still end at 18, before it, or at 22, after it.
        for (int at = start + 1; at < start + static_cast<int>(ending.size()); ++at)
            inside.insert(at);
    }
    for (float width = 280; width <= 880; width += 40) {
        SCOPED_TRACE(width);
        const TextLayout text(sentence, {.size = 40, .width = width, .wrap = true});
        EXPECT_GT(text.lineCount(), 1);
        int end = 0;
        for (const int count : GlyphsByLine(text)) {
            end += count;
            EXPECT_FALSE(inside.contains(end)) << "a line ends inside an ending at " << end;
        }
    }
    TextLayout::SetLanguage("en");
}

// A word joiner and a no-break space hold the letters on either side of them on one line, in Thai
// too, whose word breaking parts "ปลดล็อก" and would end a line at either.
TEST(TextLayout, AWordJoinerAndANoBreakSpaceHoldTheirLettersTogether) {
    const std::tuple<const char*, const char*, const char*> samples[] = {
        {"th", "เมื่อหลบได้ พลังโจมตีเพิ่มขึ้น 25% นาน 4 วิ (ปลด\u2060ล็อกที่ระดับ\u00A0ตำนาน)",
         "Kanit-ExtraBoldItalic"},
        {"th", "ห้องหีบสมบัติ! เลือกหีบหนึ่ง\u2060ใบ แล้วเก็บของข้างในไว้", "Kanit-ExtraBoldItalic"},
        {"th", "ตัวใหญ่ขึ้น พลังโจมตี\u00A0+30% พลังชีวิต\u00A0+10%", "Kanit-ExtraBoldItalic"},
        {"en", "Unlocks at\u00A0Legendary, twice\u2060over", ""},
    };
    for (const auto& [language, sample, font] : samples) {
        TextLayout::SetLanguage(language);
        const std::string text = sample;
        std::set<size_t> held;
        for (const std::string_view mark : {"\u00A0", "\u2060"}) {
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
                held.insert({at, at + mark.size()});
        }
        for (float width = 100; width <= 640; width += 10) {
            SCOPED_TRACE(testing::Message() << sample << " at " << width);
            const TextLayout layout(text, {.size = 40, .font = font, .width = width, .wrap = true});
            size_t end = 0;
            // The lines are added up in bytes, the unit that the held positions were found in.
            // This relies on the lines together giving back the text with nothing left out.
            for (const std::string& line : layout.shaped()->lines) {
                end += line.size();
                // The last line ends with the text itself, which is not a break.
                if (end < text.size()) EXPECT_FALSE(held.contains(end)) << "a line ends at " << end;
            }
        }
    }
    TextLayout::SetLanguage("en");
}

// A number and the counter after it ("8秒間", "8 วิ") read as one word: no line ends between them,
// at any width, in the languages whose lines may break between any two characters.
TEST(TextLayout, ANumberStaysWithItsCounter) {
    const std::tuple<const char*, const char*, const char*> samples[] = {
        {"ja", "被弾時、8秒間攻撃力+20%（最大3回）", ""},
        {"ja", "4秒ごとに敵1体に落雷", ""},
        {"zh-CN", "受伤后攻击力+20%，持续8秒，可叠3层", ""},
        {"zh-TW", "受傷後攻擊+20%，持續8秒，最多疊3層", ""},
        {"th", "เมื่อบาดเจ็บ พลังโจมตี +20% 8 วิ ซ้อนได้ 3 ครั้ง", "Kanit-ExtraBoldItalic"},
    };
    for (const auto& [language, sample, font] : samples) {
        TextLayout::SetLanguage(language);
        // A glyph's index means something only within its own face, so the digits are shaped in
        // the same language and font as the sample.
        const auto glyphOf = [&](const char* letters, size_t at) {
            return TextLayout(letters, {.size = 40, .font = font})
                .shaped()
                ->spans[0]
                .glyphs[at]
                .index;
        };
        // The last digits of numbers that stand before a counter within the samples. The 0 of
        // "20%" is not among them, since a percent sign follows it.
        const unsigned digits[] = {glyphOf("8", 0), glyphOf("3", 0), glyphOf("1", 0)};
        // The glyph in the middle of "8 8" is the space.
        const unsigned space = glyphOf("8 8", 1);
        for (float width = 120; width <= 640; width += 10) {
            SCOPED_TRACE(testing::Message() << language << " " << sample << " at " << width);
            const TextLayout text(sample, {.size = 40, .font = font, .width = width, .wrap = true});
            std::map<float, std::vector<unsigned>> lines;
            for (const ShapedSpan& span : text.shaped()->spans) {
                for (const ShapedGlyph& glyph : span.glyphs)
                    lines[span.bounds.y].push_back(glyph.index);
            }
            // Stops before the last line, whose end is the end of the text and not a break.
            for (auto line = lines.begin(); std::next(line) != lines.end(); ++line) {
                // Thai writes a space between number and counter, and a line broken there would
                // end with that space. Taking it off brings the number to the end, where it can be
                // seen.
                std::vector<unsigned>& glyphs = line->second;
                while (!glyphs.empty() && glyphs.back() == space) glyphs.pop_back();
                // Has to hold before the last glyph is read, as back() on an empty vector is
                // undefined.
                ASSERT_FALSE(glyphs.empty());
                EXPECT_THAT(digits, testing::Not(testing::Contains(glyphs.back())))
                    << "a line ends with a number";
            }
        }
    }
    TextLayout::SetLanguage("en");
}

TEST(TextLayout, ShrinksRatherThanBreakAWordOrOverflow) {
    const std::string word = "Ausrüstungsverbesserung";
    const TextLayout shrunk(word, {.width = 200, .wrap = true, .shrink = true});
    EXPECT_EQ(shrunk.lineCount(), 1);
    // The range of 187 to 201 asks for both: the word fits its room of 200, give or take a unit,
    // and it is not shrunk much more than that takes.
    EXPECT_NEAR(shrunk.size().x, 194, 7);
    // Without shrinking, the same word has to be broken.
    EXPECT_GT(TextLayout(word, {.width = 200, .wrap = true}).lineCount(), 1);

    const TextLayout boxed("one two three four five six seven eight nine ten",
                           {.width = 250, .height = 80, .wrap = true, .shrink = true});
    // At full size two lines are 2 * 45 = 90 high, more than the room of 80, so the text has to be
    // both wrapped and shrunk.
    EXPECT_GT(boxed.lineCount(), 1);
    EXPECT_LE(boxed.size().y, 80.5f);
}

TEST(TextLayout, ATextGivenItsOwnWidthKeepsItsLine) {
    // The width is passed back exactly as measured, with nothing added. Any rounding against the
    // text when it is wrapped would push its last word to a second line.
    const float width = TextLayout("Best stage: 12/20", {}).size().x;
    EXPECT_EQ(TextLayout("Best stage: 12/20", {.width = width, .wrap = true}).lineCount(), 1);
}

TEST(TextLayout, FindsLinksWhereTheAlignedRunsLie) {
    const TextLayout text({{.text = "Read our\n"}, {.text = "terms", .size = 72, .link = "terms"}},
                          {.width = 600, .align = TextAlign::RIGHT});
    // The default size gives a line of 45 and the size of 72 one of 90. The newline ends the first
    // line without adding an empty one.
    EXPECT_FLOAT_EQ(text.size().y, 45 + 90);
    // The second line spans 45 to 135 in y and is pushed against the right edge, so x = 590 hits
    // the link, while x = 10 falls in the empty room to its left.
    EXPECT_EQ(text.LinkAt({590, 90}), "terms");
    EXPECT_EQ(text.LinkAt({590, 20}), "");
    EXPECT_EQ(text.LinkAt({10, 90}), "");
    EXPECT_FLOAT_EQ(text.endCaret().x, 600);
}

TEST(TextLayout, CopesWithEmptyAndDamagedText) {
    // An empty text still has the height of one line, and so does a text without any runs count as
    // one line.
    EXPECT_EQ(TextLayout("", {}).size(), Vec2(0, 45));
    EXPECT_EQ(TextLayout(std::vector<TextRun>{}, {}).lineCount(), 1);
    // The bytes ff and fe occur nowhere in valid UTF-8. The text must still be laid out with some
    // width.
    EXPECT_GT(TextLayout("a\xff\xfe", {}).size().x, 0);
}

// Every face is bold already, and none comes heavier, so a bold text has to be drawn heavier
// still, with its letters no nearer each other; a plain text of the same words keeps its own shape.
TEST(TextLayout, BoldLettersAreHeavierAndKeepApart) {
    for (const char* words : {"-1250!", "クリティカル", "Kopfschuss"}) {
        const TextLayout plain(words, {.size = 40});
        const TextLayout bold(words, {.size = 40, .bold = true});
        // Takes the largest swell of any glyph, so the plain text, too, is judged by its heaviest
        // letter.
        const auto heaviest = [](const TextLayout& text) {
            float swell = 0;
            for (const ShapedSpan& span : text.shaped()->spans) {
                for (const ShapedGlyph& glyph : span.glyphs) swell = std::max(swell, glyph.swell);
            }
            return swell;
        };
        EXPECT_GT(heaviest(bold), heaviest(plain) + 1) << words;
        // The extra width shows that the letters were moved apart to make room for their heavier
        // strokes.
        EXPECT_GT(bold.size().x, plain.size().x + 2) << words;
        EXPECT_EQ(bold.lineCount(), 1) << words;
    }
}

// A battle shows thousands of numbers once each; the label that stays on screen keeps its shape.
TEST(TextLayout, RemembersTheTextsInUseAndForgetsThoseThatWentBy) {
    TextShaper& shaper = GlobalState<TextShaper>();
    const TextFormat format{.size = 30};
    const auto shown = shaper.Shape({{.text = "Coins"}}, format);
    // Each number is a new text, three times as many as the count that the shaper is built around,
    // so texts must be dropped on the way.
    for (size_t i = 0; i < 3 * TextShaper::RECENT_TEXT_COUNT; ++i) {
        shaper.Shape({{.text = std::to_string(i)}}, format);
        // Asking again now and then is what keeps "Coins" in use. The comparison is of what Shape
        // hands out and not of its contents, so the very same shaping has to come back.
        if (i % 100 == 0) EXPECT_EQ(shaper.Shape({{.text = "Coins"}}, format), shown) << i;
    }
    EXPECT_LE(shaper.rememberedCount(), 2 * TextShaper::RECENT_TEXT_COUNT);
}

// A label is measured in several rooms; the lines that it keeps from one to the next place it as a
// text shaped afresh in that room would be, shrunk, aligned and over two lines.
TEST(TextLayout, ATextThatDoesNotWrapIsPlacedInEachRoomAsIfShapedAfresh) {
    const std::vector<TextRun> runs{{.text = "Claim all\n"}, {.text = "x600", .size = 48}};
    // The newline makes two lines, 50 and 60 high. The room of 60 in height therefore needs a
    // scale of at most 60 / 110, about 0.55, and the room of 1 in width is an extreme case of
    // shrinking.
    const TextFormat rooms[] = {{.size = 40},
                                {.size = 40, .width = 1, .shrink = true},
                                {.size = 40, .width = 120, .height = 60, .shrink = true},
                                {.size = 40, .width = 500, .align = TextAlign::CENTER},
                                {.size = 40, .width = 500, .align = TextAlign::RIGHT}};
    TextShaper& kept = GlobalState<TextShaper>();
    // Goes through the rooms once beforehand, so that in the second loop the shaper has already
    // met these runs in each of them.
    for (const TextFormat& room : rooms) kept.Shape(runs, room);
    for (const TextFormat& room : rooms) {
        const auto again = kept.Shape(runs, room);
        // A new shaper has nothing to reuse. It lasts only for this statement, so its result is
        // copied out.
        const ShapedText fresh = *TextShaper().Shape(runs, room);
        EXPECT_EQ(again->scale, fresh.scale) << room.width;
        EXPECT_EQ(again->size, fresh.size) << room.width;
        EXPECT_EQ(again->lineCount, 2);
        // The sizes are asserted because the loops index both texts by the counts of the fresh
        // one.
        ASSERT_EQ(again->spans.size(), fresh.spans.size());
        for (size_t i = 0; i < fresh.spans.size(); ++i) {
            // Bounds and pens are compared exactly: lines placed again must give the same numbers
            // as lines shaped anew, not merely close ones.
            EXPECT_EQ(again->spans[i].bounds, fresh.spans[i].bounds) << room.width << " " << i;
            ASSERT_EQ(again->spans[i].glyphs.size(), fresh.spans[i].glyphs.size());
            for (size_t g = 0; g < fresh.spans[i].glyphs.size(); ++g)
                EXPECT_EQ(again->spans[i].glyphs[g].pen, fresh.spans[i].glyphs[g].pen);
        }
        EXPECT_EQ(again->endCaret, fresh.endCaret) << room.width;
    }
}

}  // namespace
}  // namespace tarnwick
