// Building the maps of the strip, and clearing them away behind the hero.
#include <ranges>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/Enemy20001CreateTransfer.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleMapBehaviour.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/MapTransferBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

constexpr int FILLER_SIZE_INDEX = 0;
constexpr float MARKER_HEIGHT = 0.01f;

// From a map's near edge.
constexpr float AIR_WALL_Z = -2.5f;
constexpr float START_TRIGGER_Z = 2.25f;
constexpr float LANDMARK_Z = 4.05f;
constexpr float START_TRIGGER_DEPTH = 1;
// The tutorial holds the hero on the second line of the map of its second fight, until its lesson
// of the super skill is over; there the trigger reaches back far enough to take him in.
constexpr int SUPER_SKILL_LESSON_MAP = 2;
constexpr float HELD_HERO_START_TRIGGER_DEPTH = 1.6f;

// Back from a map's far edge.
constexpr float BY_THE_DOOR = 3.15f;
constexpr float MID_MAP = 7.65f;

struct NpcPlace {
    NpcType type;
    const char* path;
    float fromFarEdge;
};

constexpr NpcPlace NPC_PLACES[] = {
    {NpcType::CHIEF, CHIEF_PREFAB_PATH, BY_THE_DOOR},
    {NpcType::ANGEL, ANGEL_PREFAB_PATH, MID_MAP},
    {NpcType::DEVIL, DEVIL_PREFAB_PATH, MID_MAP},
    {NpcType::BOSS_WHEEL, BOSS_WHEEL_PREFAB_PATH, BY_THE_DOOR},
    {NpcType::SURPRISE_CHEST_TRANSFER, SURPRISE_CHEST_TRANSFER_PREFAB_PATH, MID_MAP},
    {NpcType::ADD_HP_MYSTERY_MAN, ADD_HP_MYSTERY_MAN_PREFAB_PATH, BY_THE_DOOR},
    {NpcType::LUCKY_STAR, LUCKY_STAR_PREFAB_PATH, MID_MAP},
    {NpcType::PASSIVE_SKILL_STAR, PASSIVE_SKILL_STAR_PREFAB_PATH, MID_MAP},
    {NpcType::SURPRISE_ENEMY_TRANSFER, SURPRISE_ENEMY_TRANSFER_PREFAB_PATH, MID_MAP},
    {NpcType::BATTLE_FORGING, BATTLE_FORGING_TRANSFER_PREFAB_PATH, MID_MAP},
};

BattleModel& battle() { return *BattleModel::inst(); }

template <class Behaviour, class F>
void RemoveChildren(const SceneObject& container, F unwantedMap) {
    for (const auto& child : container.Children() | std::views::reverse) {
        const auto behaviour = child->template Get<Behaviour>();
        if (unwantedMap(behaviour->mapIndex)) behaviour->RemoveSelf();
    }
}

template <class F>
void RemoveMaps(const BattleManager& manager, F unwantedMap) {
    RemoveChildren<ObstacleBehaviourBase>(*manager.obstacles, unwantedMap);
    RemoveChildren<BattleMapBehaviour>(*manager.maps, unwantedMap);
}

// The bare floors go on from both ends of the strip.
float FillerPosZ(int mapIndex) {
    const int count = battle().lstBattleMapData.Count();
    const float length = LST_MAP_SIZE[FILLER_SIZE_INDEX].length();
    const auto centerOf = [&](int place) { return (static_cast<float>(place) + 0.5f) * length; };
    return mapIndex < 0 ? PlacedMap::OfStrip(0).nearEdge() + centerOf(mapIndex)
                        : PlacedMap::OfStrip(count - 1).farEdge() + centerOf(mapIndex - count);
}

// Puts on one map of the strip all that stands on its floor.
class MapFurnisher {
public:
    MapFurnisher(BattleManager& manager, int mapIndex)
        : _manager(manager),
          _index(mapIndex),
          _map(PlacedMap::OfStrip(mapIndex)),
          _brief(battle().lstMapBriefData[mapIndex]) {}

    // Answers where the assistants stand.
    List<Vec3> Furnish() {
        if (_index == 0) Place(MAP_AIR_WALL_PREFAB_PATH, FromNearEdge(AIR_WALL_Z));
        if (_brief.showMapNumber > 0) {
            Place(LANDMARK_PREFAB_PATH, FromNearEdge(LANDMARK_Z), FACING_HERO);
        }
        PlaceFileObstacles();
        LinkPortals();
        PlaceStartTrigger();
        if (KeepsCharacters() && BattleManager::HasNpc(_index)) {
            _manager.CreateNpc(_index, battle().lstBattleMapInfo[_index].npcType);
        }
        if (battle().IsTutorial()) {
            PlaceTutorialMarkers();
        } else if (battle().IsSectionBattle()) {
            PlaceModeMarker();
        }

        List<Vec3> stands;
        for (const auto& stand : Placed<AssistantHeroBaseBehaviour>()) {
            stands.Add(stand->object().position());
        }
        return stands;
    }

private:
    Vec3 FromNearEdge(float z) const { return {0, 0, _map.nearEdge() + z}; }
    Vec3 OnLine(int line, float height = MARKER_HEIGHT) const {
        return {0, height, _map.CellCenter(0, line).z};
    }
    bool IsAhead() const { return _index > battle().currMapIndex; }

