#pragma once

#include "engine/core/Map.h"
#include "engine/core/Math.h"
#include "game/bar/BarData.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

enum class BarGuideStep { NONE, MOVE, CLICK_NPC_DIALOG_BUBBLE };
enum class BarEvent { UNLOCK_BAR, BAR_ENTER_COUNT_TODAY_CHANGE, BAR_GUIDE_STEP_CHANGE };

namespace BarDefine {

inline constexpr int RANDOM_NPC_GROUP_COUNT = 2;
inline constexpr const char* HERO_OBJECT_PATH = "Perfabs/Player/{0}_Bar";
inline constexpr const char* BAR_GUIDE_ARROW_OBJECT_PATH = "Perfabs/Bar/BarGuideArrow";
// A character's figure alone, by its type's number, for the portrait of its dialog.
inline constexpr const char* NPC_PORTRAIT_PATH = "Perfabs/Bar/BarNpc{0}";

}  // namespace BarDefine

// All of the bar that outlives one window: its tables, what has been said, and the present visit.
class BarModel : public ModelBase, public Global<BarModel> {
public:
    void LoadBarNpcDialogData(std::string_view dataPath);
    void LoadBarMysteryShopData(std::string_view dataPath);
    void LoadBarInfo();

    bool barUnlocked() const;
    void UnlockBar();
    void EnterBar();
    int barEnterCountToday() const;
    void SetBarEnterCountToday(int count);
    BarGuideStep barGuideStep() const { return _barGuideStep; }
    void SetBarGuideStep(BarGuideStep step);

    // The others talk once a visit.
    static bool IsUnlimitedTaklTimeNpc(BarNpcType npcType);
    // The character's next opening line; null once all have been shown.
    const BarNpcDialogData* GetFirstDialogData(BarNpcType npcType) const;
    void ShowDialog(const std::string& dialogId);

    Map<std::string, BarNpcDialogData> dicNpcDialogData;
    Map<BarNpcType, List<const BarNpcDialogData*>> dicNpcFirstDialogData;
    Map<int, BarMysteryShopData> dicMysteryShopData;
    Map<std::string, int> dicShowedDialogId;

    // Of the present visit.
    Map<BarNpcType, bool> dicNpcTalked;
    bool isHeroMoving = false;
    Vec3 heroMoveDirection;

private:
    BarGuideStep _barGuideStep = BarGuideStep::NONE;
};

}  // namespace tarnwick
