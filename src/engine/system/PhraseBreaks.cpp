#include "engine/system/PhraseBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace tarnwick {
namespace {

// A run of kanji is one compound word ("攻撃力"), which the model may part.
bool IsKanji(UChar32 letter) {
    return (letter >= 0x4E00 && letter <= 0x9FFF) || (letter >= 0x3400 && letter <= 0x4DBF) ||
           letter == 0x3005;
}

bool BetweenKanji(std::string_view text, size_t at) {
    UChar32 before = 0, after = 0;
    auto index = static_cast<int32_t>(at);
    U8_PREV(text.data(), 0, index, before);
    index = static_cast<int32_t>(at);
    U8_NEXT(text.data(), index, static_cast<int32_t>(text.size()), after);
    return IsKanji(before) && IsKanji(after);
}

// A lone kanji is a prefix of what follows ("被ダメージ"), or the model has cut it from its word.
bool IsLoneKanji(std::string_view text, size_t start, size_t end) {
    UChar32 letter = 0;
    auto index = static_cast<int32_t>(start);
    U8_NEXT(text.data(), index, static_cast<int32_t>(end), letter);
    return static_cast<size_t>(index) == end && IsKanji(letter);
}

// Endings of a request that the model parts as if they were two words ("くだ" and "さい"), so that
// a line would begin with "さい。".
constexpr std::string_view WHOLE_ENDINGS[] = {"ください", "なさい"};

bool InsideWholeEnding(std::string_view text, size_t at) {
    for (const std::string_view ending : WHOLE_ENDINGS) {
        for (size_t start = text.find(ending); start != std::string_view::npos && start < at;
             start = text.find(ending, start + 1)) {
            if (at < start + ending.size()) return true;
        }
    }
    return false;
}

}  // namespace

struct PhraseBreaks::Iterator {
    std::unique_ptr<icu::BreakIterator> breaks;

    std::vector<size_t> Of(std::string_view text) const {
        std::vector<size_t> ends;
        UErrorCode status = U_ZERO_ERROR;
        // Over UTF-8 the iterator counts in bytes.
        UText* utf8 =
            utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        if (U_FAILURE(status)) return ends;
        breaks->setText(utf8, status);
        if (U_SUCCESS(status)) {
            size_t start = 0;
            for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) {
                const auto end = static_cast<size_t>(at);
                if (end >= text.size() || BetweenKanji(text, end) ||
                    IsLoneKanji(text, start, end) || InsideWholeEnding(text, end))
                    continue;
                ends.push_back(end);
                start = end;
            }
        }
        // The iterator lets go of the text before it is closed.
        UText* empty = utext_openUTF8(nullptr, "", 0, &status);
        breaks->setText(empty, status);
        utext_close(utf8);
        utext_close(empty);
        return ends;
    }
};

std::unique_ptr<PhraseBreaks> PhraseBreaks::For(const std::string& language) {
    if (!language.starts_with("ja")) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    // The line breaks of the "phrase" word-break style fall between phrases only.
    std::unique_ptr<icu::BreakIterator> phrases(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale("ja"), status));
    if (U_FAILURE(status) || !phrases || !words) return nullptr;
    return std::unique_ptr<PhraseBreaks>(
        new PhraseBreaks(std::make_unique<Iterator>(Iterator{std::move(phrases)}),
                         std::make_unique<Iterator>(Iterator{std::move(words)})));
}

PhraseBreaks::PhraseBreaks(std::unique_ptr<Iterator> phrases, std::unique_ptr<Iterator> words)
    : _phrases(std::move(phrases)), _words(std::move(words)) {}

PhraseBreaks::~PhraseBreaks() = default;

std::vector<size_t> PhraseBreaks::Of(std::string_view text) const { return _phrases->Of(text); }

std::vector<size_t> PhraseBreaks::WordsOf(std::string_view text) const { return _words->Of(text); }

}  // namespace tarnwick
