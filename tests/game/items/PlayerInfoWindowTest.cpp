/*
 * Drives the player's profile window by taps and typed text, then checks both what the widgets
 * show and what the game state holds. Most tests start from the home screen with Open, and reach
 * the parts of the window through frame and heads, which look up the top window anew at each call.
 * The name tests go on to the rename window and read the tip that refuses the text. The last test
 * fills the same kind of frame from a ranking row instead of the player's own state.
 */
#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/PlayerInfoWindow.h"
#include "game/pets/PetModel.h"
#include "game/ui/WindowManager.h"
#include "support/game/Drops.h"
#include "support/game/HomeTest.h"
#include "support/game/Tips.h"
#include "widgets/TextInput.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr int FOX = 2001;
constexpr const char* WORN_HEAD = "10001";
constexpr const char* OTHER_HEAD = "10002";
constexpr const char* FRAME = "10201";

class PlayerInfoWindowTest : public HomeTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. A test that goes on
    // without the window then stops at its first call of frame, which throws.
    void Open() {
        driver.Tap("btnPlayerInfo");
        driver.Wait(0.5);
        ASSERT_EQ(TopWindow(), "PlayerInfoWindow");
    }
    // Throws because an ASSERT cannot stand in a function that returns a value. The reference
    // outlives the local Ref, so it is good only while the window stays open.
    static UIPlayerInfoFrame& frame() {
        const Ref<PlayerInfoWindow> window = UiRoot::inst()->GetTopWindow().As<PlayerInfoWindow>();
        if (!window) throw std::runtime_error("the profile is not on top");
        return *window->skin();
    }
    static UIPlayerHeadSelectFrame& heads() { return *frame().frmHeadSelect; }
    // The row of an item in a list of the head page.
    static std::string RowOf(const Ref<ListView>& list, const std::string& itemId) {
        // Rows are told apart by their icon, so if two items shared one, the first row would be
        // returned. The result, such as "lstPlayerHead.1", is a path that driver.Tap takes.
        for (int i = 0; i < list->itemCount(); ++i) {
            if (list->ItemAt<UIPlayerHeadItem>(i)->imgPlayerHead->icon() ==
                ItemModel::inst()->GetItemIcon(itemId)) {
                return Format("{0}.{1}", list->name, i);
            }
        }
        // No row shows the item; an empty path makes a comparison with the expected row fail and
        // print both.
        return "";
    }
};

TEST_F(PlayerInfoWindowTest, ShowsTheSelectedHeroWithItsPets) {
    PetModel::inst()->UnlockPet(FOX, false, true);
    // Slot 0 is the one that pet1Holder shows. Both calls come before Open, so that the window
    // finds the pet in place when it first fills itself.
    PetModel::inst()->SetPetGoToBattle(FOX, 0);
    Open();
    UIPlayerBasicInfoFrame& basic = *frame().frmBasicInfo;
    const HeroData& hero = *HeroModel::inst()->GetHeroData(HeroModel::inst()->selctedHeroId());
    EXPECT_EQ(basic.txtHeroName->text(), hero.heroName_t());
    EXPECT_TRUE(basic.heroHolder->object());
    EXPECT_TRUE(basic.pet1Holder->object());
    EXPECT_FALSE(basic.pet2Holder->object()) << "the second slot is empty";
    EXPECT_EQ(frame().ctrlIsSelf->selectedIndex(), 1);
}

