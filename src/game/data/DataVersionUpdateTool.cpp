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

}  // namespace

void DataVersionUpdateTool::OnFirstLogin() {
    Prefs::SetInt(PrefsKey::DATA_UPDATE_VERSION, std::rbegin(UPDATE_STRUCTS)->number);
}

void DataVersionUpdateTool::DoDataUpdate() {
    const int version = Prefs::GetInt(PrefsKey::DATA_UPDATE_VERSION, DefaultNumber);
    Prefs::SetInt(PrefsKey::DATA_UPDATE_VERSION, version);
    for (const UpdateStruct& step : UPDATE_STRUCTS) {
        if (step.number <= version) continue;
        step.func();
        Prefs::SetInt(PrefsKey::DATA_UPDATE_VERSION, step.number);
    }
}

}  // namespace tarnwick
