#pragma once

#include "game/core/ICommond.h"

namespace tarnwick {

struct SectionData;

// Pays a section's rewards without the battle, for its energy and one of the day's entries. The
// caller keeps to the day's limits; this only refuses when the energy is short.
class SweepSectionCommond : public ICommond {
public:
    explicit SweepSectionCommond(const SectionData& sectionData) : sectionData(sectionData) {}

    bool Excute() override;
    // Above 1 for the members who are paid more.
    static float GetSweepRewardRatio();

private:
    const SectionData& sectionData;
};

}  // namespace tarnwick
