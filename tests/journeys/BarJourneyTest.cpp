#include <unistd.h>

#include <filesystem>

#include "engine/data/Prefs.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarNpcBehaviour.h"
#include "game/bar/BarScene.h"
#include "game/bar/RouletteDefine.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/TexasHoldemPokerDefine.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/bar/poker/TexasHoldemPokerWindow.h"
#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/battle/hero/HeroWeaponHolder.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "support/Rects.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

// A player past the third section, with the bar open, at the home page.
class BarJourneyTest : public PlayTest {
protected:
    void SetUp() override {
        FaultPlay::Fill(FaultPlay::SaveKind::MIDDLING);
        Json passed = Json::Parse(Prefs::GetString(PrefsKey::SECTION_PASS_INFO));
        Json normal = passed.At("NORMAL_MODE");
        normal.Set("currSectionIndex", 3);
        passed.Set("NORMAL_MODE", normal);
        Prefs::SetString(PrefsKey::SECTION_PASS_INFO, passed.Dump());
        Prefs::SetInt(PrefsKey::BAR_UNLOCKED, 1);
        Prefs::SetInt(PrefsKey::BAR_GUIDE_COMPLETE, 1);
        driver.Start();
        EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    }

    void EnterBar() {
        driver.Tap("btnBar");
        driver.WaitUntil([&] { return BarManager::inst() && BarManager::inst()->hero; }, 10,
                         "the bar");
        driver.Wait(1);
    }

    static Vec3 Hero() { return BarManager::inst()->hero->position(); }

    static Vec2 ScreenPoint(const BarNpcBehaviour& npc) {
        const Vec3 seen = Camera::main()->WorldToScreenPoint(npc.dialogBubble->position());
        return {seen.x, Screen::HEIGHT - seen.y};
    }

    // A bubble that is not shown, where nothing of the bar screen lies over it.
    static Vec2 HiddenBubblePoint() {
        for (const auto& npc : World::inst()->FindAll<BarNpcBehaviour>()) {
            const Vec2 point = ScreenPoint(*npc);
            if (!npc->dialogBubbleShow() && point.x > 40 && point.x < 680 && point.y > 300 &&
                point.y < 1100) {
                return point;
            }
        }
        ADD_FAILURE() << "every bubble is shown or out of sight";
        return {360, 640};
    }

    // Where a character's bubble is seen, in the screen's pixels, y down.
    static Vec2 BubblePoint(BarNpcType type) {
        for (const auto& npc : World::inst()->FindAll<BarNpcBehaviour>()) {
            if (npc->barNpcType == type) return ScreenPoint(*npc);
        }
        return {-1, -1};
    }

    // What the journey has done so far.
    struct Played {
        bool doubled = false, bought = false, spun2x = false, spun4x = false, guessed = false;
        bool won = false, lost = false, folded = false, spunFree = false, spunByVideo = false;
    };

    // What a restart must keep.
    struct Balances {
        int diamonds, coins, chips, spins, adSpins;
        bool rouletteHero;
        static Balances Now() {
            return {GameManager::inst()->GetDiamond(),
                    GameManager::inst()->GetCoin(),
                    ItemModel::inst()->GetItemCount(ItemDefine::POKER_CHIP_ID),
                    RouletteModel::inst()->superTotalRouletteUseCnt(),
                    RouletteModel::inst()->superRouletteAdUseCnt,
                    HeroModel::inst()->IsHeroUnlocked(RouletteDefine::SUPER_ROLL_HERO_ID)};
        }
        bool operator==(const Balances&) const = default;
    };

