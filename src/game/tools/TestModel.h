#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

// How strong a typical player of one level is.
struct TestCharLevelAttribute {
    int charLevel = 0;
    int equipQuality = 0;
    int equipLevel = 0;
    // Slots filled.
    int equipNeedCount = 0;
    // Of all talents together.
    int talentLevel = 0;
    int heroLevel = 0;
    int heroStarLevel = 0;
    int heroStarRank = 0;
    int petLevel = 0;
    int petStar = 0;
    int sectionId = 0;

    JSON_FIELDS(charLevel, equipQuality, equipLevel, equipNeedCount, talentLevel, heroLevel,
                heroStarLevel, heroStarRank, petLevel, petStar, sectionId)
};

// The profiles with which a developer tries a section as a realistic player.
class TestModel : public ModelBase, public Global<TestModel> {
public:
    // The game does without this table: if it cannot be read, there are no profiles.
    void LoadTestData(std::string_view dataPath);

    // Null for a level without a row.
    const TestCharLevelAttribute* GetTestCharLevelAttr(int charLevel) const;
    // From the section's first row to its last, with whatever stands between them.
    List<const TestCharLevelAttribute*> GetestCharLevelAttrsBySection(int sectionId) const;

private:
    List<TestCharLevelAttribute> _lstCharLevelAttrs;
};

}  // namespace tarnwick
