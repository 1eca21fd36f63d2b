/*
 * Ends section battles and checks what they pay, which progress they record and how a broken-off
 * battle is continued. Most tests do not fight: they enter a section, set the finds and the map
 * reached, and broadcast the result, after which the models hold the outcome. Several checks
 * follow a restart, so they also cover saving. The last test runs a real fight in a child process,
 * kills it, and resumes from the file it left behind.
 */
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "app/Scenes.h"
#include "engine/core/Math.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/battle/screens/ContinueBattleWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroAssets.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/pets/PetModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleTest.h"
#include "support/game/Drops.h"

namespace tarnwick {
namespace {

using enum SectionGroup;
using testing::FieldsAre;

class SectionResults : public BattleTest {
protected:
    // The battle ends with that map passed and that wave begun.
    static void End(bool won, int mapIndex = 0, int waveIndex = -1) {
        // The map and wave are set before the broadcast, because the handling of the result works
        // from them.
        battle().currMapIndex = mapIndex;
        battle().currMapPassed = true;
        battle().totalEnemyWaveIndex = waveIndex;
        EventCenter::Broadcast(SelfEventType::RESULT, won);
    }
    static void Play(int section, bool won, int mapIndex = 0, int waveIndex = -1) {
        WindowManager::CloseAllWindow();
        battle().EnterSection(section);
        // Entering a section can leave a skill pick waiting, so this is cleared after the entry
        // and before the battle loads.
        battle().waitSelectSkillTimes = 0;
        LoadBattle();
        End(won, mapIndex, waveIndex);
    }
    static void Collect() {
        // The half coin shows the rounding: 102.5 is paid out as 102.
        battle().getedCoin = 102.5f;
        battle().getedDiamond = 7;
        battle().lstDropedInfo = Drops("101x3");
    }
    static int Owned(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }
    // The three fields are the index of the section reached, the maps passed in it and the waves
    // beaten in it.
    static SectionPassInfo Best(SectionGroup group = NORMAL_MODE) {
        return game().GetSectionPassInfo(group);
    }
    static PurchaseWindowInfo& offer() { return PurchaseWindowModel::inst()->purchaseWindowInfo(); }
};

TEST_F(SectionResults, AWinIsPaidOnceAndOpensTheNextSectionForGood) {
    const int coins = game().GetCoin(), diamonds = game().GetDiamond(), items = Owned("101");
    // Five more than the first level needs, so the player rises one level and keeps 5.
    game().dicSectionData.At(1).dropExperience = game().GetexperienceMax() + 5;
    // Starts from three losses in a row, so that the reset to 0 by the win can be seen.
    battle().SetConsecutiveFailCount(1, 3);
    StartSection(1);
    RunSeconds(2);
    Collect();
    const int lastMap = battle().lstBattleMapData.Count() - 1;
    End(true, lastMap);
    // A second result for the same battle must change nothing, neither the pay nor the recorded
    // win.
    End(false, lastMap);

    Restart();
    EXPECT_EQ(game().GetCoin(), coins + 102);
    EXPECT_EQ(game().GetDiamond(), diamonds + 7 + 10) << "the level brings ten";
    EXPECT_EQ(Owned("101"), items + 3);
    EXPECT_EQ(game().GetPlayerLv(), 2);
    EXPECT_EQ(game().Getexperience(), 5);
    EXPECT_EQ(game().totalBattleTime(), 2);
    EXPECT_THAT(Best(), FieldsAre(1, 0, 0));
    EXPECT_EQ(game().selectSectionIndex(), 1);
    // The fields are entries, losses in a row, wins and the most maps passed.
    EXPECT_THAT(battle().GetSectionInfo(1), FieldsAre(1, 0, 1, game().GetSectionMapCount(1)));
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_INIT_INFO));
}

TEST_F(SectionResults, ALossIsPaidTooAndKeepsOnlyABetterAttempt) {
    const int coins = game().GetCoin();
    StartSection(1);
    Collect();
    End(false, 4, 3);
    const int maps = battle().GetPassMapCount();
    // The second attempt below ends on the map with index 1. It is a worse one only if this
    // attempt passed more than one counted map.
    ASSERT_GT(maps, 1);
    EXPECT_EQ(game().GetCoin(), coins + 102);
    EXPECT_GT(game().GetPlayerLv(), 1);
    // The fourth wave had begun but was not beaten, so index 3 counts as three waves.
    EXPECT_THAT(Best(), FieldsAre(0, maps, 3));

    Play(1, false, 1, 0);
    EXPECT_THAT(Best(), FieldsAre(0, maps, 3));
    EXPECT_THAT(battle().GetSectionInfo(1), FieldsAre(2, 2, 0, maps));
}

