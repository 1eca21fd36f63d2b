/*
 * Brings a save up to the current layout by running, in order, the numbered steps that it has not
 * had yet. DoDataUpdate reads the stored number, then runs and records each higher step;
 * OnFirstLogin stores the newest number, so that a later DoDataUpdate has nothing to run.
 */
#include "game/data/DataVersionUpdateTool.h"

#include <iterator>

#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "game/data/migration/DataVersionUpdates.h"

namespace tarnwick {
namespace {

struct UpdateStruct {
    int number;
    void (*func)();
};

// Must stay in ascending order with new steps at the end: the steps run in this order, and
// CURRENT_NUMBER is taken from the last entry.
constexpr UpdateStruct UPDATE_STRUCTS[] = {
    {1, DataVersionUpdate1::Update},   {2, DataVersionUpdate2::Update},
    {3, DataVersionUpdate3::Update},   {4, DataVersionUpdate4::Update},
    {5, DataVersionUpdate5::Update},   {6, DataVersionUpdate6::Update},
    {7, DataVersionUpdate7::Update},   {8, DataVersionUpdate8::Update},
    {9, DataVersionUpdate9::Update},   {10, DataVersionUpdate10::Update},
    {11, DataVersionUpdate11::Update}, {12, DataVersionUpdate12::Update},
    {13, DataVersionUpdate13::Update}, {14, DataVersionUpdate14::Update},
    {15, DataVersionUpdate15::Update}, {16, DataVersionUpdate16::Update},
    {17, DataVersionUpdate17::Update}, {18, DataVersionUpdate18::Update},
    {19, DataVersionUpdate19::Update}, {20, DataVersionUpdate20::Update},
    {21, DataVersionUpdate21::Update}, {22, DataVersionUpdate22::Update},
    {23, DataVersionUpdate23::Update}, {24, DataVersionUpdate24::Update},
    {25, DataVersionUpdate25::Update}, {26, DataVersionUpdate26::Update},
    {27, DataVersionUpdate27::Update}, {28, DataVersionUpdate28::Update},
    {29, DataVersionUpdate29::Update},
};

constexpr int CURRENT_NUMBER = std::rbegin(UPDATE_STRUCTS)->number;

// Only an absent number means a save from before numbers were kept. One that makes no sense says
// nothing of the layout, and running every step over a current save would rewrite its progress.
int StoredNumber() {
    const std::optional<Prefs::Value> stored = Prefs::Get(PrefsKey::DATA_UPDATE_VERSION);
    if (!stored) return DataVersionUpdateTool::DefaultNumber;
    // get_if gives null for a value that is not an int; that and a negative number both count as
    // unreadable.
    const int* number = std::get_if<int>(&*stored);
    if (number && *number >= 0) return *number;
    Prefs::SetAsideUnreadable(PrefsKey::DATA_UPDATE_VERSION,
                              "no version number; the save is taken for a current one");
    return CURRENT_NUMBER;
}

}  // namespace

void DataVersionUpdateTool::OnFirstLogin() {
    Prefs::SetInt(PrefsKey::DATA_UPDATE_VERSION, CURRENT_NUMBER);
}

void DataVersionUpdateTool::DoDataUpdate() {
    const int version = StoredNumber();
    Prefs::SetInt(PrefsKey::DATA_UPDATE_VERSION, version);
    for (const UpdateStruct& step : UPDATE_STRUCTS) {
        // With 27 stored, only steps 28 and 29 run.
        if (step.number <= version) continue;
        step.func();
        // Recorded step by step: if step 12 does not finish, 11 stays stored and the next run
        // begins with 12 again.
        Prefs::SetInt(PrefsKey::DATA_UPDATE_VERSION, step.number);
    }
}

}  // namespace tarnwick