    Ref<SceneObject> Place(const std::string& path, Vec3 position, float yaw = 0) {
        const Ref<SceneObject> object = _manager.PlaceObstacle(path, position, yaw, _index);
        if (object) _placed.Add(object);
        return object;
    }

    template <class T>
    List<Ref<T>> Placed() const {
        List<Ref<T>> found;
        for (const auto& object : _placed) found.AddRange(object->FindAll<T>());
        return found;
    }

    // The characters up to where a section is resumed have had their turn, the current map's
    // included: a battle stopped before the hero reaches its wheel, angel or devil, or with its
    // window open, goes on without it, so that closing the game never draws an offer again.
    bool KeepsCharacters() const {
        return IsAhead() || !battle().IsSectionBattle() || !battle().enterNotCompleteBattle;
    }

    bool IsLeftOut(const SceneObject& prototype) const {
        if (prototype.tag == "Npc" && !KeepsCharacters()) return true;
        if (prototype.Find<AssistantHeroBaseBehaviour>()) {
            return !battle().IsSectionBattle() || !battle().sectionData().isMultipleHero;
        }
        const auto obstacle = prototype.Find<ObstacleBehaviour>();
        return battle().IsExpedition() && _index == 1 && prototype.tag == "Obstacle" && obstacle &&
               obstacle->obstacleType == ObstacleType::MAP_EDGE;
    }

    void PlaceFileObstacles() {
        for (const BattleMapObstacleData& entry : _map.data->lstObstacleData) {
            const std::string path = Format(OBSTACLE_PREFAB_PATH, entry.group, entry.name);
            const Template* prefab = Template::Load(path);
            if (prefab && IsLeftOut(prefab->prototype())) continue;
            Place(path, _map.CellCenter(entry.gridColumn, entry.gridLine), entry.angelY);
        }
    }

    void LinkPortals() const {
        const auto pads = Placed<MapTransferBehaviour>();
        // One from the pool may still name the partner of its last map.
        for (const auto& pad : pads) pad->anotherTransfer = nullptr;
        if (pads.Count() >= 2) {
            pads[0]->anotherTransfer = pads[1]->object();
            pads[1]->anotherTransfer = pads[0]->object();
        }

        const auto entries = Placed<Enemy20001CreateTransfer>();
        const auto exits = Placed<Enemy20001LeaveTransfer>();
        if (entries.empty() || exits.empty()) return;
        entries.back()->leaveTransferTransform = exits.back()->object();
    }

    void PlaceStartTrigger() {
        if (!IsAhead() || _index == battle().lstBattleMapData.Count() - 1) return;
        // Where enemies come from all sides, they wait until the hero is half way up: the trigger
        // fills the far half of the map, from its very middle on, and nothing else starts the map.
        // Until the hero touches it the map stays as it was left, with no enemies, its door shut
        // and the progress strip on the map before, however long the hero waits and whatever
        // windows came and went. A hero who stops short, even a step in front of stones that lie
        // across the middle line, sets nothing off; the maps fought this way leave a column open
        // straight up to that line.
        const SectionMode mode = battle().sectionMode;
        const bool farHalf = (mode == SectionMode::CHALLENGE && _brief.enemyWave > 1) ||
                             (mode == SectionMode::TIME_LIMIT_SURVIVE && _brief.enemyWave > 0);
        const float half = _map.size().length() / 2;
        const Vec3 position =
            farHalf ? Vec3(0, 0, _map.center.z + half / 2) : FromNearEdge(START_TRIGGER_Z);

        const auto trigger = Place(BATTLE_MAP_START_TRIGGER_PREFAB_PATH, position);
        if (!trigger) return;
        const bool holdsHero = battle().IsTutorial() && _index == SUPER_SKILL_LESSON_MAP;
        const float shortDepth = holdsHero ? HELD_HERO_START_TRIGGER_DEPTH : START_TRIGGER_DEPTH;
        const auto box = trigger->Get<BoxCollider>();
        box->SetSize({box->size().x, box->size().y, farHalf ? half : shortDepth});
    }

