#pragma once

#include <string>

#include "widgets/Loader.h"
#include "widgets/Transition.h"

namespace tarnwick {

class Graph;
class SceneObject;

// What the main screens leave free at the top, where the screen has a notch.
inline constexpr float NOTCH_ROOM = 90;

// Puts a template into a graph at the scale of the main screen's islands and sky.
Ref<SceneObject> ShowScenery(const Ref<Graph>& holder, const std::string& templatePath);

// Loads an island's component, whose address has {0} for its number, and floats the island's model
// in it, with the chosen hero and the team's first pet on it. Does nothing if the loader shows this
// island already.
void ShowIsland(Loader& loader, const char* urlPattern, int sectionIndex);
// Stands the chosen hero and the team's first pet on the island again, or no pet when the team has
// none: the island shows no figure that the player's own choice contradicts.
void DressIsland(Loader& loader);
void DressIsland(const Ref<SceneObject>& island);

// Reads the models of every section's island, which the section list shows all at once.
void LoadIslands();

// A frame that bobs whatever island it is given.
class UIIslandHolder : public Container {
public:
    UI_COMPONENT(UIIslandHolder, "Main/IslandHolder");

    Child<Loader> imgIsland{this, "imgIsland"};
    Child<Transition> tIsland{this, "tIsland"};
};

}  // namespace tarnwick
