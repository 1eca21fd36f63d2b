/*
 * Holds every section to its rewards: the drop ids it names, the player head it may give and the
 * items it shows must each be found through the shared helpers.
 */
#include "References.h"
#include "game/battle/runtime/SectionData.h"

namespace tarnwick {
namespace {

TEST_F(References, SectionsNameRealRewards) {
    for (const auto& [id, section] : game().dicSectionData) {
        SCOPED_TRACE(Format("section {0}", id));
        for (int dropId : {section.dropId, section.showDropId, section.surpriseDropId,
                           section.enemy20001DropId, section.timeRewardDropId}) {
            ExpectDropOrNone(dropId);
        }
        // Zero stands for no head reward.
        if (section.passGetPlayerHeadDropId != 0) {
            ExpectDropOf(section.passGetPlayerHeadDropId, ItemType::PLAYER_HEAD);
        }
        for (const std::string& itemId : section.lstShowItemId) ExpectItem(itemId);
    }
}

}  // namespace
}  // namespace tarnwick