    // Where a finger may go down to walk: on no bubble and under no button.
    static Vec2 WalkingPoint() {
        const Vec3 seen = Camera::main()->WorldToScreenPoint(Hero());
        for (const Vec2& point : {Vec2(seen.x, Screen::HEIGHT - seen.y), Vec2(360, 1000),
                                  Vec2(200, 900), Vec2(520, 900), Vec2(360, 700)}) {
            bool clear = point.y > 300 && point.y < 1150;
            for (const auto& npc : World::inst()->FindAll<BarNpcBehaviour>())
                if (Math::Length(ScreenPoint(*npc) - point) < 110) clear = false;
            if (clear) return point;
        }
        return {360, 1000};
    }

    // Holds a finger down and leans it towards the place, going round what stands in the way,
    // until `arrived` holds.
    bool WalkTo(Vec3 place, const std::function<bool()>& arrived) {
        float detour = 0;
        for (int step = 0; step < 120; ++step) {
            if (arrived()) return true;
            if (!driver.windows().empty()) return arrived();
            Vec3 way = place - Hero();
            way.y = 0;
            if (Math::Length(way) < 0.01f) return arrived();
            way = Math::Normalized(way);
            const float turn = detour * 3.14159265f / 180;
            const Vec2 lean{way.x * std::cos(turn) - way.z * std::sin(turn),
                            -(way.x * std::sin(turn) + way.z * std::cos(turn))};
            const Vec2 from = WalkingPoint();
            const Vec3 start = Hero();
            driver.Touch(InputEvent::Type::TOUCH_BEGIN, from);
            driver.RunFrames(1);
            driver.Touch(InputEvent::Type::TOUCH_MOVE, from + lean * 150.f);
            driver.RunFrames(12);
            driver.Touch(InputEvent::Type::TOUCH_END, from + lean * 150.f);
            driver.RunFrames(1);
            const float moved = Math::Length(Hero() - start);
            // Blocked: try ever wider turns, then head straight again.
            detour = moved < 0.15f ? (detour <= 0 ? 60 - detour : -detour) : detour * 0.5f;
            if (std::abs(detour) > 150) detour = 0;
        }
        return arrived();
    }

    // Every number written in a widget and what it holds, in order.
    List<int> NumbersIn(const std::string& path) {
        List<int> numbers;
        std::function<void(const Json&)> walk = [&](const Json& widget) {
            if (!widget.At("visible").AsBool()) return;
            const std::string text = widget.At("text").AsText();
            std::string digits;
            for (const char c : text + " ") {
                if (std::isdigit(static_cast<unsigned char>(c))) {
                    digits += c;
                } else if (!digits.empty()) {
                    numbers.Add(std::stoi(digits));
                    digits.clear();
                }
            }
            for (const Json& child : widget.At("children").items()) walk(child);
        };
        walk(driver.Describe(path));
        return numbers;
    }

    // Taps the way out of whatever lies over the window, or of every window.
    void CloseUntil(const std::string& window) {
        driver.WaitUntil(
            [&] {
                if (TopWindow() == window || driver.windows().empty()) return true;
                for (const char* path : {"btnGetItem", "btnAcquire", "btnOK", "btnClose",
                                         "btnContinue", "txtContinue", "btnConfirm", "btnGet"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        break;
                    }
                }
                driver.Wait(0.3);
                return false;
            },
            30, "the windows over " + window);
    }

