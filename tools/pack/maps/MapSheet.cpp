/*
 * Reads a drawn sheet from top to bottom and builds battle maps from it. Statements fill the
 * legends, a `map` line opens a draft, and each row below it looks its cells up and places copies
 * of what they mean. The next keyword line, or the end of the text, finishes the draft: its size
 * is checked and its lines are counted anew. The set and the legends carry over from map to map,
 * so a statement affects just the rows after it.
 */
#include "pack/maps/MapSheet.h"

#include <optional>

#include "engine/core/Map.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "pack/Packer.h"

namespace tarnwick {
namespace {

using Words = List<std::string>;

// A line that opens with one of these ends the map being drawn, so rows after a legend line need a
// new `map` line.
const List<std::string> KEYWORDS{"set", "obstacle", "enemy", "map"};
constexpr char EMPTY_CELL = '.';
// Obstacles face the hero who walks in.
constexpr float DEFAULT_TURN = 180;

// Takes "name=value" out of a line's words.
std::optional<std::string> TakeSetting(Words& words, const std::string& name) {
    // The setting may stand anywhere in the line. Taking it out leaves the positional words for
    // the caller to count, and a second setting of the same name stays behind as a plain word.
    const int index =
        words.FindIndex([&](const auto& word) { return word.starts_with(name + '='); });
    if (index < 0) return std::nullopt;
    std::string value = words[index].substr(name.size() + 1);
    words.RemoveAt(index);
    return value;
}

int ToInt(const std::string& word) { return Json(word).AsInt(); }
float ToFloat(const std::string& word) { return Json(word).AsFloat(); }

class SheetReader {
public:
    explicit SheetReader(const Source& source) : _source(source) {}

    List<SheetMap> Read() {
        int line = 0;
        for (const std::string& text : Text::Split(_source.Read(), '\n')) {
            const Words words = Text::Words(Text::Trim(text));
            ++line;
            // The mark of a remark must be a word of its own: "# note" is skipped, but "#note" is
            // read as a statement.
            if (words.empty() || words[0] == "#") continue;
            // The width of the first word alone tells a row from a statement, so a first panel of
            // 10 cells ends up in `ReadStatement`, whose message covers both mistakes.
            const bool isRow = std::ssize(words[0]) == COLUMNS;
            // Stays outside the `At` below, so that a fault in the finished map is blamed on its
            // own `map` line and not on this one.
            if (KEYWORDS.Contains(words[0])) FinishMap();
            At(line, [&] { isRow ? ReadRow(words) : ReadStatement(words, line); });
        }
        // The last map has no keyword line after it to finish it.
        FinishMap();
        return std::move(_maps);
    }

private:
    static constexpr int COLUMNS = 11;

    // A map whose rows are being read, from the far end down. Until it is finished, what stands on
    // it has its row for a line.
    struct Draft {
        SheetMap map;
        std::optional<int> sizeIndex;
        // The `map` line, which takes the blame for faults that show only once all rows are in.
        int sourceLine = 0;
        int rowCount = 0;
    };

    // The readers throw a bare message; the line number is added here.
    void At(int line, const std::function<void()>& work) const {
        try {
            work();
        } catch (const Fault& fault) {
            _source.Fail(fault.what(), line);
        }
    }

    void ReadStatement(Words words, int line) {
        const std::string keyword = words[0];
        if (keyword == "obstacle") return ReadObstacle(words);
        if (keyword == "enemy") return ReadEnemy(words);
        if (keyword == "map") return BeginMap(words, line);
        if (keyword != "set")
            Fail("\"{0}\" is no keyword, and no row of {1} cells", keyword, COLUMNS);
        if (words.Count() != 2) Fail("expected: set ID");
        _mapSet = words[1];
    }

    static char SymbolOf(const std::string& word) {
        if (word.size() != 1 || word[0] == EMPTY_CELL) Fail("\"{0}\" cannot be a symbol", word);
        return word[0];
    }

    void ReadObstacle(Words words) {
        // Must come out first, as each word from the third on is read as GROUP/NAME.
        const auto turn = TakeSetting(words, "turn");
        if (words.Count() < 3) Fail("expected: obstacle SYMBOL GROUP/NAME...");
        // One symbol can stand for several obstacles, and a cell that shows it places them all on
        // the same spot.
        auto& stack = _obstacles.Set(SymbolOf(words[1]), {});
        for (int index = 2; index < words.Count(); ++index) {
            const Words path = Text::Split(words[index], '/');
            if (path.Count() != 2) Fail("\"{0}\" is not GROUP/NAME", words[index]);
            stack.Add({path[0], path[1], 0, 0, turn ? ToFloat(*turn) : DEFAULT_TURN});
        }
    }

