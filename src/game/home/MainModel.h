#pragma once

#include <string>

#include "engine/core/Map.h"
#include "engine/core/Math.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

enum class OpenMainSource { APP_START, LEAVE_BATTLE, LEAVE_BAR };
enum class BottomBarBtn { SHOP, CHAR, HOME, TALENT, ACTIVITY, LOCK };

// What other screens need to know of the main screen. Nothing here is saved.
class MainModel : public ModelBase, public Global<MainModel> {
public:
    OpenMainSource openMainSource = OpenMainSource::APP_START;
    BottomBarBtn activeBtn = BottomBarBtn::HOME;

    // The centres, on the stage, of the home page's buttons: their windows close into them.
    Vec2 purchaseGoldPosition{0};
    Vec2 purchaseEquipPosition{0};
    Vec2 purchaseEquipMatPosition{0};
    Vec2 purchaseHeroUpMatPosition{0};
    Vec2 purchaseHeroAwakeMatPosition{0};
    Vec2 purchasePetUpMatPosition{0};
    // By hero, by pet and by goods.
    Map<std::string, Vec2> dicHeroGiftIconPosition;
    Map<int, Vec2> dicPetGiftIconPosition;
    Map<std::string, Vec2> dicEquipGiftIconPosition;
    Vec2 mainQuestPosition{0};

    // Where flying daily points end.
    Vec3 flyDailyQuestPointTargetPos{0};
};

}  // namespace tarnwick