    void Answer(BarNpcType type, Played& played) {
        const std::string window = TopWindow();
        if (window == "BarDialogUniversalWindow") {
            for (int line = 0; line < 6 && TopWindow() == window; ++line) {
                const List<int> gift = NumbersIn("lstItem");
                if (!gift.empty() && !played.doubled) {
                    Do("service ad rewarded");
                    driver.Tap("btnAnswer2");
                    driver.WaitUntil([&] { return TopWindow() == "GetItemWindow"; }, 10,
                                     "the doubled gift");
                    driver.Wait(1);
                    List<int> twice;
                    for (const int count : gift) twice.Add(count * 2);
                    EXPECT_THAT(NumbersIn("frmItemList"), testing::IsSupersetOf(twice));
                    played.doubled = true;
                } else {
                    driver.Tap("btnAnswer1");
                    driver.Wait(1);
                    if (!gift.empty()) {
                        EXPECT_EQ(TopWindow(), "GetItemWindow");
                        EXPECT_THAT(NumbersIn("frmItemList"), testing::IsSupersetOf(gift));
                    }
                }
                driver.Wait(0.6);
            }
        } else if (window == "BarDialogMysteryShopWindow") {
            const int diamonds = GameManager::inst()->GetDiamond();
            driver.Tap("btnBuy");
            driver.Wait(0.6);
            EXPECT_LT(GameManager::inst()->GetDiamond(), diamonds);
            EXPECT_EQ(TopWindow(), "GetItemWindow");
            played.bought = true;
        } else if (window == "BarDialogRouletteWindow") {
            driver.Tap("btnStart");
            driver.Wait(0.6);
            PlayRoulette(played);
            LeaveRoulette();
        } else if (window == "BarDialogPokerWindow") {
            PlayPoker(played, 5);
            driver.Tap("btnClose");
            driver.Wait(0.6);
        }
        CloseUntil("");
    }

    // Spins by the button and waits for the guess; takes the prize or guesses. The slots paid.
    int Spin(const std::string& button, bool guess) {
        const auto roulette = WindowManager::GetWindow<SuperRouletteWindow>();
        UISuperRouletteFrame& frame = *roulette->skin();
        driver.Tap(button);
        driver.WaitUntil([&] { return frame.btnGetItem->IsShownOnStage(); }, 60, "the prize");
        const int paid = frame.lstReward4->itemCount() + frame.lstReward2->itemCount() +
                         frame.lstReward1->itemCount();
        driver.Tap(guess ? "btnGuessMin" : "btnGetItem");
        driver.WaitUntil(
            [&] {
                if (TopWindow() != "SuperRouletteWindow") CloseUntil("SuperRouletteWindow");
                return frame.btnClose->IsShownOnStage() &&
                       (frame.btnSpin->IsShownOnStage() || frame.btnAdSpin->IsShownOnStage());
            },
            60, "the board again");
        return paid;
    }

    void PlayRoulette(Played& played) {
        const auto roulette = WindowManager::GetWindow<SuperRouletteWindow>();
        ASSERT_TRUE(roulette);
        UISuperRouletteFrame& frame = *roulette->skin();
        RouletteModel& model = *RouletteModel::inst();
        // The free spin, the day's videos, then diamonds, to the thirtieth spin of the visit.
        while (model.superTempRouletteUseCnt < RouletteDefine::SUPER_ROLL_GET_HERO_SPIN_CNT) {
            const int diamonds = GameManager::inst()->GetDiamond();
            const bool free = model.GetSuperFreeUseCnt() > 0;
            const bool video = !free && frame.btnAdSpin->IsShownOnStage();
            if (video) Do("service ad rewarded");
            const bool guess = !played.guessed;
            const int paid = Spin(video ? "btnAdSpin" : "btnSpin", guess);
            played.guessed = true;
            played.spunFree |= free;
            played.spunByVideo |= video;
            played.spun2x |= paid == RouletteDefine::SUPER_ROLL_2X_RATE;
            played.spun4x |= paid == RouletteDefine::SUPER_ROLL_4X_RATE;
            if (!free && !video) EXPECT_LT(GameManager::inst()->GetDiamond(), diamonds);
        }
    }

    void LeaveRoulette() {
        driver.Tap("btnClose");
        driver.Wait(0.5);
        if (driver.CanTap("btnOK")) driver.Tap("btnOK");
        driver.Wait(0.5);
    }

