#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonCodec.h"
#include "playtest/Driver.h"

namespace tarnwick {

struct WalkResult {
    // The grid types stepped onto, in turn, and "floor" for each portal taken.
    List<std::string> visited;
    // The windows that came up on the way, battles' among them, each once, in order of first sight.
    List<std::string> windows;
    // Where the run stands at the end, counted from 0.
    int floor = 0;
    int line = 0;

    JSON_FIELDS(visited, windows, floor, line)
};

// Walks the expedition's floor map by touch, from the home page on: it chooses a team when there
// is none, takes on each line the way up the floor that passes the most kinds of grid it has not
// been on yet, answers the grid's windows, fights its battles through the bot, and takes the
// portal at a floor's top. It pays for nothing: the forge's new pick is paid with an ad.
class MapWalker {
public:
    explicit MapWalker(Driver& driver) : _driver(driver) {}

    WalkResult Walk(int steps);

    // In battles the team never stops to shoot: it runs in circles and answers what it is asked,
    // calling itself back with one horn, until the enemies have the better of it.
    bool holdFire = false;
    // Each window of a stop is answered by its last way out rather than its first: the angel's
    // second card, the devil refused; the forge's first pick forged anew for diamonds, the new
    // pick discarded as soon as it is taken, and the forge left as it is after that; the floor's
    // pass closed by a tap beside its button, the first time.
    bool otherWays = false;

private:
    void OpenMap();
    void ChooseTeam();
    // Every living hero of the roster that is open joins, and the roster is confirmed.
    void PickHeroes();
    void TakePortal();
    void TakeGrid();
    // The column of `line` that the best way on starts from.
    int ChooseColumn(int line) const;
    // How many kinds not yet taken a way from that grid to the floor's top can pass at most.
    int FreshKindsFrom(int line, int column, List<std::string>& onTheWay) const;
    void AnswerForge();
    void RunInCircles();
    void LetGoOfStick();
    void AnswerUntilMap();
    void WaitForMap();
    bool TryTap(const std::string& path);
    bool OnMap() const;

    Driver& _driver;
    WalkResult _result;
    // Every kind of grid taken by this walker, over all its walks.
    List<std::string> _taken;
    bool _stickHeld = false;
    float _heading = 0;
    bool _hornUsed = false;
    bool _forgePaid = false;
    bool _floorPassTappedAway = false;
};

}  // namespace tarnwick
