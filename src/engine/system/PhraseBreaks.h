#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Where a line may break in a language that leaves no space between its words: after each of its
// phrases, a word with the particles and endings that hold to it ("敵を", "燃やす"), as the
// system's Unicode library finds them by its model of the language. Only Japanese has one.
class PhraseBreaks {
public:
    // Empty for a language without a model of its phrases.
    static std::unique_ptr<PhraseBreaks> For(const std::string& language);

    ~PhraseBreaks();

    // The byte offsets into the UTF-8 `text` at which one phrase ends and the next begins, in
    // order; neither the start nor the end of the text is among them.
    std::vector<size_t> Of(std::string_view text) const;
    // The same for the words, by the library's dictionary: "チップ" and "ショップ" of
    // "チップショップ", for a phrase too long for its line.
    std::vector<size_t> WordsOf(std::string_view text) const;

private:
    struct Iterator;
    explicit PhraseBreaks(std::unique_ptr<Iterator> phrases, std::unique_ptr<Iterator> words);

    std::unique_ptr<Iterator> _phrases;
    std::unique_ptr<Iterator> _words;
};

}  // namespace tarnwick