    // Plays games from the poker dialog until it has won, lost and folded, or `games` are done.
    void PlayPoker(Played& played, int games) {
        TexasHoldemPokerModel& poker = *TexasHoldemPokerModel::inst();
        for (int game = 0; game < games; ++game) {
            if (played.won && played.lost && played.folded) return;
            ASSERT_EQ(TopWindow(), "BarDialogPokerWindow");
            driver.Tap("frmStart1.btnStart");
            driver.WaitUntil(
                [&] {
                    return TopWindow() == "TexasHoldemPokerWindow" ||
                           TopWindow() == "TexasHoldemPokerGuideDialogWindow";
                },
                10, "the table");
            const bool fold = played.won && played.lost && !played.folded;
            driver.WaitUntil(
                [&] {
                    if (TopWindow() == "BarDialogPokerWindow") return true;
                    if (TopWindow() == "TexasHoldemPokerGuideDialogWindow") driver.Wait(0.5);
                    if (driver.CanTap("btnAddWagerOpenCard")) {
                        if (fold) {
                            driver.Tap("btnDiscard");
                            driver.Wait(0.3);
                            driver.Tap("btnConfirm");
                            played.folded = true;
                        } else {
                            driver.Tap("btnAddWagerOpenCard");
                        }
                    }
                    driver.Wait(0.3);
                    return false;
                },
                90, "the end of the hand");
            if (!fold) (poker.currIsWin ? played.won : played.lost) = true;
            driver.Wait(0.5);
        }
    }
};

// Walking is blocked by the counter; a shown bubble opens its character's window, a hidden one
// lets the touch walk; the close button leads home.
TEST_F(BarJourneyTest, WalksAmongTheFurnitureTalksAndLeaves) {
    EnterBar();
    EXPECT_EQ(driver.scene(), "BarScene");

    // A tap on a bubble that is not shown walks.
    const Vec2 hidden = HiddenBubblePoint();
    driver.Touch(InputEvent::Type::TOUCH_BEGIN, hidden);
    driver.RunFrames(2);
    EXPECT_TRUE(BarModel::inst()->isHeroMoving);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
    driver.Touch(InputEvent::Type::TOUCH_END, hidden);
    driver.Wait(1);

    // The waitress stands near the door, and has a word for the newcomer.
    driver.TapAt(BubblePoint(BarNpcType::WAITRESS));
    driver.Wait(0.5);
    EXPECT_EQ(TopWindow(), "BarDialogUniversalWindow");
    // A conversation ends on an answer, perhaps after a few lines.
    for (int line = 0; line < 5 && TopWindow() == "BarDialogUniversalWindow"; ++line) {
        driver.Tap("btnAnswer1");
        driver.Wait(0.5);
    }
    EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");

    const Vec3 start = Hero();
    driver.Drag({360, 900}, {360, 700}, 8);
    EXPECT_GT(Hero().z, start.z + 5) << "it walks away from the camera";
    EXPECT_LT(Hero().z, 6.8f) << "the counter stops it";
    driver.Touch(InputEvent::Type::TOUCH_END, {360, 700});
    driver.RunFrames(2);

    driver.Tap("btnClose");
    driver.Tap("btnConfirm");
    driver.WaitUntil([&] { return driver.scene() == "MainScene"; }, 10, "the main screen");
}

