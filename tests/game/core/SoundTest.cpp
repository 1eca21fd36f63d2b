/*
 * Checks music and sound effects. Music tests call StartMusicIn first, since the scene's name
 * decides between the looping main track and the battle tracks; they then steer GameAudioControl
 * by EventCenter broadcasts and read its AudioSource. Effect tests call SoundTool directly. The
 * resource root is a temporary folder, so a clip exists only once a test has written it, and a
 * wait of three seconds outlasts any clip that does not loop.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventCenter.h"
#include "game/core/GameAudioControl.h"
#include "game/core/SoundControll.h"
#include "game/core/SoundTool.h"
#include "game/data/PrefsKey.h"
#include "support/game/ModelTest.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr float MUSIC_VOLUME = 0.6f;

// Its clips are silent, and last two seconds each.
class SoundTest : public ModelTest {
protected:
    void SetUp() override {
        // The base goes first, while the root still points at the shipped resources. Only then is
        // the root moved to the temporary folder.
        ModelTest::SetUp();
        Resources::SetRoot(_resources.path());
    }
    void TearDown() override {
        Resources::SetRoot({});
        ModelTest::TearDown();
    }

    void WriteClip(const std::string& path) {
        using namespace std::string_literals;
        // Eight-bit mono at 100 samples a second.
        const auto header =
            "RIFF\xec\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0d\0\0\0d\0\0\0\1\0\x08\0data\xc8\0\0\0"s;
        // The sizes in the header must match the data: 0xc8 is the 200 sample bytes, and 0xec is
        // 236, those plus the 36 header bytes after the size field. At 100 bytes a second this
        // lasts two seconds, and 0x80 is the zero level of unsigned eight-bit sound. The s suffix
        // keeps the zero bytes in the header, where a plain C string would end.
        Files::Write(_resources.path() / (path + ".wav"), header + std::string(200, '\x80'));
    }
    const AudioClip* Clip(const std::string& path) {
        WriteClip(path);
        return AudioClip::Load(path);
    }

    void StartMusicIn(const std::string& scene) {
        const auto object = SceneObject::Create("Music");
        music = object->Add<AudioSource>();
        // The volume is set before the control is added, so that 0.6 is already the source's own
        // level by then.
        music->SetVolume(MUSIC_VOLUME);
        const auto control = object->Add<GameAudioControl>();
        for (size_t track = 0; track < control->BackMusic.size(); ++track) {
            control->BackMusic[track] = Clip(GameAudioControl::ARR_BGM_NAME[track]);
        }
        Scenes::Register(scene, [] {});
        Scenes::Load(scene);
        RunFrames();
    }

    // The index sent is always 3. The tests show that the scene and the stored battle number
    // choose the track instead.
    static void PlayMusic(bool play = true) {
        EventCenter::Broadcast(SelfEventType::MUSICINDEX, 3, play);
    }
    static void PauseMusic(bool pause) {
        EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, pause);
    }
    static SoundTool& sounds() { return *SoundTool::inst(); }

    // Empty until StartMusicIn has run.
    Ref<AudioSource> music;

private:
    TempFolder _resources;
};

TEST_F(SoundTest, MusicDecodedOnAThreadIsTheClipThatALoadKeeps) {
    WriteClip("Later");
    AudioClip::Loading later = AudioClip::StartLoad("Later");
    AudioClip::Loading missing = AudioClip::StartLoad("Missing");
    const AudioClip* clip = later.Take();
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2);
    // Taking again, loading by path and starting anew must all give the same kept clip, compared
    // by address.
    EXPECT_EQ(later.Take(), clip);
    EXPECT_EQ(AudioClip::Load("Later"), clip);
    EXPECT_EQ(AudioClip::StartLoad("Later").Take(), clip) << "a kept clip is not decoded again";
    EXPECT_EQ(missing.Take(), nullptr);
}

TEST_F(SoundTest, TheMainTrackLoopsWhateverIndexIsAskedFor) {
    StartMusicIn("MainScene");
    PlayMusic();
    // The clip is two seconds long, so music that still plays after three must be looping.
    RunSeconds(3);
    EXPECT_EQ(music->clip()->path(), "Main");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(game().isBackMusicComplete);

    PlayMusic(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundTest, BattleTracksTakeTurns) {
    StartMusicIn("BattleScene");
    PlayMusic();
    EXPECT_EQ(music->clip()->path(), "Battle1");
    // The default of -1 differs from the expected 0, so this also proves that the index was
    // stored.
    EXPECT_EQ(Prefs::GetInt(PrefsKey::BACK_MUSIC_INDEX, -1), 0);

    // The track is the stored number modulo the six battle tracks, with the remainder kept from
    // going negative. So 11 gives 5, which is Battle6, and -1 gives 5 as well. INT32_MIN leaves
    // -2, which becomes 4, Battle5.
    for (const auto& [battles, track] : Map<int, std::string>{{1, "Battle2"},
                                                              {11, "Battle6"},
                                                              {12, "Battle1"},
                                                              {-1, "Battle6"},
                                                              {INT32_MIN, "Battle5"}}) {
        Prefs::SetInt(PrefsKey::BACK_MUSIC_INDEX, battles);
        PlayMusic();
        EXPECT_EQ(music->clip()->path(), track) << battles;
    }
}

TEST_F(SoundTest, OnlyTheLatestBattleTrackReportsItsEnd) {
    StartMusicIn("BattleScene");
    PlayMusic();
    // The second play starts at 1.5 seconds. The first track would have ended at 2, yet nothing is
    // reported at 3; the second ends at 3.5 and is reported by 4.
    RunSeconds(1.5);
    PlayMusic();
    RunSeconds(1.5);
    EXPECT_FALSE(game().isBackMusicComplete);
    RunSeconds(1);
    EXPECT_TRUE(game().isBackMusicComplete);

    // The flag was true a moment ago, so playing and stopping must clear it, and a stopped track
    // must not report an end later.
    PlayMusic();
    PlayMusic(false);
    RunSeconds(3);
    EXPECT_FALSE(game().isBackMusicComplete);

    // Without clips nothing plays, and no end is reported either.
    GameAudioControl::inst()->BackMusic.fill(nullptr);
    PlayMusic();
    RunSeconds(3);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(game().isBackMusicComplete);
}

TEST_F(SoundTest, ResumingGoesOnFromAPauseAndRestartsOnlyAFinishedTrack) {
    StartMusicIn("BattleScene");
    PlayMusic();
    // Resuming music that was not paused must not start it a second time, as the count of 1 below
    // confirms.
    PauseMusic(false);
    PauseMusic(true);
    RunSeconds(3);
    EXPECT_FALSE(music->isPlaying());
    PauseMusic(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Audio::RecentlyPlayed().Count(), 1);

    // By now the track has run out, so this resume starts it anew and counts as a second play.
    RunSeconds(3);
    PauseMusic(false);
    EXPECT_EQ(Audio::RecentlyPlayed().Count(), 2);
}

TEST_F(SoundTest, TheMusicSwitchSilencesBothSourcesAndRestoresTheVolume) {
    // The music is switched off before the control exists, so it has to read the setting when it
    // starts.
    game().SetMusicOff(true);
    StartMusicIn("MainScene");
    EXPECT_EQ(music->volume(), 0);
    EXPECT_TRUE(sounds().musicMute());

    // The broadcast carries the off state, so false turns the music on again.
    EventCenter::Broadcast(SelfEventType::BACKMUSIC, false);
    EXPECT_EQ(music->volume(), MUSIC_VOLUME);
    EXPECT_FALSE(sounds().musicMute());
    EXPECT_FALSE(game().MusicOff());
}

TEST_F(SoundTest, MutedEffectsAreNotEvenLoadedAndStayMutedAfterARestart) {
    SceneObject::Create("Switch")->Add<SoundControll>();
    EventCenter::Broadcast(SelfEventType::SOUNDMUSIC, true);
    // No such clip was written, so the lack of a warning shows that a muted effect is not even
    // looked up.
    sounds().PlaySoundEffect("Missing");
    sounds().PlaySoundEffect(Clip("Coin"));
    EXPECT_FALSE(WasWarned("Missing"));
    EXPECT_FALSE(sounds().SoundPlaying());

    // Restart needs the shipped resources again. The mute must then come from storage and reach
    // the model, the effects and the button sounds alike.
    Resources::SetRoot({});
    Restart();
    EXPECT_TRUE(game().SoundOff());
    EXPECT_TRUE(sounds().sfxMute());
    EXPECT_FALSE(UiSettings::inst()->buttonSoundEnabled);
}

TEST_F(SoundTest, AnEffectCanStopALoopButAMissingOneStopsNothing) {
    // The loop goes on beside the second effect. The missing one asks to stop the others but has
    // no clip to play, so it must leave the loop alone.
    sounds().PlaySoundEffect(Clip("Steps"), /*loop=*/true);
    sounds().PlaySoundEffect(Clip("Coin"));
    sounds().PlaySoundEffect("Missing", false, /*stopOther=*/true);
    RunSeconds(3);
    EXPECT_TRUE(WasWarned("Missing"));
    EXPECT_TRUE(sounds().SoundPlaying());

    // This clip exists, so it stops the loop and then ends by itself. The missing clip does not
    // appear among those played.
    sounds().PlaySoundEffect("Coin", false, /*stopOther=*/true);
    RunSeconds(3);
    EXPECT_FALSE(sounds().SoundPlaying());
    EXPECT_THAT(Audio::RecentlyPlayed(), testing::ElementsAre("Steps", "Coin", "Coin"));
}

}  // namespace
}  // namespace tarnwick
