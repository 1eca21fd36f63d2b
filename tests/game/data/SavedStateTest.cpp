#include "engine/data/Prefs.h"
#include "game/bar/BarModel.h"
#include "game/core/Message.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/SignInModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using Values = std::map<std::string, Prefs::Value>;

Values AllValues() {
    Values all;
    for (const std::string& key : Prefs::Keys()) all.emplace(key, *Prefs::Get(key));
    return all;
}

// What each model writes by itself when asked; the others save only as they change.
void SaveEveryModel() {
    HeroModel::inst()->SaveHeroInfos();
    EquipModel::inst()->SaveEquippedEquipInfos();
    EquipModel::inst()->SaveUnequippedEquipInfos();
    TalentModel::inst()->SaveTalentInfo();
    StoreModel::inst()->SaveThemeGiftInfo();
    MatchTokenModel::inst()->SaveMatchTokenInfo();
    PurchaseWindowModel::inst()->SavePurchaseWindowInfo();
    DiamondMemberModel::inst()->SaveDiamondMemberInfo();
    PetModel::inst()->SavePetInfos();
    PetModel::inst()->SaveBattlePets();
    Expedition2Model::inst()->SaveSeasonInfo();
}

using FullSave = ModelTest;

// A save in which every model has something to keep: loading it and writing it again changes
// nothing.
TEST_F(FullSave, ReadsBackAsItWasWritten) {
    // A start makes up the heads of the sections passed, opens the second pet slot and completes
    // the tutorial's steps that were taken already.
    ReachSection(6);
    TalentModel::inst()->UpgradeTalent(TalentModel::inst()->RandomCanUpgradeTalent());
    Restart();
    Give("200x90000 201x900 110x300 111x80 113x40 114x40 202x3 203x2 1002x1 1024x1 1013x1");
    HeroModel::inst()->UnlockNewHero("1001");
    HeroModel::inst()->UpdateHeroLevel("1001", 7);
    HeroModel::inst()->SetSelctedHeroId("1001");
    const EquipList bag = EquipModel::inst()->lstUnequippedEquipInfo;
    ASSERT_FALSE(bag.empty());
    EquipModel::inst()->EquipPutOn(bag.front(), 3);
    PetModel::inst()->UnlockPetFunction();
    PetModel::inst()->UnlockPet(2001, true, false);
    PetModel::inst()->SetPetGoToBattle(2001, 1);
    SignInModel::inst()->UnlockSignIn();
    SignInModel::inst()->DrawCurRewardComplete();
    DiamondMemberModel::inst()->BuyDiamondMemberSuccess();
    MatchTokenModel::inst()->UnlockMatchToken();
    MatchTokenModel::inst()->AddMatchTokenExperience(120);
    MatchTokenModel::inst()->DrawMatchTokenReward(1, false);
    StoreModel::inst()->UnlockMainShop();
    BarModel::inst()->UnlockBar();
    BarModel::inst()->EnterBar();
    ExpeditionModel::inst()->UpdateExpeditionRecord(6, 10, 0);
    ASSERT_TRUE(StoreTool::TryOpenEquipChestBlue(false, true));
    game().Section = 1;
    Message::Send(MsgType::ENTER_BATTLE);
    ReceiveQuestRewardCommond(QuestModel::inst()->GetQuestData(1001001)).Excute();

    // A start clears the marks of new pieces.
    EquipModel::inst()->ClearAllNewTag();
    EquipModel::inst()->SetAllEquipViewed();
    SaveEveryModel();
    RunFrames();
    const Values written = AllValues();

    Restart();
    SaveEveryModel();
    RunFrames();
    EXPECT_EQ(AllValues(), written);
}

}  // namespace
}  // namespace tarnwick
