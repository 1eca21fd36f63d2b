/*
 * Packs the battle maps from two kinds of source and then an encrypted index of their names. Maps
 * in `.json` files are written under their own names, while maps drawn in `.maps` sheets are first
 * given a number and a walk grid. The `.json` files go first, so that their numbers are taken
 * before drawn maps look for free ones, and the index goes last, when both kinds have entered
 * `_index`. The templates have to be in the packer's output by then, because the walk grid depends
 * on which obstacles are decorations.
 */
#include <map>

#include "Packer.h"
#include "Steps.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/data/JsonCodec.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/WalkGrid.h"
#include "game/data/GameEncrypt.h"
#include "maps/MapSheet.h"

namespace tarnwick {
namespace {

// ObstacleType::DECORATION, as a template stores it.
constexpr int DECORATION = 4;

// Ships the maps, and the index by which the game finds them.
class MapShelf {
public:
    explicit MapShelf(Packer& packer) : _packer(packer) {}

    // A file that is named "SET_GROUP_NUMBER" joins the index.
    void AddFile(const Source& source) {
        const std::string name = source.file.stem();
        Write(name, source.ReadJson());
        const List<std::string> pieces = Text::Split(name, '_');
        // "A_B_3" is entered as `_index["A"]["B"][3]`. A name with more or fewer pieces is written
        // all the same but stays out of the index.
        if (pieces.Count() == 3) _index[pieces[0]][pieces[1]][Json(pieces[2]).AsInt()] = name;
    }

    // It takes the first number that is free in its group.
    void AddDrawn(SheetMap map) {
        auto& group = _index[map.mapSet][map.group];
        // With 1, 2 and 4 taken, the next map gets 3 and the one after it 5.
        int number = 1;
        while (group.contains(number)) ++number;
        map.data.name = Format("{0}_{1}", map.group, number);
        map.data.lstMapGridCanThrough = ComputeWalkGrid(
            map.data, map.group, [this](const auto& obstacle) { return IsDecoration(obstacle); });
        // The assignment also claims the number, so the next drawn map of the group passes over
        // it. The file name carries the map set, which the name inside the data leaves out.
        Write(group[number] = Format("{0}_{1}", map.mapSet, map.data.name), ToJson(map.data));
    }

    void WriteIndex() const {
        if (_index.empty()) return;
        Map<std::string, Map<std::string, List<std::string>>> index;
        for (const auto& [mapSet, groups] : _index) {
            for (const auto& [group, names] : groups) {
                // The numbers are integer keys, so 10 comes after 2, as it would not in a sort by
                // text. The numbers themselves are dropped: maps 1, 2 and 5 become the first three
                // names of the list.
                for (const auto& [number, name] : names) index[mapSet][group].Add(name);
            }
        }
        _packer.Write("Data/BattleMapDataName", GameEncrypt().AESEncrypt(ToJson(index).Dump()));
    }

private:
    void Write(const std::string& name, const Json& map) {
        _packer.Write("Data/BattleMapData/" + name, map.Dump());
    }

    bool IsDecoration(const BattleMapObstacleData& obstacle) {
        const std::string path =
            Format(BattleDefine::OBSTACLE_PREFAB_PATH, obstacle.group, obstacle.name);
        // Each path is looked up once. The entry starts as false and stays so if the output holds
        // no such template.
        const auto [known, isNew] = _isDecoration.emplace(path, false);
        if (isNew) {
            const auto packed = Files::Read(_packer.output() / (path + ".template"));
            known->second = packed && IsDecorationTemplate(Json::Parse(*packed));
        }
        return known->second;
    }

    static bool IsDecorationTemplate(const Json& root) {
        const Json* tag = root.Find("tag");
        const Json* components = root.Find("components");
        if (!tag || tag->AsText() != "Obstacle" || !components) return false;
        return components->items().Any([](const Json& component) {
            const Json* settings = component.Find("settings");
            const Json* type =
                settings && settings->IsObject() ? settings->Find("obstacleType") : nullptr;
            return type && type->AsInt() == DECORATION;
        });
    }

    Packer& _packer;
    // File names by map set, group and number.
    Map<std::string, Map<std::string, std::map<int, std::string>>> _index;
    // By template path.
    std::map<std::string, bool> _isDecoration;
};

}  // namespace

void PackMaps(Packer& packer) {
    MapShelf shelf(packer);
    packer.ForEach("maps", ".json", [&](const Source& source) { shelf.AddFile(source); });
    packer.ForEach("maps", ".maps", [&](const Source& source) {
        for (SheetMap& map : ReadMapSheet(source)) shelf.AddDrawn(std::move(map));
    });
    shelf.WriteIndex();
}

}  // namespace tarnwick
