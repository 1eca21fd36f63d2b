/*
 * Packs sound recipes and scores into a temporary resource root, then checks the files, the
 * faults, and how the clips load and play. Pack clears the output before each run, so whatever is
 * reused must come from the cache, which the fixture also moves into the temporary folder.
 * Playback is driven by test frames, once with SDL's dummy driver and once without a device.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Worker.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "support/ScopedVariable.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At 240 quarter notes a minute each note lasts 0.25 seconds, so two bars of four last 2 seconds
// and the single bar below lasts 1.
constexpr char TWO_SECONDS[] = "X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n\"C\"CEGc|\"G\"BGDG|\n";
constexpr char ONE_SECOND[] = "X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n\"C\"CEGc|\n";

class SoundTest : public testing::Test {
protected:
    SoundTest() { Resources::SetRoot(At("out")); }
    // Runs before the members go, so the resource root is reset while the folder still exists.
    ~SoundTest() override { Resources::SetRoot({}); }

    fs::path At(const std::string& name) const { return _folder.path() / name; }

    std::vector<std::string> Pack(const std::string& file, std::string_view text) const {
        fs::remove_all(At("out"));
        Files::Write(At("sounds/" + file), text);
        Packer packer(_folder.path(), At("out"));
        PackSounds(packer);
        return packer.Finish();
    }

    // Finds the highest sample after the 44 byte header, reading the rest as 16 bit numbers in the
    // machine's byte order. Negative peaks don't count. The file must hold at least one sample, as
    // the maximum of an empty range is undefined.
    static int PeakOf(const std::string& resource) {
        constexpr size_t HEADER = 44;
        const std::string wav = Resources::ReadText(resource).value();
        std::vector<int16_t> samples((wav.size() - HEADER) / 2);
        std::memcpy(samples.data(), wav.data() + HEADER, samples.size() * 2);
        return std::ranges::max(samples);
    }

    TempFolder _folder;
    // Built from _folder through At, so it has to stay below it.
    ScopedVariable _cache{"XDG_CACHE_HOME", At("cache").c_str()};
};

TEST_F(SoundTest, EffectsAreLevelledRepeatableAndCached) {
    constexpr char RECIPES[] =
        "$beep = synth 0.2 sine 440\nLoud 0 $beep\nFaint 0 $beep gain -30\nHalf -6 $beep\n"
        "Mixed 0 synth 0.1 pinknoise + notes 9 480 c e | gain -3 then reverb 20\n";
    ASSERT_THAT(Pack("a.sounds", RECIPES), IsEmpty());
    // Faint is 30 dB quieter inside its recipe but has the same level of 0, so levelling brings it
    // up to Loud. Half is set 6 dB lower, a factor of about 0.501, hence the doubling.
    EXPECT_NEAR(PeakOf("Sound/Faint.wav"), PeakOf("Sound/Loud.wav"), 50);
    EXPECT_NEAR(PeakOf("Sound/Half.wav") * 2, PeakOf("Sound/Loud.wav"), 50);
    EXPECT_NEAR(Must(AudioClip::Load("Sound/Loud")).length(), 0.2, 0.001);

    const auto first = Resources::ReadText("Sound/Mixed.wav");
    // With the cache gone Mixed has to be made anew, and even its noise must come out the same to
    // the byte.
    fs::remove_all(At("cache"));
    ASSERT_THAT(Pack("a.sounds", RECIPES), IsEmpty());
    EXPECT_TRUE(Resources::ReadText("Sound/Mixed.wav") == first);

    // No program can be found on this path, so the run can succeed only from the cache.
    const ScopedVariable noPrograms("PATH", "/nowhere");
    EXPECT_THAT(Pack("a.sounds", RECIPES), IsEmpty());
}

TEST_F(SoundTest, AMalformedRecipeOrScoreFailsWithItsPlace) {
    for (const char* recipe : {"A loud synth 1 sine 440", "A 0 $none", "A 0 synth sine 440",
                               "A 0 synth 1 sine 440 then wobble", "A 0 synth 1 sine 440 vol 0"}) {
        EXPECT_THAT(Pack("a.sounds", std::string("# first\n") + recipe),
                    ElementsAre(HasSubstr("a.sounds:2: ")));
    }
    // Pack doesn't clear the sources, so the last bad recipe would be reported beside the score.
    fs::remove(At("sounds/a.sounds"));
    // The added bar CEG has three beats where the metre asks for four; a warning about the score
    // is enough to fail it.
    EXPECT_THAT(Pack("Tune.abc", std::string(TWO_SECONDS) + "CEG|C4|C4|\n"),
                ElementsAre(HasSubstr("Tune.abc: Warning")));
}

class SoundTimingTest : public SoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(SoundTimingTest, ASourceKeepsRealTimeThroughPausesAndLoops) {
    const ScopedVariable driver("SDL_AUDIODRIVER", GetParam());
    Audio::OpenDevice();
    EXPECT_EQ(Audio::HasDevice(), GetParam() == std::string("dummy"));
    ASSERT_THAT(Pack("Tune.abc", TWO_SECONDS), IsEmpty());
    const AudioClip* tune = AudioClip::Load("Sound/Tune");
    EXPECT_NEAR(Must(tune).length(), 2, 0.001);
    EXPECT_FALSE(WasWarned("cannot be decoded"));

    // Stops scaled time, so the source has to advance on unscaled time.
    Time::SetScale(0);
    const Ref<AudioSource> source = SceneObject::Create("Band")->Add<AudioSource>();
    source->SetClip(tune);
    source->Play();
    RunSeconds(1.5);
    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // The tune is 90 frames long. About 68 frames ran before the pause and 18 follow here, which
    // leaves it just short of the end; the next 9 carry it past. The second spent paused must not
    // count.
    RunSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->pitch = 1.5f;
    source->Play();
    // At this pitch a round takes about 1.33 seconds, so the source has wrapped round more than
    // once.
    RunSeconds(3);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(tune);
    source->PlayOneShot(AudioClip::Load("Sound/None"));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Five calls asked for sound, three to Play and two to PlayOneShot, so not every call makes an
    // entry.
    EXPECT_EQ(Audio::RecentlyPlayed().Count(), 3);
}

// As the start-up screen decodes its music: pieces at once, each on a thread of its own, from a
// device just opened, as it is at every start of the game. The threads set off together, so that
// they meet in the decoder at every start rather than now and then.
TEST_F(SoundTest, PiecesDecodedAtOnceOnThreadsAllArriveWhole) {
    constexpr int STARTS = 12, PIECES = 16;
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_THAT(Pack("Tune.abc", ONE_SECOND), IsEmpty());
    for (int start = 0; start < STARTS; ++start) {
        // TearDownGlobals ends every round, so the root and the device are set up again; the
        // packed tune stays on disk.
        Resources::SetRoot(At("out"));
        Audio::OpenDevice();
        ASSERT_TRUE(Audio::HasDevice());
        std::vector<AudioClip::Loading> pieces;
        {
            // The gate ends with this block, before the first Take, which could otherwise wait for
            // a thread that is still held back.
            const WorkerGate together;
            for (int piece = 0; piece < PIECES; ++piece)
                pieces.push_back(AudioClip::StartLoad("Sound/Tune"));
        }
        for (AudioClip::Loading& piece : pieces) {
            // A piece that was cut short would measure less than its full second.
            EXPECT_NEAR(Must(piece.Take()).length(), 1, 0.001);
        }
        EXPECT_FALSE(WasWarned("cannot be decoded"));
        TearDownGlobals();
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, SoundTimingTest, testing::Values("dummy", "none"));

}  // namespace
}  // namespace tarnwick