// A newcomer's first visit, by touch from the door: the arrow's marks lead to a ring on the
// lesson's spot and the hint says to follow them; walking into the ring turns the hint to the
// arrow and the bubble under it, a tap on that bubble ends the lesson, and back home the poker
// button is there.
TEST_F(BarJourneyTest, TheFirstVisitShowsTheWayToTheSpotAndThenToPoker) {
    Prefs::DeleteKey(PrefsKey::BAR_GUIDE_COMPLETE);
    Do("stop");
    Do("start");
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    EXPECT_FALSE(driver.CanTap("btnPoker")) << "poker waits for the lesson";
    EnterBar();
    ASSERT_EQ(BarModel::inst()->barGuideStep(), BarGuideStep::MOVE);
    const auto arrows = World::inst()->FindAll<BarGuideArrowBehaviour>();
    ASSERT_EQ(arrows.Count(), 1);
    const SceneObject& arrow = arrows[0]->object();
    const Vec3 spot = BarGuideArrowBehaviour::TARGET_POS;
    const auto along = [&](const SceneObject& mark) {
        const Vec3 to = mark.position() - spot;
        return Math::Length(Vec2(to.x, to.z));
    };
    const Ref<SceneObject> ring = arrow.FindChild("Ring");
    ASSERT_TRUE(ring);
    EXPECT_LT(along(*ring), 0.01f) << "the ring lies on the spot";
    // Each mark lies nearer the spot than the one before, between the arrow and the ring.
    float last = along(arrow);
    for (int i = 0;; ++i) {
        const Ref<SceneObject> mark = arrow.FindChild(Format("Mark{0}", i));
        if (!mark) {
            EXPECT_GE(i, 2) << "a way of marks";
            break;
        }
        EXPECT_LT(along(*mark), last) << i;
        EXPECT_GT(along(*mark), 1.f) << i;
        last = along(*mark);
    }
    EXPECT_EQ(driver.Describe("txtHint").At("text").AsText(),
              "Hold and drag to walk. Follow the arrows into the ring.");

    ASSERT_TRUE(WalkTo(spot, [] {
        return BarModel::inst()->barGuideStep() == BarGuideStep::CLICK_NPC_DIALOG_BUBBLE;
    }));
    // The lesson moves on at the ring's edge, where the dealer may still be too far away to show
    // his bubble, so the hint sends the player on to the arrow before the tap.
    EXPECT_EQ(driver.Describe("txtHint").At("text").AsText(),
              "Walk up to the arrow, then tap the bubble under it.");
    Ref<BarNpcBehaviour> dealer;
    for (const auto& npc : World::inst()->FindAll<BarNpcBehaviour>())
        if (npc->barNpcType == BarNpcType::POKER_PLAYER1) dealer = npc;
    ASSERT_TRUE(dealer);
    ASSERT_TRUE(WalkTo(dealer->object().position(), [&] { return dealer->dialogBubbleShow(); }));
    driver.Wait(0.5);
    driver.TapAt(BubblePoint(BarNpcType::POKER_PLAYER1));
    driver.Wait(0.6);
    EXPECT_EQ(TopWindow(), "BarDialogPokerWindow");
    EXPECT_EQ(BarModel::inst()->barGuideStep(), BarGuideStep::NONE);
    EXPECT_EQ(Prefs::GetInt(PrefsKey::BAR_GUIDE_COMPLETE), 1);
    driver.Tap("btnClose");
    driver.Wait(0.6);
    EXPECT_EQ(driver.Describe("txtHint").At("text").AsText(),
              "Hold and drag to walk. Tap a bubble to talk.");

    driver.Tap("btnClose");
    driver.Tap("btnConfirm");
    driver.WaitUntil([&] { return driver.scene() == "MainScene"; }, 10, "the main screen");
    driver.Wait(1);
    EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    EXPECT_TRUE(driver.CanTap("btnPoker"));
}