TEST_F(SectionResults, OnlyTheFirstPassBringsThePortraitAndTheMembershipOffer) {
    ReachSection(2);
    const int dropId = game().GetSectionData(2)->passGetPlayerHeadDropId;
    const std::string portrait = DropTool::RollDropInfos(dropId)[0]->dropItemId;
    Play(2, true);
    EXPECT_EQ(Owned(portrait), 1);
    // Reads the flag and clears it, so that the check after the second win cannot see the first
    // one's offer.
    EXPECT_TRUE(std::exchange(offer().memberSubscriptionPassSectionAutoOpen, false));

    Play(2, true);
    EXPECT_FALSE(offer().memberSubscriptionPassSectionAutoOpen);
    EXPECT_THAT(Best(), FieldsAre(2, 0, 0));

    ReachSection(6);
    Play(4, true);
    EXPECT_TRUE(PetModel::inst()->battleGrid2Unlocked());
}

TEST_F(SectionResults, TheLastSectionKeepsItsCountsAndHeroModeFollowsTheCampaign) {
    const auto& campaign = *game().GetSectionDatasByGroup(NORMAL_MODE);
    ReachSection(campaign.back()->section);
    Play(campaign.back()->section, true, 0, 8);
    // There is no section after the last, so the index stays and the counts are kept instead of
    // going back to 0. The battle was won, so the wave with index 8 counts too, which makes 9.
    EXPECT_THAT(Best(), FieldsAre(campaign.Count() - 1, 0, 9));

    Play(2001, true);
    EXPECT_EQ(game().selectSectionIndexHeroMode(), 1);
    ReachSection(2);
    Play(2002, true);
    // Hero mode records its own progress as 2, but the selection stays at 1 while the campaign is
    // no further than section 2.
    EXPECT_EQ(Best(HERO_MODE).currSectionIndex, 2);
    EXPECT_EQ(game().selectSectionIndexHeroMode(), 1);
}

TEST_F(SectionResults, LossesAtTheFrontierArmTheGift) {
    // The values are section ids: 1 is a gift armed for section 1, and 0 is none. The second loss
    // arms it, and after that the third further one. Each round clears the id, so an old one is
    // not counted again.
    for (const int expected : {0, 1, 0, 0, 1}) {
        Play(1, false);
        EXPECT_EQ(std::exchange(offer().sectionGiftSectionId, 0), expected);
    }

    PurchaseWindowModel& offers = *PurchaseWindowModel::inst();
    ReachSection(2);
    Play(2, false);
    EXPECT_TRUE(offers.CanShowSectionGiftPurchaseWindow());
    offers.UpdateSectionGiftPurchaseOpenTime();
    // One second short of a full day after the offer was opened, a loss does not arm it. The next
    // second completes the 86400, and the loss after it does.
    Clock::Advance(86399);
    Play(2, false);
    EXPECT_FALSE(offers.CanShowSectionGiftPurchaseWindow());
    Clock::Advance(1);
    Play(2, false);
    Restart();
    EXPECT_TRUE(PurchaseWindowModel::inst()->CanShowSectionGiftPurchaseWindow());
}

// The game is closed on the second map of the first section.
class InterruptedSection : public SectionResults {
protected:
    void SetUp() override {
        SectionResults::SetUp();
        coins = game().GetCoin();
        StartSection(1);
        Collect();
        battle().currMapIndex = 1;
        // The finds and the map are saved here, before the three seconds are played. That time has
        // to reach the record when the game closes.
        battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
        RunSeconds(3);
        manager().OnGameFinish(BattleFinishType::PLAYER_QUIT_APP_CLOSE, false);
        LeaveBattle();
        window = WindowManager::Open<ContinueBattleWindow>(BattleType::SECTION_BATTLE);
    }

    int coins = 0;
    // Becomes false once the window is closed, which the tests use as their check.
    Ref<ContinueBattleWindow> window;
};

TEST_F(InterruptedSection, ResumesForNothingAndPaysWhatWasFoundBefore) {
    // Taken before the click, so that any energy charged for resuming would show.
    const int energy = game().GetPower();
    window->skin()->btnSure->FireClick();
    EXPECT_FALSE(window);
    RunUntil([] { return BattleManager::inst() && !WindowManager::HasWindowInStage(); });
    EXPECT_TRUE(battle().enterNotCompleteBattle);
    EXPECT_EQ(battle().currMapIndex, 1);
    EXPECT_GE(battle().gamePreBattleDuration, 3);
    EXPECT_EQ(game().GetPower(), energy);

    End(true, 1);
    EXPECT_EQ(game().GetCoin(), coins + 102);
    // Resuming is no new entry, so the count stays at 1.
    EXPECT_THAT(battle().GetSectionInfo(1), FieldsAre(1, 0, 1, testing::_));
    EXPECT_EQ(game().totalBattleTime(), 3) << "the time before is counted once";
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO));
}

