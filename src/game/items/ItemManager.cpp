/*
 * Keeps the bag in step with progress and time. On construction it grants the heads owed for
 * heroes and passed sections, removes what has expired, and then subscribes to hero unlocks and a
 * timer that repeats the expiry check. Grants go through ItemTool and removals through ItemModel,
 * while GameManager holds the head and frame being worn.
 */
#include "game/items/ItemManager.h"

#include <algorithm>

#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"

namespace tarnwick {

namespace {

constexpr float EXPIRY_CHECK_INTERVAL = 1;

// False if the bag holds the item already.
bool GiveUnlessHeld(const Shared<DropInfo>& drop) {
    // This makes the handout repeatable: running it at every start adds no second copy.
    if (ItemModel::inst()->GetItemCount(drop->dropItemId) > 0) return false;
    ItemTool::GiveItem(drop);
    return true;
}

Shared<DropInfo> HeadOfHero(const std::string& heroId) {
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(heroId));
    return DropInfo::Create(hero.unlockHeroGetPlayerHeadId, 1);
}

void GiveHeadsOfHeroes() {
    for (const auto& hero : HeroModel::inst()->GetHeroInfoList(true)) {
        const auto head = HeadOfHero(hero->heroId);
        // The head that everyone starts with is no news.
        if (GiveUnlessHeld(head) && head->dropItemId == ItemDefine::DEFAULT_PLAYER_HEAD_ID) {
            // A fresh stack is tagged as new, so the tag can be cleared only after the grant has
            // made the stack.
            ItemModel::inst()->ClearItemNewTag(head->dropItemId);
        }
    }
}

void GiveHeadsOfPassedSections(SectionGroup group) {
    const auto* sections = GameManager::inst()->GetSectionDatasByGroup(group);
    if (!sections) return;
    const int passed = GameManager::inst()->GetSectionPassInfo(group).currSectionIndex;
    // The index doubles as the number of passed sections: at 3, sections 0, 1 and 2 give their
    // heads. The cap keeps a saved index larger than the table from reading past its end.
    for (int index = 0; index < std::min(passed, sections->Count()); ++index) {
        const int dropId = (*sections)[index]->passGetPlayerHeadDropId;
        for (const auto& drop : DropTool::RollDropInfos(dropId)) GiveUnlessHeld(drop);
    }
}

// Falls back to the default head or frame if the item is the one in use; otherwise nothing
// changes.
void StopWearing(const std::string& itemId) {
    GameManager& game = *GameManager::inst();
    if (game.GetPlayerHead() == itemId) {
        game.SetPlayerHead(ItemDefine::DEFAULT_PLAYER_HEAD_ID);
    } else if (game.GetPlayerHeadFrame() == itemId) {
        game.SetPlayerHeadFrame(ItemDefine::DEFAULT_PLAYER_HEAD_FRAME_ID);
    }
}

}  // namespace

ItemManager::ItemManager() {
    GivePlayerHeadAndHeadFrame();
    CheckExpirationItems();
    HeroModel::inst()->AddListener(HeroEvent::HERO_UNLOCK, this, &ItemManager::OnHeroUnlock);
    TimeManager::Add(EXPIRY_CHECK_INTERVAL, {this, &ItemManager::OnSecondUpdate}, true);
}

void ItemManager::GivePlayerHeadAndHeadFrame() {
    GiveHeadsOfHeroes();
    GiveHeadsOfPassedSections(SectionGroup::NORMAL_MODE);
    GiveHeadsOfPassedSections(SectionGroup::HERO_MODE);
}

void ItemManager::CheckExpirationItems() {
    const DateTime now = Clock::Now();
    // The loop runs over a list of its own, so UseItem can take stacks out of the bag meanwhile.
    // The list's handles also keep each stack readable after its removal.
    for (const auto& stack : ItemModel::inst()->GetAllItemInfo()) {
        // A stack still counts as valid at the exact moment of its expiry.
        if (!stack->limitTime || now <= stack->expirationTime) continue;
        // Spending the whole count brings the stack to 0, which removes it.
        ItemModel::inst()->UseItem(stack->itemId, stack->itemCount);
        StopWearing(stack->itemId);
    }
}

void ItemManager::OnHeroUnlock(const std::string& heroId) { GiveUnlessHeld(HeadOfHero(heroId)); }

}  // namespace tarnwick
