#include <map>
#include <set>

#include "Packer.h"
#include "Steps.h"
#include "engine/core/Text.h"
#include "engine/data/Xml.h"
#include "game/data/LangueDefine.h"

namespace tarnwick {
namespace {

// The file whose wording wins over all others.
constexpr std::string_view CATALOGUE = "GameText";

// One text by language code. It always has English and Simplified Chinese.
using Wordings = std::map<std::string_view, std::string>;
// By source text.
using TextTable = std::map<std::string, Wordings>;

// The numbers between braces: "0" and "1" for "{1} of {0:D2}".
std::set<std::string> PlaceholdersOf(std::string_view text) {
    std::set<std::string> numbers;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t end = text.find_first_not_of("0123456789", open + 1);
        if (end != open + 1) numbers.emplace(text.substr(open + 1, end - open - 1));
    }
    return numbers;
}

bool HasChinese(std::string_view text) {
    // The first bytes of U+4000 to U+9FFF.
    return std::ranges::any_of(text,
                               [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

// Reads one line of a file of texts: `English | 中文 | ja=日本語`.
class TextLine {
public:
    TextLine(const Source& source, int number) : _source(source), _number(number) {}

    Wordings Parse(std::string_view line) const {
        const List<std::string> columns = Columns(line);
        if (columns.Count() < 2) Fail("a line is `English | Chinese`");
        Wordings wordings{{LangueCode::en_US, columns[0]}, {LangueCode::zh_CN, columns[1]}};
        for (int index = 2; index < columns.Count(); ++index) AddTagged(wordings, columns[index]);

        if (columns[0] != columns[1] && HasChinese(columns[0])) Fail("the English comes first");
        for (const auto& [code, text] : wordings) {
            if (text.empty()) Fail(Format("the {0} text is empty", code));
            if (PlaceholdersOf(text) != PlaceholdersOf(columns[0])) {
                Fail(Format("the {0} text has other placeholders than the English", code));
            }
        }
        return wordings;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { _source.Fail(message, _number); }

    List<std::string> Columns(std::string_view line) const {
        List<std::string> columns;
        size_t start = 0;
        for (size_t at = 0; at < line.size(); ++at) {
            if (line[at] == '\\') {
                ++at;
            } else if (line[at] == '|') {
                columns.Add(Unescape(Text::Trim(line.substr(start, at - start))));
                start = at + 1;
            }
        }
        columns.Add(Unescape(Text::Trim(line.substr(start))));
        return columns;
    }

    std::string Unescape(std::string_view column) const {
        static constexpr std::string_view ESCAPES = "ns|#\\";
        static constexpr std::string_view MEANINGS = "\n |#\\";
        std::string text;
        for (size_t at = 0; at < column.size(); ++at) {
            if (column[at] != '\\') {
                text += column[at];
                continue;
            }
            const size_t escape = ++at < column.size() ? ESCAPES.find(column[at]) : ESCAPES.npos;
            if (escape == ESCAPES.npos) Fail("a backslash is followed by n, s, |, # or another");
            text += MEANINGS[escape];
        }
        return text;
    }

    void AddTagged(Wordings& wordings, std::string_view column) const {
        const size_t equals = column.find('=');
        const LangueConfig* language = LangueDefine::Find(column.substr(0, equals));
        if (equals == column.npos || !language) Fail("a further column is `code=text`");
        if (!wordings.emplace(language->langueCode, column.substr(equals + 1)).second) {
            Fail(Format("there are two {0} texts", language->langueCode));
        }
    }

    const Source& _source;
    int _number;
};

std::vector<Wordings> ReadTexts(const Source& source) {
    std::vector<Wordings> texts;
    int number = 0;
    for (const std::string& line : Text::Split(source.Read(), '\n')) {
        ++number;
        const std::string_view content = Text::Trim(line);
        if (content.empty() || content.starts_with('#')) continue;
        texts.push_back(TextLine(source, number).Parse(content));
    }
    return texts;
}

// A language in which the source already has a wording keeps it.
void Enter(TextTable& table, std::string_view sourceLanguage, const Wordings& text) {
    table[text.at(sourceLanguage)].insert(text.begin(), text.end());
}

std::string ToXml(const TextTable& table, std::string_view code) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<texts>\n";
    for (const auto& [source, wordings] : table) {
        const std::string& text = wordings.at(wordings.contains(code) ? code : LangueCode::en_US);
        xml += Format("<text original=\"{0}\">{1}</text>\n", EscapeXml(source), EscapeXml(text));
    }
    return xml + "</texts>\n";
}

}  // namespace

void PackTexts(Packer& packer) {
    std::vector<Wordings> texts;
    packer.ForEach("texts", ".txt", [&](const Source& source) {
        const std::vector<Wordings> read = ReadTexts(source);
        texts.insert(source.name == CATALOGUE ? texts.begin() : texts.end(), read.begin(),
                     read.end());
    });

    TextTable uiTexts;
    for (const Wordings& text : texts) Enter(uiTexts, LangueCode::en_US, text);
    TextTable codeTexts = uiTexts;
    for (const Wordings& text : texts) Enter(codeTexts, LangueCode::zh_CN, text);

    for (const LangueConfig& language : LangueDefine::LST_LANGUE_CONFIG) {
        const std::string_view code = language.langueCode;
        packer.Write(Format("Langue/{0}_code", code), ToXml(codeTexts, code));
        packer.Write(Format("Langue/{0}_ui", code), ToXml(uiTexts, code));
    }
}

}  // namespace tarnwick
