#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonCodec.h"
#include "playtest/Driver.h"

namespace tarnwick {

struct WalkResult {
    // The grid types stepped onto, in turn, and "floor" for each portal taken.
    List<std::string> visited;
    // Where the run stands at the end, counted from 0.
    int floor = 0;
    int line = 0;

    JSON_FIELDS(visited, floor, line)
};

// Walks the expedition's floor map by touch, from the home page on: it chooses a team when there
// is none, takes on each line a grid of a kind it has not been on yet where it can, answers the
// grid's windows, fights its battles through the bot, and takes the portal at a floor's top. It
// pays for nothing.
class MapWalker {
public:
    explicit MapWalker(Driver& driver) : _driver(driver) {}

    WalkResult Walk(int steps);

private:
    void OpenMap();
    void ChooseTeam();
    // Every living hero of the roster that is open joins, and the roster is confirmed.
    void PickHeroes();
    void TakePortal();
    void TakeGrid();
    void AnswerUntilMap();
    void WaitForMap();
    bool TryTap(const std::string& path);
    bool OnMap() const;

    Driver& _driver;
    WalkResult _result;
};

}  // namespace tarnwick