    void ReadEnemy(Words words) {
        const int color = ToInt(TakeSetting(words, "color").value_or("0"));
        // "0.5,-1" splits into two parts; a value without its comma gives one and is refused
        // below, before the parts are used.
        const Words offset = Text::Split(TakeSetting(words, "offset").value_or("0,0"), ',');
        if (words.Count() != 3 || offset.Count() != 2) {
            Fail("expected: enemy SYMBOL ID color=N offset=X,Z");
        }
        _enemies.Set(SymbolOf(words[1]),
                     {ToInt(words[2]), color, 0, 0, ToFloat(offset[0]), ToFloat(offset[1])});
    }

    void BeginMap(Words words, int line) {
        const auto size = TakeSetting(words, "size");
        if (words.Count() != 2) Fail("expected: map GROUP size=N");
        if (_mapSet.empty()) Fail("a map needs a \"set\" line before it");
        _draft = Draft{.map = {_mapSet, words[1]}, .sourceLine = line};
        if (size) _draft->sizeIndex = ToInt(*size);
    }

    void ReadRow(Words panels) {
        if (!_draft) Fail("a row needs a \"map\" line before it");
        int repeats = 1;
        // "*3" at the end of a row draws it three times. A last word of full width is a panel even
        // if it starts with an asterisk.
        if (panels.back()[0] == '*' && std::ssize(panels.back()) != COLUMNS) {
            repeats = ToInt(panels.back().substr(1));
            panels.pop_back();
        }
        for (int copy = 0; copy < repeats; ++copy, ++_draft->rowCount) {
            for (int panel = 0; panel < panels.Count(); ++panel) ReadPanel(panel, panels[panel]);
        }
    }

    // The first panel of a row holds obstacles, and each further one a wave.
    void ReadPanel(int panel, const std::string& cells) {
        if (std::ssize(cells) != COLUMNS) Fail("\"{0}\" is not {1} cells wide", cells, COLUMNS);
        BattleMapData& data = _draft->map.data;
        // Panels come in order, so at most one wave is missing: panel 2 adds the second. Even a
        // panel of empty cells opens its wave, which `Complete` refuses if it stays empty.
        if (data.lstEnemyData.Count() < panel) data.lstEnemyData.emplace_back();
        for (int column = 0; column < COLUMNS; ++column) {
            if (cells[column] == EMPTY_CELL) continue;
            if (panel > 0) {
                Place(data.lstEnemyData[panel - 1], LookUp(_enemies, cells[column]), column);
                continue;
            }
            for (const auto& obstacle : LookUp(_obstacles, cells[column])) {
                Place(data.lstObstacleData, obstacle, column);
            }
        }
    }

    template <class T>
    static const T& LookUp(const Map<char, T>& legend, char symbol) {
        const T* meaning = legend.Find(symbol);
        if (!meaning) Fail("the legend has no \"{0}\" for this panel", std::string(1, symbol));
        return *meaning;
    }

    // The thing is taken by value, so that the legend's entry stays as it was for the next cell.
    template <class T>
    void Place(List<T>& things, T thing, int column) const {
        thing.gridColumn = column;
        thing.gridLine = _draft->rowCount;
        things.Add(std::move(thing));
    }

    void FinishMap() {
        if (!_draft) return;
        At(_draft->sourceLine, [&] { Complete(*_draft); });
        _maps.Add(std::move(_draft->map));
        _draft.reset();
    }

    static void Complete(Draft& draft) {
        const auto& sizes = BattleDefine::LST_MAP_SIZE;
        const auto fits = [&](MapSize size) { return size.lines == draft.rowCount; };
        BattleMapData& data = draft.map.data;
        // Without a `size`, the first size with as many lines as the map has rows is taken. If
        // none fits, the index is -1, which the next check refuses before it asks for the size.
        data.mapSizeIndex = draft.sizeIndex.value_or(sizes.FindIndex(fits));
        if (!sizes.HasIndex(data.mapSizeIndex) || !fits(data.size())) {
            Fail("this map cannot have {0} rows", draft.rowCount);
        }
        const auto countFromEntry = [&](auto& things) {
            for (auto& thing : things) thing.gridLine = draft.rowCount - 1 - thing.gridLine;
        };
        countFromEntry(data.lstObstacleData);
        for (auto& wave : data.lstEnemyData) {
            if (wave.empty()) Fail("a wave of this map has no enemy");
            countFromEntry(wave);
        }
    }

    const Source& _source;
    std::string _mapSet;
    // Kept apart from the enemies, so one symbol may mean an obstacle in the first panel and an
    // enemy in the others.
    Map<char, List<BattleMapObstacleData>> _obstacles;
    Map<char, BattleMapEnemyData> _enemies;
    std::optional<Draft> _draft;
    List<SheetMap> _maps;
};

}  // namespace

List<SheetMap> ReadMapSheet(const Source& source) { return SheetReader(source).Read(); }

}  // namespace tarnwick