TEST_F(PlayerInfoWindowTest, PicksOnlyWhatIsOwnedAndClearsItsMark) {
    game().SetPlayerHead(WORN_HEAD);
    // Gives "10002x1 10201x1": one each of the second head and the frame, written as item id, x
    // and count.
    Give(Format("{0}x1 {1}x1", OTHER_HEAD, FRAME));
    // Without the mark at the start, its absence after the tap would prove nothing.
    ASSERT_TRUE(ItemModel::inst()->ItemIsNew(FRAME));
    Open();
    EXPECT_TRUE(frame().imgNewPlayerHead->visible());
    driver.Tap("btnPageHeadSelect");
    driver.Wait(0.3);

    // Owned ones come first, each group by id.
    const Ref<ListView> list = heads().lstPlayerHead;
    EXPECT_EQ(RowOf(list, WORN_HEAD), "lstPlayerHead.0");
    EXPECT_EQ(RowOf(list, OTHER_HEAD), "lstPlayerHead.1");

    driver.Tap(RowOf(heads().lstPlayerHeadFrame, FRAME));
    EXPECT_EQ(game().GetPlayerHeadFrame(), FRAME);
    EXPECT_EQ(game().GetPlayerHead(), WORN_HEAD) << "a frame changes the frame only";
    EXPECT_FALSE(ItemModel::inst()->ItemIsNew(FRAME));

    driver.Tap(RowOf(list, OTHER_HEAD));
    EXPECT_EQ(game().GetPlayerHead(), OTHER_HEAD);
    // Both items given above have been tapped by now, so nothing new is left to keep the mark on
    // the window.
    EXPECT_FALSE(frame().imgNewPlayerHead->visible());

    driver.Tap("lstPlayerHead.5");  // not owned
    EXPECT_EQ(game().GetPlayerHead(), OTHER_HEAD);
    EXPECT_TRUE(heads().frmToolTip->visible());
}

// A new player taps an avatar not yet owned, the second of the first row: where to get it hangs
// above it, its arrow on it.
TEST_F(PlayerInfoWindowTest, WhereToGetAnAvatarHangsAboveIt) {
    Open();
    driver.Tap("btnPageHeadSelect");
    driver.Wait(0.3);
    // Nothing was given in this test, so row 1 is not owned here, unlike in the test above, where
    // the given head stood there.
    driver.Tap("lstPlayerHead.1");
    driver.Wait(0.5);
    ASSERT_TRUE(heads().frmToolTip->IsShownOnStage());
    EXPECT_EQ(heads().frmToolTip->txtTitle->text(), GameText::GET_WAY());
    // HangingFault describes what is wrong with the placing, so an empty text means that the tip
    // hangs as it should.
    EXPECT_EQ(
        HangingFault(*heads().frmToolTip, *heads().lstPlayerHead->ItemAt<UIPlayerHeadItem>(1)), "");
}

// The field takes any length, so that a long name is refused for its length, not its letters.
TEST_F(PlayerInfoWindowTest, ALongNameIsRefusedForItsLength) {
    Open();
    driver.Tap("btnChangeName");
    driver.Wait(0.5);
    driver.Tap("txtPlayerName");
    // 17 characters, one more than the limit of 16 in the tip. A field that cut its text at 16
    // would never bring up this refusal.
    driver.Type("Seventeen-letters");
    driver.Tap("btnChange");
    EXPECT_EQ(driver.Find("txtTip").text(), GameText::PLAYER_NAME_TOO_LONG(16));
}

// A name in another script is refused with a tip that names the letters allowed, and that stays
// long enough to be read: in the middle of the screen, over the name window, rising straight up
// as it fades.
TEST_F(PlayerInfoWindowTest, ANameInAnotherScriptIsRefusedWithATipThatStays) {
    Open();
    driver.Tap("btnChangeName");
    driver.Wait(0.5);
    driver.Tap("txtPlayerName");
    driver.Type("Вран");
    driver.Tap("btnChange");
    const Widget& tip = driver.Find("txtTip");
    EXPECT_EQ(tip.text(), GameText::PLAYER_NAME_EXIST_BAD_CHAR());
    EXPECT_THAT(tip.text(), testing::HasSubstr("Latin letters"));
    const Vec2 middle = UiRoot::inst()->RectOnStage().centre();
    // Measures the plate behind the words, which is the parent of the text, as it is drawn at the
    // moment of the call, so each call follows the movement.
    const auto plate = [&] {
        const Widget& plate = *tip.parent();
        return plate.LocalRectToDrawn({0, 0, plate.width(), plate.height()}).centre();
    };
    EXPECT_NEAR(plate().x, middle.x, 1);
    EXPECT_NEAR(plate().y, middle.y, 1);
    // Stage y grows downwards, so the highest place reached is the smallest y.
    float highest = plate().y;
    // Fourteen steps of 0.25 s, 3.5 s in all. The plate may drop by at most 1 below its highest
    // place so far, which leaves room for rounding but not for sinking.
    for (double shown = 0; shown < 3.5; shown += 0.25) {
        driver.Wait(0.25);
        EXPECT_NEAR(plate().x, middle.x, 1) << shown;
        EXPECT_LE(plate().y, highest + 1) << shown << " s in, it sinks";
        highest = std::min(highest, plate().y);
    }
    EXPECT_TRUE(GameTool::IsGameTipShowing());
    EXPECT_GT(middle.y - highest, 60) << "it rises as it fades";
    // The tip must still show at 3.5 s and be gone at 4.5 s. Only GameTool is asked now, since the
    // tip's widget need not exist any more.
    driver.Wait(1);
    EXPECT_FALSE(GameTool::IsGameTipShowing());
}

