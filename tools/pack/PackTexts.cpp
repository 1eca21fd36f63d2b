#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "Packer.h"
#include "PoFile.h"
#include "Steps.h"
#include "engine/core/Format.h"
#include "engine/data/Json.h"
#include "engine/data/Xml.h"
#include "game/data/LangueDefine.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// The feature whose wording wins over all others.
constexpr std::string_view CATALOGUE = "GameText";

// One text by language code. It always has English.
using Wordings = std::map<std::string_view, std::string>;
// By source text.
using TextTable = std::map<std::string, Wordings>;

// Where a translation of a text is written.
struct Place {
    Source file;
    int line = 0;
};

// One text of a feature, with where each of its translations is written.
struct Text {
    Wordings wordings;
    // By language code; English is the template's.
    std::map<std::string_view, Place> places;
};

using Complain = std::function<void(const std::string&)>;

// The names between braces, without their format or default: "0", "1" and "Lv" for
// "{1} of {0:D2}, {Lv=1}".
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{([A-Za-z0-9_]+)(?:[:=][^{}]*)?\})");
    std::set<std::string> names;
    for (std::sregex_iterator at(text.begin(), text.end(), PLACEHOLDER), end; at != end; ++at) {
        names.insert((*at)[1]);
    }
    return names;
}

// The tags of the markup that labels read, as written: "[color=#ffcc00]", "[/color]", "[br]".
// Complains unless each tag that opens is closed, innermost first.
std::multiset<std::string> TagsOf(const std::string& text, const Complain& complain) {
    static const std::regex TAG(R"(\[(/?)(color|size|url|img|u|b|br)(=[^\]]*)?\])"
                                R"(|<(/?)(font|a|img|u|b|br)(\s[^>]*)?>)");
    std::multiset<std::string> tags;
    std::vector<std::string> open;
    for (std::sregex_iterator at(text.begin(), text.end(), TAG), end; at != end; ++at) {
        const std::smatch& tag = *at;
        const bool bracket = tag[2].matched;
        const std::string name = tag[bracket ? 2 : 5].str();
        const bool closing = tag[bracket ? 1 : 4].length() > 0;
        tags.insert(tag.str());
        const bool single =
            name == "br" || (!bracket && (name == "img" || tag.str().ends_with("/>")));
        if (single) continue;
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            complain(Format("the tag \"{0}\" closes none that is open", tag.str()));
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) complain(Format("a tag \"{0}\" is never closed", open.back()));
    return tags;
}

