/*
 * Keeps the player profiles of one table in a list; lookups return pointers into it, so a later
 * load leaves earlier pointers dangling.
 */
#include "game/tools/TestModel.h"

#include "engine/core/Log.h"
#include "game/data/JsonTool.h"

namespace tarnwick {

void TestModel::LoadTestData(std::string_view dataPath) {
    try {
        _lstCharLevelAttrs = LoadTable<List<TestCharLevelAttribute>>(dataPath);
    } catch (const std::exception& fault) {
        Log::Warning("no test profiles: {0}", fault.what());
        _lstCharLevelAttrs.clear();
    }
}

const TestCharLevelAttribute* TestModel::GetTestCharLevelAttr(int charLevel) const {
    return _lstCharLevelAttrs.Find([&](const auto& row) { return row.charLevel == charLevel; });
}

List<const TestCharLevelAttribute*> TestModel::GetestCharLevelAttrsBySection(int sectionId) const {
    List<const TestCharLevelAttribute*> rows;
    for (const TestCharLevelAttribute& row : _lstCharLevelAttrs) {
        // Rows in sections 1, 2, 1, 3 asked for 1 first give all four; the loop below then drops
        // the last.
        if (!rows.empty() || row.sectionId == sectionId) rows.Add(&row);
    }
    while (!rows.empty() && rows.back()->sectionId != sectionId) rows.pop_back();
    return rows;
}

}  // namespace tarnwick