// The first hand is free, and its raise says so instead of a price; the guide's arrow points at
// the raise, which deals the next card. At the result the versus sign stands between the lined-up
// hands, and each side's name and hand stand by its cards. The next hand's raise shows its price
// and takes it.
TEST_F(BarJourneyTest, ThePokerTableSaysWhatARaiseCostsAndShowsTheResultBetweenTheHands) {
    TexasHoldemPokerModel& poker = *TexasHoldemPokerModel::inst();
    driver.Tap("btnPoker");
    driver.Tap("frmStart1.btnStart");
    const auto waiting = [&] {
        driver.WaitUntil(
            [&] {
                if (driver.CanTap("txtContinue")) driver.Tap("txtContinue");
                return driver.CanTap("btnAddWagerOpenCard");
            },
            30, "the raise");
    };
    waiting();
    const auto table = WindowManager::GetWindow<TexasHoldemPokerWindow>();
    ASSERT_TRUE(table);
    UITexasHoldemPokerFrame& frame = *table->skin();
    UIAddWagerOpenCardBtn& raise = *frame.btnAddWagerOpenCard;
    EXPECT_TRUE(frame.grpFree->IsShownOnStage());
    EXPECT_FALSE(raise.txtDiamondCount->IsShownOnStage()) << "a free raise shows no price";
    const UIGuideFrame& guide = *frame.frmOpenCardTip->frmGuide;
    ASSERT_TRUE(guide.IsShownOnStage());
    const Rect arrow = guide.grpArrow->RectOnStage(), button = raise.RectOnStage();
    EXPECT_TRUE(arrow.centre().x > button.x && arrow.centre().x < button.right() &&
                arrow.bottom() > button.y - 40 && arrow.y < button.y)
        << "the arrow at " << Describe(arrow) << ", the raise at " << Describe(button);

    const int diamonds = GameManager::inst()->GetDiamond();
    driver.Tap("btnAddWagerOpenCard");
    waiting();
    driver.Tap("btnAddWagerOpenCard");
    EXPECT_EQ(GameManager::inst()->GetDiamond(), diamonds);

    // The versus sign, while it shows alone between the hands.
    driver.WaitUntil([&] { return frame.imgVS->alpha() > 0.99f; }, 20, "the versus sign");
    const auto lineUp = [&](const List<int>& sorted, int valid) {
        Rect cards = frame.frmPokerCard[sorted[0]]->RectOnStage();
        for (int i = 1; i < valid; ++i) {
            const Rect card = frame.frmPokerCard[sorted[i]]->RectOnStage();
            const float right = std::max(cards.right(), card.right());
            cards.x = std::min(cards.x, card.x);
            cards.width = right - cards.x;
        }
        return cards;
    };
    const Rect dealer =
        lineUp(poker.lstAdverseSortedPokerCardIndex, poker.currAdverseValidCardCount);
    const Rect self = lineUp(poker.lstSelfSortedPokerCardIndex, poker.currSelfValidCardCount);
    const Rect versus = frame.imgVS->RectOnStage();
    EXPECT_TRUE(versus.y >= dealer.bottom() && versus.bottom() <= self.y)
        << "the sign at " << Describe(versus) << ", the hands at " << Describe(dealer) << " and "
        << Describe(self);
    EXPECT_NEAR(versus.centre().x, frame.RectOnStage().centre().x, 1);

    // The names, once they have come.
    driver.WaitUntil([&] { return frame.frmSelfCardType->alpha() > 0.99f; }, 5, "the names");
    const auto drawn = [](const Widget& widget) {
        Rect rect = widget.RectOnStage();
        rect.x += widget.overlay.shift.x;
        rect.y += widget.overlay.shift.y;
        return rect;
    };
    constexpr float BESIDE = 120;
    for (const auto& [name, cards, above] :
         {std::tuple(frame.GetChild("txtDealer"), dealer, true),
          std::tuple(Ref<Widget>(frame.frmAdverseCardType), dealer, true),
          std::tuple(frame.GetChild("txtYou"), self, false),
          std::tuple(Ref<Widget>(frame.frmSelfCardType), self, false)}) {
        const Rect label = drawn(*name);
        const float gap = above ? cards.y - label.bottom() : label.y - cards.bottom();
        EXPECT_TRUE(gap >= 0 && gap < BESIDE)
            << name->name << " at " << Describe(label) << ", its cards at " << Describe(cards);
    }
    // The first hand is won: the verdict says so with what it pays, and stands a while before
    // the dealer speaks again.
    ASSERT_TRUE(poker.currIsWin);
    const int pot = TexasHoldemPokerDefine::CHIP_COUNT_ONE_DIAMOND *
                    TexasHoldemPokerDefine::LST_ONE_WAGER_DIAMOND_COUNT[0] * poker.wagerCount() * 2;
    UIWinEffectFrame& verdict = *frame.frmWinEffect;
    driver.WaitUntil([&] { return verdict.IsShownOnStage(); }, 5, "the verdict");
    EXPECT_EQ(verdict.txtWonChipCount->text(), GameTool::CountText(pot));
    double shown = 0;
    while (TopWindow() != "BarDialogPokerWindow" && shown < 30) {
        EXPECT_TRUE(verdict.txtWonChipCount->IsShownOnStage()) << "after " << shown << " s";
        driver.Wait(0.5);
        shown += 0.5;
    }
    EXPECT_GE(shown, 5);
    EXPECT_EQ(TopWindow(), "BarDialogPokerWindow");

    // Now a raise is paid, and says so.
    driver.Tap("frmStart1.btnStart");
    waiting();
    const auto next = WindowManager::GetWindow<TexasHoldemPokerWindow>();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->skin()->grpFree->IsShownOnStage());
    EXPECT_TRUE(next->skin()->btnAddWagerOpenCard->txtDiamondCount->IsShownOnStage());
    const int before = GameManager::inst()->GetDiamond();
    driver.Tap("btnAddWagerOpenCard");
    EXPECT_EQ(GameManager::inst()->GetDiamond(),
              before - TexasHoldemPokerDefine::LST_ONE_WAGER_DIAMOND_COUNT[0]);
}