    void PlaceTutorialMarkers() {
        if (_index == 1) {
            Place(FLOOR_BATTLE_GUIDE_TEXT, OnLine(ATTACK_LESSON_LINE));
            Place(BATTLE_GUIDE_ARROW, OnLine(_map.size().lines - 5));
        } else if (_index == SUPER_SKILL_LESSON_MAP) {
            Place(FLOOR_BATTLE_GUIDE_TEXT, OnLine(SUPER_SKILL_LESSON_LINE));
            Place(BATTLE_GUIDE_POINT_A, OnLine(1));
            Place(BATTLE_GUIDE_TRANSFER, OnLine(15, 0));
            Place(BATTLE_GUIDE_ARROW, OnLine(10));
        }
    }

    // Leads a newcomer to these modes into the middle of their first arena.
    void PlaceModeMarker() {
        const auto isNew = [](SectionMode mode, std::string_view learntKey) {
            return battle().sectionMode == mode && Prefs::GetInt(learntKey) == 0;
        };
        if (_index != 1) return;
        if (isNew(SectionMode::CHALLENGE, PrefsKey::COMPLETE_CHALLENGE_MODE_MOVE_GUIDE) ||
            isNew(SectionMode::TIME_LIMIT_SURVIVE,
                  PrefsKey::COMPLETE_TIME_LIMIT_SURVIVE_MODE_MOVE_GUIDE)) {
            Place(CHALLENGE_MODE_GUIDE_ARROW, Math::WithY(_map.center, MARKER_HEIGHT));
        }
    }

    BattleManager& _manager;
    int _index;
    PlacedMap _map;
    const SectionMapBriefData& _brief;
    List<Ref<SceneObject>> _placed;
};

}  // namespace

void BattleManager::CreateMapsAroundCurrent() {
    for (int step = -MAPS_TO_EACH_SIDE; step <= MAPS_TO_EACH_SIDE; ++step) {
        CreateMapAndObstacles(battle().currMapIndex + step);
    }
}

void BattleManager::CreateMapAndObstacles(int mapIndex) {
    if (battle().IsBareTestMap()) return;
    RemoveMaps(*this, [&](int index) { return index >= 0 && index <= mapIndex - SCENE_MAP_COUNT; });

    const bool isFiller = !battle().lstBattleMapData.HasIndex(mapIndex);
    if (!isFiller) _dicAssistantHeroPos.Set(mapIndex, MapFurnisher(*this, mapIndex).Furnish());

    const BattleMapSectionData& look =
        GameManager::inst()->dicBattleMapSectionData.At(battle().battleMapDataSectionId);
    const int size =
        isFiller ? FILLER_SIZE_INDEX : battle().lstBattleMapData[mapIndex]->mapSizeIndex;
    const float posZ = isFiller ? FillerPosZ(mapIndex) : battle().lstMapPosZ[mapIndex];
    PlaceFloor(Format(BATTLE_MAP_PATH, look.battleMapTextureId, size), {0, 0, posZ}, mapIndex);
}

void BattleManager::RemoveAllMApsAndObstacles() {
    RemoveMaps(*this, [](int) { return true; });
}

bool BattleManager::HasNpc(int mapIndex) {
    const NpcType npc = battle().lstBattleMapInfo[mapIndex].npcType;
    // The first section begins with a skill pick, which is gift enough.
    const bool opensCampaign = GameManager::inst()->Section == 1 && mapIndex == 0;
    return npc != NpcType::NONE && !(npc == NpcType::CHIEF && opensCampaign);
}

void BattleManager::CreateNpc(int mapIndex, NpcType npcType) {
    const auto place = std::ranges::find(NPC_PLACES, npcType, &NpcPlace::type);
    if (place == std::end(NPC_PLACES)) {
        return Log::Error("未处理的Noc类型{0}", NameOf(npcType));
    }
    const float z = PlacedMap::OfStrip(mapIndex).farEdge() - place->fromFarEdge;
    PlaceObstacle(place->path, {0, 0, z}, FACING_HERO, mapIndex);
}

Ref<SceneObject> BattleManager::PlaceFloor(const std::string& path, Vec3 center, int mapIndex) {
    const Ref<SceneObject> floor = TakeFromPool(path, maps, center, 0);
    if (floor) floor->FindOrAdd<BattleMapBehaviour>()->Init(path, mapIndex);
    return floor;
}

Ref<SceneObject> BattleManager::PlaceObstacle(const std::string& path, Vec3 position, float yaw,
                                              int mapIndex, bool isSurpriseMap) {
    const Ref<SceneObject> object = TakeFromPool(path, obstacles, position, yaw);
    if (object) object->Get<ObstacleBehaviourBase>()->Init(path, isSurpriseMap, mapIndex);
    return object;
}

Ref<SceneObject> BattleManager::TakeFromPool(const std::string& path, Ref<SceneObject> container,
                                             Vec3 position, float yaw) {
    const Ref<SceneObject> object = BattleAssets::inst()->GetGameObjectFromPool(path);
    if (!object) return nullptr;
    object->SetParent(container);
    object->SetPosition(position);
    object->SetLocalEulerAngles({0, yaw, 0});
    return object;
}

}  // namespace tarnwick
