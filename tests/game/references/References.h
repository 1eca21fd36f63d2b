#pragma once

#include <string>

#include "game/items/ItemData.h"
#include "support/game/ModelTest.h"

namespace tarnwick {

// Follows every reference of the shipped content: table to table, code to table, table to resource.
// Each feature adds its `TEST_F(References, ...)` in a file of its own, and names the row that it
// is at with SCOPED_TRACE.
class References : public ModelTest {
protected:
    static void ExpectItem(const std::string& itemId);
    static void ExpectItem(const std::string& itemId, ItemType type);
    static void ExpectCurrency(const std::string& itemId, CurrencyType currency);

    static void ExpectDrop(int dropId);
    // For columns in which 0 stands for none.
    static void ExpectDropOrNone(int dropId);
    // The drop can give nothing but items of this type.
    static void ExpectDropOf(int dropId, ItemType type);
    // Every roll gives the same, so that a preview rolled apart from the grant is true.
    static void ExpectFixedDrop(int dropId);

    // "ui://Package/Name"
    static void ExpectPicture(const std::string& url);
    static void ExpectTemplate(const std::string& path);

    // What the drop and its children can give to a player of any level; gifts stay closed.
    static List<const ItemData*> ItemsOf(int dropId);
    static List<const ItemData*> AllItems();
};

}  // namespace tarnwick