// The room, its regulars and their bubbles stay within a battle's budget of triangles, at the door,
// among the tables and in front of the counter, where most of the room is in sight.
TEST_F(BarJourneyTest, TheRoomDrawsNoMoreThanABattleMay) {
    constexpr int TRIANGLE_BUDGET = 30'000;
    EnterBar();
    const std::string picture =
        (std::filesystem::path(testing::TempDir()) / Format("bar-{0}.png", getpid())).string();
    for (const auto& [to, seconds] :
         {std::pair(Vec2(360, 900), 0.0), std::pair(Vec2(360, 500), 2.5),
          std::pair(Vec2(360, 1000), 2.5)}) {
        if (seconds > 0) {
            driver.Drag({360, 900}, to, seconds);
            driver.Touch(InputEvent::Type::TOUCH_END, to);
            driver.Wait(0.5);
        }
        EXPECT_LT(driver.Shot(picture).triangles, TRIANGLE_BUDGET)
            << "with the hero at z " << Hero().z;
    }
    std::filesystem::remove(picture);
}

// The next day's ad spins come back when the roulette opens, before the visit is counted.
TEST_F(BarJourneyTest, TheRouletteGivesBackTheDaysSpinsAtTheNextDaysOpening) {
    RouletteModel& roulette = *RouletteModel::inst();
    driver.Tap("btnSuperRoulette");
    driver.Wait(0.5);
    roulette.superRouletteAdUseCnt = 2;
    driver.Tap("btnClose");
    driver.Wait(0.5);
    Clock::Advance(24 * 60 * 60);
    driver.Tap("btnSuperRoulette");
    driver.Wait(0.5);
    EXPECT_EQ(roulette.superRouletteAdUseCnt, 0);
    EXPECT_EQ(roulette.superRouletteTodayEnter, 1);
}

// Leaving in the middle of the deal ends the window's tweens with it, and the guide's timers end
// with the guide, however it is closed.
TEST_F(BarJourneyTest, WhatATableOrItsGuideStartsEndsWithIt) {
    driver.Tap("btnPoker");
    driver.Tap("frmStart1.btnStart");
    driver.WaitUntil(
        [&] { return WindowManager::IsOpenedOrOpening("TexasHoldemPokerGuideDialogWindow"); }, 10,
        "the guide");
    driver.Wait(3);
    const int timers = TimeManager::Count();
    WindowManager::Close(WindowManager::GetWindow("TexasHoldemPokerGuideDialogWindow"));
    driver.Wait(1);
    EXPECT_LT(TimeManager::Count(), timers);
    driver.Wait(1);
    driver.Tap("btnClose");
    driver.Tap("btnConfirm");
    driver.Wait(2);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
}

