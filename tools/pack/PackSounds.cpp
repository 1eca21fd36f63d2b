/*
 * Renders sounds from text: lines of `.sounds` files become mono WAV effects, and `.abc` scores
 * become stereo Ogg tunes. Both go through `Ship`, which gives the packer a job that takes the
 * bytes from the cache or else renders them with a `SoundStudio`. The text passed to `Ship` is the
 * key to the cache, so whatever changes the sound has to be in that text or in
 * `RENDERING_VERSION`. Loudness is set as the last step before encoding, since mixing, effects and
 * trimming all change it.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Packer.h"
#include "SoundStudio.h"
#include "Steps.h"
#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/system/Crypto.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Samples = SoundStudio::Samples;
using Words = SoundStudio::Words;

// Part of every recipe's fingerprint: raise it when rendering changes, to outdate the caches.
constexpr char RENDERING_VERSION[] = "1\n";

// In dB under full scale: an effect's loudest moment, and a tune's average.
constexpr float EFFECT_LOUDNESS = -15;
// Comes to -27 dB.
constexpr float MUSIC_LOUDNESS = EFFECT_LOUDNESS - 12;
// As an amplitude about 0.89, which leaves a little room below full scale.
constexpr float HIGHEST_PEAK = -1;
// Measured from the sound's own peak, not from full scale: about 0.0008 of the peak.
constexpr float INAUDIBLE = -62;
// A twentieth of a second in mono samples, the window over which an effect's loudest moment is
// measured.
constexpr size_t MOMENT = SoundStudio::RATE / 20;
// Counted in single samples: 5 ms in mono, and 2.5 ms in stereo, where two samples make one frame.
constexpr size_t CLOSING_FADE = SoundStudio::RATE / 200;
constexpr int STEREO = 2;

// 0 dB gives 1, -20 dB gives 0.1 and +6 dB gives about 2.
float Amplitude(float decibels) { return std::pow(10.f, decibels / 20); }

float ParseLevel(std::string_view word) {
    // `from_chars` accepts a minus but no leading plus, so "+3" has to lose its sign first.
    if (word.starts_with('+')) word.remove_prefix(1);
    float level = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), level);
    // The test of `end` refuses words that only begin with a number, such as "3dB".
    if (error != std::errc() || end != word.end()) Fail("\"{0}\" is no level in dB", word);
    return level;
}

// Silent or empty samples fail here, so callers can divide by the result.
float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) Fail("it is silent");
    return peak;
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

// Brings the loudest run of `window` samples to a loudness, as far as the peaks allow.
void Level(Samples& samples, size_t window, float loudness) {
    // `energy` is a running sum of squares over the last `window` samples: each step adds the
    // newest and takes off the one that drops out. For 0.1, 0.5, 0.5, 0 and a window of 2, `most`
    // is 0.5, and the root of 0.5 / 2 gives a loudness of 0.5. A sound shorter than the window is
    // still divided by the whole window, as if silence filled the rest.
    double energy = 0, most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    // The smaller gain wins, so a sound with sharp peaks may end up quieter than asked. With a
    // peak of 0.5 the gain stops at about 1.78.
    const float room = Amplitude(HIGHEST_PEAK) / PeakOf(samples);
    Amplify(samples, std::min<float>(room, Amplitude(loudness) / std::sqrt(most / window)));
}

// Drops the silent tail, and closes without a click.
void TrimEnd(Samples& samples, size_t channels) {
    const float inaudible = PeakOf(samples) * Amplitude(INAUDIBLE);
    // The search needs no lower bound: the peak itself is above the threshold and stops it.
    size_t size = samples.size();
    while (std::abs(samples[size - 1]) < inaudible) --size;
    // Rounds up to whole frames, so that no channel loses its last sample: in stereo, 7 becomes 8.
    samples.resize((size + channels - 1) / channels * channels);
    // Counts back from the end: the last sample is multiplied by 0, the one before it by 1 /
    // `CLOSING_FADE`, and so on up. A sound shorter than the fade is faded throughout.
    for (size_t back = 0; back < std::min(CLOSING_FADE, samples.size()); ++back) {
        samples[samples.size() - 1 - back] *= static_cast<float>(back) / CLOSING_FADE;
    }
}

// There is at least one piece, even for no words, so callers may read the first unchecked. Two
// separators in a row leave an empty piece between them.
std::vector<Words> SplitAt(const Words& words, std::string_view separator) {
    std::vector<Words> pieces(1);
    for (const std::string& word : words) {
        if (word == separator) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(word);
        }
    }
    return pieces;
}

// "notes INSTRUMENT BEATS-A-MINUTE ABC..."
Samples PlayNotes(const SoundStudio& studio, const Words& words) {
    if (words.size() < 4) Fail("notes needs an instrument, a tempo and the notes");
    // "notes 11 120 C D" plays the line "C D" with MIDI program 11 at 120 quarter notes a minute.
    const std::string score =
        Format("X:1\nM:none\nL:1/4\nQ:1/4={0}\nK:C\n%%MIDI program {1}\n{2}\n", words[2], words[1],
               Text::Join(Words(words.begin() + 3, words.end()), " "));
    Samples samples = studio.Perform(score).samples;
    // As strong as what `synth` makes, so that layers mix alike.
    Amplify(samples, Amplitude(HIGHEST_PEAK) / PeakOf(samples));
    return samples;
}

// A source, and after a "|" the effects on it.
Samples RenderLayer(const SoundStudio& studio, const Words& layer) {
    const std::vector<Words> stages = SplitAt(layer, "|");
    const Words& source = stages[0];
    const bool notes = !source.empty() && source[0] == "notes";
    // Without a length, sox would go on until the disk is full.
    const bool synth =
        source.size() > 1 && source[0] == "synth" && std::atof(source[1].c_str()) > 0;
    // An empty layer, as between two "+" in a row, ends here too.
    if (!notes && !synth) Fail("a layer begins with \"synth SECONDS\" or \"notes\"");
    Samples samples = notes ? PlayNotes(studio, source) : studio.Synthesize(source);
    for (size_t stage = 1; stage < stages.size(); ++stage) {
        samples = studio.Apply(samples, stages[stage]);
    }
    return samples;
}

// "LEVEL LAYER + LAYER ... then EFFECTS"
std::string RenderEffect(const Words& recipe) {
    constexpr float HEADROOM = 0.25f;
    const float level = ParseLevel(recipe[0]);
    const SoundStudio studio(1);
    const std::vector<Words> stages = SplitAt(Words(recipe.begin() + 1, recipe.end()), "then");
    Samples mix;
    // Layers all start at the same moment. The mix grows to the longest, and shorter ones add
    // nothing after their end.
    for (const Words& layer : SplitAt(stages[0], "+")) {
        const Samples samples = RenderLayer(studio, layer);
        mix.resize(std::max(mix.size(), samples.size()));
        for (size_t index = 0; index < samples.size(); ++index) mix[index] += samples[index];
    }
    for (size_t stage = 1; stage < stages.size(); ++stage) {
        // Summed layers may exceed full scale, so each stage of effects starts from a peak of
        // 0.25, about 12 dB below it.
        Amplify(mix, HEADROOM / PeakOf(mix));
        mix = studio.Apply(mix, stages[stage]);
    }
    TrimEnd(mix, 1);
    Level(mix, MOMENT, EFFECT_LOUDNESS + level);
    return studio.Encode(mix, ".wav");
}

// What rings on after the last bar is heard under the first, so that the seam cannot be heard.
void WrapAround(Samples& samples, double seconds) {
    // Frames are rounded before they are doubled, which keeps the size even and left and right in
    // their places.
    const size_t size = std::lround(seconds * SoundStudio::RATE) * STEREO;
    if (size == 0) Fail("it is too short to loop");
    // A tail longer than the tune wraps more than once: with a size of 4, sample 9 is added to
    // sample 1.
    for (size_t index = size; index < samples.size(); ++index) {
        samples[index % size] += samples[index];
    }
    samples.resize(size);
}

std::string RenderMusic(const std::string& score) {
    bool loop = false;
    float level = 0;
    for (const std::string& line : Text::Split(score, '\n')) {
        const List<std::string> words = Text::Words(line);
        // The settings are ABC comments such as "% loop" or "% level -3". The sign must stand
        // alone, so "%%MIDI" lines are passed over.
        if (words.Count() < 2 || words[0] != "%") continue;
        if (words.Count() == 2 && words[1] == "loop") loop = true;
        if (words.Count() == 3 && words[1] == "level") level = ParseLevel(words[2]);
    }
    const SoundStudio studio(STEREO);
    auto [samples, seconds] = studio.Perform(score);
    // A loop is not trimmed, since that could change its length and would fade it out at the seam.
    if (loop) {
        WrapAround(samples, seconds);
    } else {
        TrimEnd(samples, STEREO);
    }
    // With the whole tune as the window, this measures its average instead of its loudest moment.
    Level(samples, samples.size(), MUSIC_LOUDNESS + level);
    return studio.Encode(samples, ".ogg");
}

// Empty if the user has no such folder.
fs::path CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache) return fs::path(cache) / "tarnwick/sounds";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".cache/tarnwick/sounds" : fs::path();
}

// Every checkout and every kind of build shares the cache.
std::string Cached(const std::string& recipe, const std::function<std::string()>& render) {
    if (CacheFolder().empty()) return render();
    const fs::path file = CacheFolder() / Crypto::ToHex(Crypto::Sha256(recipe));
    // An empty file counts as a miss and is rendered again.
    if (const auto bytes = Files::Read(file); bytes && !bytes->empty()) return *bytes;
    const std::string bytes = render();
    try {
        Files::Write(file, bytes);
    } catch (const std::exception&) {
        // A cache that cannot be written costs only time.
    }
    return bytes;
}

void Ship(Packer& packer, const Source& source, int line, const std::string& name,
          const std::string& text, const std::function<std::string()>& render) {
    const std::string recipe = RENDERING_VERSION + text;
    // The job captures by value, so it keeps its own copies of the source, the recipe and `render`
    // whenever it is run.
    packer.Render(source, "Sound/" + name, recipe, [=](const fs::path& target) {
        try {
            Files::Write(target, Cached(recipe, render));
        } catch (const Fault& fault) {
            // Faults in rendering know nothing of the source, so they are raised again with its
            // line. Tunes pass 0, as the whole file is their recipe.
            source.Fail(fault.what(), line);
        }
    });
}

void PackEffects(Packer& packer, const Source& source) {
    std::map<std::string, Words> phrases;
    int line = 0;
    for (const std::string& text : Text::Split(source.Read(), '\n')) {
        ++line;
        const List<std::string> words = Text::Words(text);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words.Count() < 3) source.Fail("expected a name, a level and a recipe", line);

        Words recipe;
        for (const std::string& word : std::span(words).subspan(1)) {
            if (word.starts_with('$') && !phrases.contains(word)) {
                source.Fail(word + " is not defined above", line);
            }
            // Stored phrases are already expanded, so one pass is enough even when a phrase uses
            // another. After "$hit = synth 0.1", the line "knock -3 $hit + $hit" gives the recipe
            // "-3 synth 0.1 + synth 0.1".
            const Words meant = word.starts_with('$') ? phrases[word] : Words{word};
            recipe.insert(recipe.end(), meant.begin(), meant.end());
        }
        if (words[0].starts_with('$') && words[1] == "=") {
            // `recipe` begins with the "=" here, which is left out of the phrase.
            phrases[words[0]] = Words(recipe.begin() + 1, recipe.end());
        } else {
            // The text is the expanded recipe, so changing a phrase also outdates the effects that
            // use it.
            Ship(packer, source, line, words[0] + ".wav", Text::Join(recipe, " "),
                 [recipe] { return RenderEffect(recipe); });
        }
    }
}

}  // namespace

void PackSounds(Packer& packer) {
    packer.ForEach("sounds", ".sounds", [&](const Source& source) { PackEffects(packer, source); });
    packer.ForEach("sounds", ".abc", [&](const Source& source) {
        const std::string score = source.Read();
        Ship(packer, source, 0, source.name + ".ogg", score,
             [score] { return RenderMusic(score); });
    });
}

}  // namespace tarnwick