TEST_F(InterruptedSection, AbandonedItPaysNothingAndIsNoLoss) {
    window->skin()->btnCancel->FireClick();
    EXPECT_FALSE(window);
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_INIT_INFO));
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO));
    EXPECT_EQ(game().GetCoin(), coins);
    // The entry still counts, but giving up adds neither a loss nor a passed map.
    EXPECT_THAT(battle().GetSectionInfo(1), FieldsAre(1, 0, 0, 0));
    EXPECT_THAT(Best(), FieldsAre(0, 0, 0));
}

// What the game had found when it saved, as it reports it before being killed.
struct Saved {
    // Sent through the pipe as raw bytes. Both ends are the same program after a fork, so the
    // layout agrees, but the fields must stay plain values without pointers.
    int mapIndex;
    float coin;
};

class KilledSection : public SectionResults {
protected:
    // From the save in that file, with what a battle needs.
    static void Open(const std::filesystem::path& file) {
        // The file has to be open before the restart, because the models load from it. Scenes and
        // windows are registered again since the engine was shut down before.
        Prefs::Open(file);
        Restart();
        RegisterScenes();
        WinTool::RegisteWindows();
        HeroAssets::inst()->LoadHeroAssets("Perfabs/Player");
    }

    // Plays the first section from that save up to the end of its second map, reports what it
    // has saved, and then plays on until killed.
    [[noreturn]] static void FightUntilKilled(const std::filesystem::path& file, int report) {
        // An exception must not leave this function, or the child would go on running the tests as
        // a second copy. _exit ends it without the parent's cleanup.
        try {
            Open(file);
            StartSection(1);
            FightThroughNextMap();
            RunFrames();
            const Saved saved{battle().currMapIndex, battle().getedCoin};
            if (write(report, &saved, sizeof saved) != sizeof saved) _exit(1);
            // Runs on without an orderly end, so what survives is what was saved during play.
            for (;;) RunFrames();
        } catch (const std::exception& fault) {
            fprintf(stderr, "child: %s\n", fault.what());
            _exit(1);
        }
    }
};

TEST_F(KilledSection, ResumesOnTheMapThatItPassedAndPaysItsFindsOnce) {
    const auto folder =
        std::filesystem::path(testing::TempDir()) / Format("killed-in-battle-{0}", getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "save";
    Engine::Shutdown();
    Prefs::Close();
    Open(file);
    const int coins = game().GetCoin();
    // The engine and the save are closed before the fork, so the child inherits neither and opens
    // its own.
    Engine::Shutdown();
    Prefs::Close();

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) FightUntilKilled(file, ends[1]);
    // With the parent's copy of the writing end closed, a child that dies early ends the wait at
    // once instead of after 30 seconds.
    close(ends[1]);
    // An index of -1 means that no report came, and the assertion below then stops the test.
    Saved saved{-1, 0};
    // A game that hangs is killed all the same.
    pollfd report{.fd = ends[0], .events = POLLIN};
    if (poll(&report, 1, 30'000) == 1) {
        EXPECT_EQ(read(ends[0], &saved, sizeof saved), sizeof saved);
    }
    close(ends[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so that the save is not opened by two processes. A child that
    // left through _exit(1) fails the next check.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died by itself";
    ASSERT_GT(saved.mapIndex, 0);
    EXPECT_GT(saved.coin, 0) << "the fight found nothing";

    Open(file);
    const int energy = game().GetPower();
    const auto window = WindowManager::Open<ContinueBattleWindow>(BattleType::SECTION_BATTLE);
    window->skin()->btnSure->FireClick();
    RunUntil([] { return BattleManager::inst() && !WindowManager::HasWindowInStage(); });
    EXPECT_TRUE(battle().enterNotCompleteBattle);
    EXPECT_EQ(battle().currMapIndex, saved.mapIndex);
    EXPECT_TRUE(battle().currMapPassed);
    EXPECT_EQ(battle().getedCoin, saved.coin);
    EXPECT_EQ(game().GetPower(), energy);

    End(true, saved.mapIndex);
    // The expected pay is worked out from the reported finds, rounded once, on top of the coins
    // from before the fight.
    EXPECT_EQ(game().GetCoin(), coins + Math::RoundToInt(saved.coin));
    EXPECT_THAT(battle().GetSectionInfo(1), FieldsAre(1, 0, 1, testing::_));
    EXPECT_FALSE(BattleModel::HasResumeRecords());
    Engine::Shutdown();
    Prefs::Close();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarnwick
