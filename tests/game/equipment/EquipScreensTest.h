/*
 * Brings the game up on the equipment page and gives the tests two ways to act on it. Own and Wear
 * change the model directly, while Tap and PutOnByTouch go through the widgets as a player would.
 * The pieces they return are the model's own shared objects, so a test can compare them with what
 * the page shows.
 */
#pragma once

#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/screens/UIEquipFrame.h"
#include "game/items/ItemModel.h"
#include "game/ui/WindowManager.h"
#include "support/game/Drops.h"
#include "support/game/PlayTest.h"

namespace tarnwick {

// The main screen of a new player, turned to the equipment page.
class EquipScreensTest : public PlayTest {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        StartOnPage();
    }

    // Also brings the game back after driver.Stop(), with whatever the test has put in Prefs by
    // then.
    void StartOnPage() {
        driver.Start();
        WindowManager::CloseAllWindow();
        Tap("btnChar");
        driver.Wait(1);
    }

    // Leaves time for what the tap opens to come to rest.
    void Tap(const std::string& path) {
        driver.Tap(path);
        driver.Wait(0.45);
    }

    static EquipModel& model() { return *EquipModel::inst(); }
    static Shared<EquipInfo> worn(int slot) { return model().lstEquippedEquipInfo[slot]; }
    UIEquipFrame& page() { return driver.Find("frmEquip").Expect<UIEquipFrame>(); }

    static Shared<EquipInfo> Own(const std::string& id, int level = 1) {
        const Shared<EquipInfo> piece = EquipInfo::CreateDefaultEquipInfo(id, id);
        piece->equipLv = level;
        model().GetNewEquips({piece});
        return piece;
    }
    static Shared<EquipInfo> Wear(const std::string& id, int slot, int level = 1) {
        const Shared<EquipInfo> piece = Own(id, level);
        model().EquipPutOn(piece, slot);
        return piece;
    }
    // Takes the model's index as the list's cell number, so the piece must be in the bag.
    static std::string CellOf(const Shared<EquipInfo>& piece) {
        return Format("lstUnequippedEquip.{0}", model().lstUnequippedEquipInfo.IndexOf(piece));
    }
    void PutOnByTouch(const Shared<EquipInfo>& piece) {
        Tap(CellOf(piece));
        Tap("btnEquipPutOn");
    }
};

}  // namespace tarnwick