// Simplified Chinese refuses a name in the words that the code writes.
TEST_F(PlayerInfoWindowTest, SimplifiedChineseRefusesANameInTheCodesOwnWords) {
    Prefs::SetString(PrefsKey::LANGUE_CODE, "zh_CN");
    // The language is set before the restart, so that the game starts up in it.
    Restart();
    Open();
    driver.Tap("btnChangeName");
    driver.Wait(0.5);
    const std::string name = game().GetPlayerName();
    // In turn: the player's own name, refused as a duplicate; letters outside a-z, A-Z and 0-9;
    // and a name refused as invalid in spite of its mixed case.
    const std::pair<std::string, const char*> REFUSALS[] = {
        {name, "昵称重复"}, {"Вран", "昵称只允许字符 a-z A-Z 0-9"}, {"STUpid", "无效的昵称"}};
    for (const auto& [typed, refusal] : REFUSALS) {
        // Replaces the whole text, so nothing of the case before stays in the field.
        static_cast<TextInput&>(driver.Find("txtPlayerName")).SetText(typed);
        driver.Tap("btnChange");
        EXPECT_EQ(driver.Find("txtTip").text(), refusal) << typed;
        // Outlasts the tip, which the test above finds gone after 4.5 s, so that the next Find
        // reads the new refusal and not the old one.
        driver.Wait(5);
    }
    EXPECT_EQ(game().GetPlayerName(), name);
}

TEST_F(PlayerInfoWindowTest, AnotherPlayerShowsTheRankingRow) {
    // Members that are not named keep their defaults. The hero is given by the number 1002, while
    // the check below asks HeroModel for the text "1002".
    ExpeditionRankPlayerInfo row{.playerName = "Bramble",
                                 .headId = OTHER_HEAD,
                                 .headFrameId = "0",
                                 .charLevel = 30,
                                 .heroId = 1002,
                                 .heroLv = 20,
                                 .weaponId = 1001,
                                 .attack = 900,
                                 .pet1 = FOX};
    WindowManager::Open<OtherPlayerInfoWindow>(row);
    driver.Wait(0.5);
    const Ref<OtherPlayerInfoWindow> window =
        UiRoot::inst()->GetTopWindow().As<OtherPlayerInfoWindow>();
    ASSERT_TRUE(window);
    UIPlayerInfoFrame& other = *window->skin();
    EXPECT_EQ(other.txtPlayerName->text(), "Bramble");
    // The id, the mark for new items and the rename button belong to the player's own profile and
    // must stay hidden on another's.
    EXPECT_FALSE(other.txtUUID->shown());
    EXPECT_FALSE(other.imgNewPlayerHead->shown());
    EXPECT_FALSE(other.btnChangeName->shown());
    EXPECT_EQ(other.frmBasicInfo->txtHeroName->text(),
              HeroModel::inst()->GetHeroData("1002")->heroName_t());
    EXPECT_TRUE(other.frmBasicInfo->pet1Holder->object());
}

}  // namespace
}  // namespace tarnwick