// The whole bar, by touch: every character talked to, the gifts and their doubling by a video, the
// mystery shop, the roulette through its 2X and 4X stages with a guess, poker from the bar and from
// the home page to a win, a loss and a fold, the next day's video spins, the door; then a restart
// keeps every balance.
TEST_F(BarJourneyTest, TheWholeBarByTouchAndItsBalancesAfterARestart) {
    GameManager::inst()->ChangeDiamond(20'000);
    EnterBar();
    // The hero carries the weapon worn, as in a battle.
    const auto hands = BarManager::inst()->hero->FindInChildren<HeroWeaponHolder>();
    ASSERT_TRUE(hands && !HeroWeaponHolder::GetCurEquipId().empty());
    EXPECT_FALSE(hands->weapon1Holder->Children().empty());
    // Straight on, the counter stops the hero.
    driver.Drag({360, 900}, {360, 700}, 8);
    EXPECT_GT(Hero().z, 4.f);
    EXPECT_LT(Hero().z, 6.8f);

    Played played;
    List<BarNpcType> talked;
    const auto everyone = World::inst()->FindAll<BarNpcBehaviour>();
    for (const auto& npc : everyone) {
        const BarNpcType type = npc->barNpcType;
        if (talked.Contains(type)) continue;
        ASSERT_TRUE(WalkTo(npc->object().position(), [&] { return npc->dialogBubbleShow(); }))
            << "the hero cannot reach character " << static_cast<int>(type);
        driver.Wait(0.5);
        driver.TapAt(BubblePoint(type));
        driver.Wait(0.6);
        ASSERT_FALSE(driver.windows().empty()) << "character " << static_cast<int>(type);
        talked.Add(type);
        Answer(type, played);
        EXPECT_EQ(TopWindow(), "") << "after character " << static_cast<int>(type);
    }
    EXPECT_GE(talked.Count(), 13) << "the fixed groups and two of the others";
    EXPECT_TRUE(played.doubled) << "no line with a gift was doubled by a video";
    EXPECT_TRUE(played.bought);
    EXPECT_TRUE(played.spunFree && played.spunByVideo);
    EXPECT_TRUE(played.spun2x && played.spun4x && played.guessed);
    EXPECT_TRUE(played.won && played.lost && played.folded);

    // Out by the door.
    ASSERT_TRUE(WalkTo({0, 0, -10.5f}, [&] { return TopWindow() == "AskWindow"; }));
    driver.Tap("btnConfirm");
    driver.WaitUntil([&] { return driver.scene() == "MainScene"; }, 10, "the main screen");
    driver.Wait(1);
    EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");

    // Poker from the home page.
    played.won = played.lost = false;
    driver.Tap("btnPoker");
    driver.Wait(0.5);
    PlayPoker(played, 1);
    EXPECT_TRUE(played.won || played.lost);
    driver.Tap("btnClose");
    driver.Wait(0.5);

    // The next day, the video spins are back, and one is spun by touch.
    Clock::Advance(24 * 60 * 60);
    driver.Tap("btnSuperRoulette");
    driver.Wait(0.5);
    EXPECT_EQ(RouletteModel::inst()->superRouletteAdUseCnt, 0);
    EXPECT_TRUE(driver.CanTap("btnAdSpin"));
    Do("service ad rewarded");
    Spin("btnAdSpin", false);
    EXPECT_EQ(RouletteModel::inst()->superRouletteAdUseCnt, 1);
    LeaveRoulette();

    const Balances before = Balances::Now();
    Do("stop");
    Do("start");
    EXPECT_EQ(Balances::Now(), before);
}

}  // namespace
}  // namespace tarnwick