bool HasChinese(std::string_view text) {
    // The first bytes of U+4000 to U+9FFF.
    return std::ranges::any_of(text,
                               [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

// A text of a feature's template, with what each of its translations must keep.
struct SourceText {
    PoEntry entry;
    std::set<std::string> placeholders;
    std::multiset<std::string> tags;
};

void CheckTranslation(const Source& file, std::string_view code, const PoEntry& translation,
                      const SourceText& source) {
    const Complain complain = [&](const std::string& message) {
        file.Fail(message, translation.line);
    };
    if (translation.fuzzy) complain("the translation is marked fuzzy; confirm it and unmark it");
    if (translation.str.empty()) complain("the msgstr is empty");
    if (PlaceholdersOf(translation.str) != source.placeholders) {
        complain("the msgstr has other placeholders than the msgid");
    }
    if (TagsOf(translation.str, complain) != source.tags) {
        complain("the msgstr has other markup than the msgid");
    }
    if (code == LangueCode::zh_CN && HasChinese(source.entry.id) &&
        source.entry.id != translation.str) {
        complain("the msgid is the English");
    }
}

class Feature {
public:
    Feature(Packer& packer, const Source& pot, bool allowMissingTranslations)
        : _packer(packer), _pot(pot), _allowMissingTranslations(allowMissingTranslations) {}

    // One for each text of the template, in its order.
    std::vector<Text> Read() {
        const fs::path folder = _pot.file.parent_path();
        if (_pot.file.stem() != folder.filename())
            _pot.Fail("a template is named after its folder");
        for (PoEntry& entry : ReadPoFile(_pot)) {
            SourceText& source = _sources.emplace_back(std::move(entry));
            source.placeholders = PlaceholdersOf(source.entry.id);
            _packer.Attempt(_pot.file, [&] {
                source.tags = TagsOf(source.entry.id, [&](const std::string& message) {
                    _pot.Fail(message, source.entry.line);
                });
            });
        }
        _texts.resize(_sources.size());
        for (size_t index = 0; index < _sources.size(); ++index) {
            _texts[index].wordings.emplace(LangueCode::en_US, _sources[index].entry.id);
            _texts[index].places.emplace(LangueCode::en_US,
                                         Place{_pot, _sources[index].entry.line});
        }
        for (const LangueConfig& language : LangueDefine::LST_LANGUE_CONFIG) {
            if (language.langueCode == LangueCode::en_US) continue;
            const Source file{folder / Format("{0}.po", language.langueCode),
                              Format("{0}/{1}", folder.filename().string(), language.langueCode)};
            if (fs::exists(file.file)) {
                _packer.Attempt(file.file, [&] { ReadTranslation(file, language.langueCode); });
            } else if (!_allowMissingTranslations) {
                _packer.Attempt(_pot.file, [&] {
                    _pot.Fail(Format("the feature has no {0}.po", language.langueCode));
                });
            }
        }
        return std::move(_texts);
    }

private:
    void ReadTranslation(const Source& file, std::string_view code) {
        const std::vector<PoEntry> translations = ReadPoFile(file);
        std::map<std::string_view, const PoEntry*> byId;
        for (const PoEntry& translation : translations) byId.emplace(translation.id, &translation);

        std::set<std::string_view> known;
        for (size_t index = 0; index < _sources.size(); ++index) {
            const SourceText& source = _sources[index];
            known.insert(source.entry.id);
            const auto found = byId.find(source.entry.id);
            _packer.Attempt(file.file, [&] {
                if (found == byId.end()) {
                    file.Fail(Format("the msgid of {0}:{1} is missing: \"{2}\"",
                                     _pot.file.filename().string(), source.entry.line,
                                     source.entry.id));
                }
                CheckTranslation(file, code, *found->second, source);
                Text& text = _texts[index];
                text.wordings.emplace(code, found->second->str);
                text.places.emplace(code, Place{file, found->second->line});
            });
        }
        for (const PoEntry& translation : translations) {
            if (known.contains(translation.id)) continue;
            _packer.Attempt(file.file, [&] {
                file.Fail(Format("{0} has no such msgid", _pot.file.filename().string()),
                          translation.line);
            });
        }
    }

    Packer& _packer;
    const Source& _pot;
    bool _allowMissingTranslations;
    std::vector<SourceText> _sources;
    std::vector<Text> _texts;
};

// Every translation lies beside its template and is named after a language that the game speaks.
void CheckPlaces(Packer& packer) {
    packer.ForEach("texts", ".po", [](const Source& file) {
        const fs::path folder = file.file.parent_path();
        if (!fs::exists(folder / (folder.filename().string() + ".pot"))) {
            file.Fail(Format("the folder has no template {0}.pot", folder.filename().string()));
        }
        const LangueConfig* language = LangueDefine::Find(file.file.stem().string());
        if (!language || language->langueCode == LangueCode::en_US) {
            file.Fail("a translation is named after a language of the game other than English");
        }
    });
}

// A language in which the source already has a wording keeps it.
void Enter(TextTable& table, std::string_view sourceLanguage, const Wordings& text) {
    const auto source = text.find(sourceLanguage);
    if (source != text.end()) table[source->second].insert(text.begin(), text.end());
}

std::string ToXml(const TextTable& table, std::string_view code) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<texts>\n";
    for (const auto& [source, wordings] : table) {
        const std::string& text = wordings.at(wordings.contains(code) ? code : LangueCode::en_US);
        xml += Format("<text original=\"{0}\">{1}</text>\n", EscapeXml(source), EscapeXml(text));
    }
    return xml + "</texts>\n";
}

// For each English text and language the wording read first is the one that shows, so a feature
// that words a text otherwise than one read before it gives the text a second meaning that is never
// seen in that language.
void CheckWordingsHeld(Packer& packer, const std::vector<Text>& texts) {
    std::map<std::string_view, const Text*> first;
    for (const Text& text : texts) {
        const auto [held, isFirst] = first.emplace(text.wordings.at(LangueCode::en_US), &text);
        if (isFirst) continue;
        for (const auto& [code, place] : text.places) {
            const auto shown = held->second->places.find(code);
            if (shown == held->second->places.end()) continue;
            const std::string& wording = held->second->wordings.at(code);
            if (text.wordings.at(code) == wording) continue;
            packer.Attempt(place.file.file.string(), [&] {
                place.file.Fail(
                    Format("the msgstr never shows: {0} has \"{1}\" for this msgid first",
                           shown->second.file.name, wording),
                    place.line);
            });
        }
    }
}

// The Simplified Chinese texts that the tables name. A row's member "..._t" is looked up by what it
// holds, so a Chinese one shows, in each language, the wording of the first text entered under it.
std::set<std::string> ChineseOfTables(const Packer& packer) {
    std::set<std::string> names;
    const std::function<void(const Json&, std::string_view)> visit = [&](const Json& value,
                                                                         std::string_view member) {
        if (value.IsText()) {
            if (member.ends_with("_t") && HasChinese(value.AsText())) names.insert(value.AsText());
        } else if (value.IsArray()) {
            for (const Json& item : value.items()) visit(item, member);
        } else if (value.IsObject()) {
            for (const Json::Member& field : value.members()) visit(field.value, field.name);
        }
    };
    for (const Source& table : packer.Sources("tables", ".json")) {
        // A table that does not read is reported where tables are packed.
        try {
            visit(table.ReadJson(), "");
        } catch (const std::exception&) {
        }
    }
    return names;
}

// Where two texts of other English share a Chinese wording that a table names, the table's row
// shows the wordings of the one read first; the other's, where they differ, never show there.
void CheckTableWordingsHeld(Packer& packer, const std::vector<Text>& texts,
                            const std::set<std::string>& named) {
    std::map<std::string_view, const Text*> first;
    for (const Text& text : texts) {
        const auto chinese = text.wordings.find(LangueCode::zh_CN);
        if (chinese == text.wordings.end() || !named.contains(chinese->second)) continue;
        const auto [held, isFirst] = first.emplace(chinese->second, &text);
        if (isFirst) continue;
        for (const auto& [code, place] : text.places) {
            const auto shown = held->second->wordings.find(code);
            if (shown == held->second->wordings.end() || shown->second == text.wordings.at(code))
                continue;
            packer.Attempt(place.file.file.string(), [&] {
                place.file.Fail(
                    Format("the msgstr never shows where a table names \"{0}\": {1} "
                           "has \"{2}\" for it first",
                           chinese->second, held->second->places.at(code).file.name, shown->second),
                    place.line);
            });
        }
    }
}

}  // namespace

void PackTexts(Packer& packer, bool allowMissingTranslations) {
    CheckPlaces(packer);
    std::vector<Text> texts;
    packer.ForEach("texts", ".pot", [&](const Source& pot) {
        const std::vector<Text> read = Feature(packer, pot, allowMissingTranslations).Read();
        const bool first = pot.file.stem() == CATALOGUE;
        texts.insert(first ? texts.begin() : texts.end(), read.begin(), read.end());
    });
    CheckWordingsHeld(packer, texts);
    CheckTableWordingsHeld(packer, texts, ChineseOfTables(packer));

    TextTable uiTexts;
    for (const Text& text : texts) Enter(uiTexts, LangueCode::en_US, text.wordings);
    TextTable codeTexts = uiTexts;
    for (const Text& text : texts) Enter(codeTexts, LangueCode::zh_CN, text.wordings);

    for (const LangueConfig& language : LangueDefine::LST_LANGUE_CONFIG) {
        const std::string_view code = language.langueCode;
        packer.Write(Format("Langue/{0}_code", code), ToXml(codeTexts, code));
        packer.Write(Format("Langue/{0}_ui", code), ToXml(uiTexts, code));
    }
}

}  // namespace tarnwick
