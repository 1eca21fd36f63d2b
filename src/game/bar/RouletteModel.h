#pragma once

#include "engine/core/Map.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "game/core/ModelBase.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropInfo.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

enum class RouletteType { SUPER = 1 };
enum class RouletteEvent { TOTAL_ROULETTE_USE_COUNT_CHANGE };

// One slot of the wheel: what may fill it, and its weight in the draw by the quality that it holds.
struct RouletteData {
    int rollId = 0;
    RouletteType rollType{};
    int dropId = 0;
    // The fourth serves from purple up; nothing reads the last two.
    int dropWeight0 = 0, dropWeight1 = 0, dropWeight2 = 0, dropWeight3 = 0;
    int dropWeight4 = 0, dropWeight5 = 0;
    JSON_FIELDS(rollId, rollType, dropId, dropWeight0, dropWeight1, dropWeight2, dropWeight3,
                dropWeight4, dropWeight5)
};

// What a slot holds during one visit.
struct RouletteInfo {
    int dropId = 0;
    std::string itemId;
    int itemCnt = 0;
    int upgradeCnt = 0;
    // What each upgrade adds to the count.
    int baseCnt = 0;
};

// The super roulette: a wheel of 16 slots, filled anew for each visit, that get better as they pay.
class RouletteModel : public ModelBase, public Global<RouletteModel> {
public:
    void LoadRouletteData(std::string_view dataPath);
    void LoadRouletteInfo();

    static int GenerateRollId(RouletteType rollType, int slot);
    // Null, "" or 0 for a slot that is empty.
    const RouletteData* FindRouletteData(RouletteType rollType, int slot) const;
    const RouletteInfo* GetRouletteSlotInfo(RouletteType rollType, int slot) const;
    std::string GetRouletteSlotItemId(RouletteType rollType, int slot) const;
    int GetRouletteSlotItemCnt(RouletteType rollType, int slot) const;
    ItemQuality GetItemQualityByUpgradeCnt(RouletteType rollType, int slot) const;
    void InitSuperRouletteSlot(RouletteType rollType);
    void UpgradeNextRouletteReward(RouletteType rollType, int slot);

    // Counts one spin.
    void UpdateSuperRouletteUseInfo();
    int superTotalRouletteUseCnt() const { return _superTotalRouletteUseCnt; }
    void SetSuperTotalRouletteUseCnt(int count);
    int GetSuperFreeUseCnt() const;
    // The price of the next spin.
    int GetSuperRouletteUseDiamondCnt() const;
    int GetHeroRemainSpinCnt() const;

    void UpdateSuperLuckValue();
    void ResetSuperLuckValue() { superLuckValue = 0; }
    int GetSuperLuckValue() const { return superLuckValue; }
    void ResetSuperTempDropList() { lstTempDropInfo.clear(); }
    void ResetSupeTempRouletteUseCnt() { superTempRouletteUseCnt = 0; }

    bool hasCompleteSuperRouletteGuessGuide() const;
    void CompleteSuperRouletteGuessGuide();
    bool IsOpenSuperRoulette() const;
    int GetSuperRouletteRemainOpenCount() const;
    // Zeroes the day's three counters if the day has changed since the last call.
    void UpdateSuperRouletteOpenTime();

    Map<int, RouletteData> dicRouletteData;

    Saved<int> superRouletteDiamondUseCnt{PrefsKey::SUPER_ROULETTE_TODAY_DIAMOND_ROLL_COUNT};
    Saved<int> superRouletteAdUseCnt{PrefsKey::SUPER_ROULETTE_TODAY_AD_ROLL_COUNT};
    Saved<int> superRouletteTodayEnter{PrefsKey::SUPER_ROULETTE_TODAY_ENTER_COUNT};
    DateTime superRouletteLastOpenTime;

    // Of the present visit.
    Map<int, RouletteInfo> dicRouletteInfo;
    DropList lstTempDropInfo;
    int superTempRouletteUseCnt = 0;
    int superTempGuessCnt = 0;
    int superLuckValue = 0;

private:
    Saved<int> _superTotalRouletteUseCnt{PrefsKey::SUPER_ROULETTE_USE_INFO};
};

}  // namespace tarnwick
