/*
 * Fills one profile skin from two sources and runs the rename dialog. PlayerInfoWindow gathers the
 * player's data from the models and listens for changes, while OtherPlayerInfoWindow copies a
 * ranking row and registers no listeners. Both hand a PlayerBasicInfo to the shared basic page and
 * set name, head and frame themselves. PlayerNameChangeWindow passes the typed text to
 * PlayerInfoTool, and an open profile takes up a new name through the change message.
 */
#include "game/items/screens/PlayerInfoWindow.h"

#include "game/battle/hero/AttributeTool.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GlobalDef.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/items/PlayerInfoTool.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/pets/PetModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

PlayerBasicInfo PlayerInfoWindow::OwnBasicInfo() {
    const HeroModel& heroes = *HeroModel::inst();
    const Shared<HeroInfo> selected = heroes.GetHeroInfo(heroes.selctedHeroId());
    // The level and the stats below are read from this record, so there is nothing to show without
    // it.
    if (!selected) Fail("The selected hero {0} has no record", heroes.selctedHeroId());
    const HeroInfo& hero = *selected;
    const Shared<EquipInfo> weapon = EquipModel::inst()->GetEquipedEquipInfo(EquipPart::WEAPON);
    const List<int>& pets = PetModel::inst()->lstBattlePet;
    // Gaps get plain defaults: no weapon gives an empty id, and a single battle pet fills pet1 and
    // leaves pet2 at 0. The casts to int drop any fraction, 153.9 becoming 153.
    return {.charLevel = GameManager::inst()->GetPlayerLv(),
            .heroId = heroes.selctedHeroId(),
            .heroLv = hero.heroLv,
            .weaponId = weapon ? weapon->equipId : "",
            .attack = static_cast<int>(AttributeTool::GetBaseAtk(hero, false)),
            .superSkill = static_cast<int>(AttributeTool::GetBaseSuperSkill(hero, false)),
            .hp = static_cast<int>(AttributeTool::GetBaseHp(hero, false)),
            .pet1 = pets.Count() > 0 ? pets[0] : 0,
            .pet2 = pets.Count() > 1 ? pets[1] : 0};
}

void PlayerInfoWindow::InitModel() {
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   &PlayerInfoWindow::RefreshNewMark);
    // One handler serves the three messages, as RefreshProfile sets name, head and frame together.
    for (const MsgType type : {MsgType::PLAYER_NAME_CHANGE, MsgType::PLAYER_HEAD_CHANGE,
                               MsgType::PLAYER_HEAD_FRAME_CHANGE}) {
        Message::AddListener(type, this, &PlayerInfoWindow::RefreshProfile);
    }
}

void PlayerInfoWindow::InitView() {
    skin()->ctrlPage->SetSelectedIndex(0);
    skin()->ctrlIsSelf->SetSelectedIndex(1);
    skin()->txtUUID->SetText(Format("UUID:{0}", PlayerInfoTool::GetPlayerUUID()));
    RefreshProfile();
    RefreshNewMark();
    // Taken once, on opening. The listeners from InitModel renew the name, head, frame and new
    // mark, but not this page.
    skin()->frmBasicInfo->InitBasicInfo(OwnBasicInfo());
}

void PlayerInfoWindow::InitControl() {
    skin()->btnChangeName->onClick.Add(this, [] { WindowManager::Open<PlayerNameChangeWindow>(); });
}

void PlayerInfoWindow::RefreshNewMark() {
    const ItemModel& items = *ItemModel::inst();
    // One mark stands for both lists, so it goes out only when neither has a new item.
    skin()->imgNewPlayerHead->SetVisible(items.HasNewItem(ItemType::PLAYER_HEAD) ||
                                         items.HasNewItem(ItemType::PLAYER_HEAD_FRAME));
}

void PlayerInfoWindow::RefreshProfile() {
    const GameManager& game = *GameManager::inst();
    skin()->txtPlayerName->SetPlainText(game.GetPlayerName());
    skin()->frmHead->SetHead(game.GetPlayerHead());
    skin()->frmHead->SetHeadFrame(game.GetPlayerHeadFrame());
}

OtherPlayerInfoWindow::OtherPlayerInfoWindow(std::optional<ExpeditionRankPlayerInfo> info)
    : WindowOf(DIALOG), _info(std::move(info)) {}

// The skin is shared with the player's own profile, so the account code and the new mark, which
// concern only the owner, are hidden here.
void OtherPlayerInfoWindow::InitView() {
    skin()->ctrlPage->SetSelectedIndex(0);
    skin()->ctrlIsSelf->SetSelectedIndex(0);
    skin()->imgNewPlayerHead->SetVisible(false);
    skin()->txtUUID->SetVisible(false);
    if (_info) SetExpeditionRankPlayerInfo(*_info);
}

// Writes straight into the skin, so the skin must exist by then. Ranking rows carry numeric hero
// and weapon ids while the basic page looks them up as text, so 12 becomes "12".
void OtherPlayerInfoWindow::SetExpeditionRankPlayerInfo(const ExpeditionRankPlayerInfo& info) {
    skin()->frmBasicInfo->InitBasicInfo({.playerName = info.playerName,
                                         .charLevel = info.charLevel,
                                         .heroId = std::to_string(info.heroId),
                                         .heroLv = info.heroLv,
                                         .weaponId = std::to_string(info.weaponId),
                                         .attack = info.attack,
                                         .superSkill = info.superSkill,
                                         .hp = info.hp,
                                         .pet1 = info.pet1,
                                         .pet2 = info.pet2});
    // InitBasicInfo does not show the name, though it is passed along, so it is set here with the
    // head and frame.
    skin()->txtPlayerName->SetPlainText(info.playerName);
    skin()->frmHead->SetHead(info.headId);
    skin()->frmHead->SetHeadFrame(info.headFrameId);
}

void PlayerNameChangeWindow::InitView() {
    // Free while the change count is 0. Here the flag only picks the page; it is not passed on to
    // ChangeName.
    freeChange = GameManager::inst()->GetPlayerNameChangeCount() == 0;
    skin()->txtPlayerName->SetText(GameManager::inst()->GetPlayerName());
    skin()->ctrlFree->SetSelectedIndex(freeChange ? 1 : 0);
    skin()->btnChange->txtCost->SetText(std::to_string(GlobalDef::PLAYER_NAME_CHANGE_COST_DIAMOND));
}

void PlayerNameChangeWindow::InitControl() {
    skin()->btnChange->onClick.Add(this, &PlayerNameChangeWindow::OnChangeBtnClick);
}

void PlayerNameChangeWindow::OnChangeBtnClick() {
    // Close is handed over as a callback, so a press does not itself shut the dialog; it stays
    // open until the callback runs.
    PlayerInfoTool::ChangeName(skin()->txtPlayerName->text(),
                               {this, &PlayerNameChangeWindow::Close});
}

}  // namespace tarnwick
