/*
 * Makes, changes and encodes sounds by running sox, abc2midi and fluidsynth on files in the
 * studio's folder. Samples travel as raw floats: RawInput writes them to "in", sox works on them
 * and Sox reads the result back from "out". Perform takes a score through MIDI to samples and has
 * MidiTiming work out its length. The file names are fixed, so calls on one studio must not
 * overlap, although the methods are const.
 */
#include "SoundStudio.h"

#include <cstring>
#include <map>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/system/Process.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Words = SoundStudio::Words;

constexpr char SOUND_FONT[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Repeatable noise, no dither, and no warnings.
const Words SOX = {"sox", "-R", "-D", "-V1"};

std::string Run(std::initializer_list<Words> parts) {
    Words command;
    for (const Words& part : parts) command.insert(command.end(), part.begin(), part.end());
    const Process::Result result = Process::Run(command);
    if (result.status != 0) Fail("{0} failed: {1}", command[0], Text::Trim(result.output));
    return result.output;
}

// Finds how long a MIDI file's score lasts, which the synthesiser does not tell.
class MidiTiming {
public:
    explicit MidiTiming(std::string bytes) : _bytes(std::move(bytes)) {
        _at = TICKS_PER_BEAT_OFFSET;
        // The header ends with this number, so _at now stands at the first track.
        _ticksPerBeat = Number(2);
        while (_at < _bytes.size()) ReadTrack();
    }

    double Seconds() const {
        // Tracks end a few ticks after their last beat.
        const int sixteenth = _ticksPerBeat / 4;
        // Rounds to the nearest sixteenth: with 480 ticks per beat a sixteenth is 120, and a last
        // tick of 1925 becomes 1920.
        int end = (_lastTick + sixteenth / 2) / sixteenth * sixteenth;
        double seconds = 0;
        // Walks back from the end, each tempo covering the stretch up to the one after it. With
        // 480 ticks per beat, an end of 1920 and tempos of 250,000 from tick 960 and 500,000 from
        // 0, this adds 0.5 and 1.0 seconds. A tempo set at or after the end covers nothing.
        for (const auto& [tick, microsecondsPerBeat] : _tempos) {
            if (tick >= end) continue;
            seconds += (end - tick) * 1e-6 * microsecondsPerBeat / _ticksPerBeat;
            end = tick;
        }
        return seconds;
    }

private:
    static constexpr size_t TICKS_PER_BEAT_OFFSET = 12;
    static constexpr int META = 0xff, TEMPO = 0x51, PROGRAM = 0xc0, PRESSURE = 0xd0;

    // Reads big-endian and moves _at on. The cast keeps bytes above 0x7f from turning negative,
    // and at() throws when the file ends too early.
    int Number(int size) {
        int number = 0;
        while (size-- > 0) number = number << 8 | static_cast<uint8_t>(_bytes.at(_at++));
        return number;
    }
    // Seven bits a byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
    // 480.
    int ShortenedNumber() {
        for (int number = 0;;) {
            const int byte = Number(1);
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return number;
        }
    }

    // abc2midi writes a status before every event.
    void ReadTrack() {
        _at += std::strlen("MTrk");
        const size_t size = Number(4);
        // Each track counts from 0, as the tracks play side by side; the longest one sets
        // _lastTick. Tempos of all tracks go into one map, since they hold for the whole score.
        int tick = 0;
        for (const size_t end = _at + size; _at < end;) {
            tick += ShortenedNumber();
            const int status = Number(1);
            if (status != META) {
                // The low half of the status is the channel, so it is masked off. These two kinds
                // carry one data byte, the others are taken to carry two.
                _at += (status & 0xf0) == PROGRAM || (status & 0xf0) == PRESSURE ? 1 : 2;
                continue;
            }
            const int kind = Number(1);
            const int length = ShortenedNumber();
            if (kind == TEMPO) {
                _tempos[tick] = Number(length);
            } else {
                _at += length;
            }
        }
        _lastTick = std::max(_lastTick, tick);
    }

    std::string _bytes;
    size_t _at = 0;
    int _ticksPerBeat = 0;
    int _lastTick = 0;
    // The latest first.
    std::map<int, int, std::greater<>> _tempos{{0, 500'000}};
};

}  // namespace

Words SoundStudio::RawFile(const std::string& name) const {
    // Raw files have no header, so sox has to be told format, rate and channels, and the options
    // must stand before the file they describe.
    return {"-t", "f32", "-r", ToText(RATE), "-c", ToText(_channels), _folder.path() / name};
}

Words SoundStudio::RawInput(const Samples& samples) const {
    Files::Write(_folder.path() / "in",
                 {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return RawFile("in");
}

SoundStudio::Samples SoundStudio::Sox(const Words& input, const Words& effects) const {
    // Sox expects the effects after the output file.
    Run({SOX, input, RawFile("out"), effects});
    const std::string bytes = Files::Read(_folder.path() / "out").value_or("");
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) Fail("it makes no sound");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

SoundStudio::Samples SoundStudio::Synthesize(const Words& effects) const {
    // "-n" means no input file, so the effects themselves have to generate the sound.
    return Sox({"-r", ToText(RATE), "-n"}, effects);
}

SoundStudio::Samples SoundStudio::Apply(const Samples& samples, const Words& effects) const {
    return Sox(RawInput(samples), effects);
}

SoundStudio::Performance SoundStudio::Perform(const std::string& abcScore) const {
    const std::string score = _folder.path() / "score.abc", midi = _folder.path() / "score.mid";
    const std::string played = _folder.path() / "played.wav";
    Files::Write(score, abcScore);
    // It carries on after a miscounted bar, which would put the voices out of step.
    for (const std::string& line : Text::Split(Run({{"abc2midi", score, "-o", midi}}), '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) Fail("{0}", line);
    }
    if (!fs::exists(midi)) Fail("it holds no tune");
    if (!fs::exists(SOUND_FONT)) Fail("the instruments {0} are not installed", SOUND_FONT);
    Run({{"fluidsynth", "-niq", "-g", "0.3", "-O", "float", "-r", ToText(RATE), "-F", played,
          SOUND_FONT, midi}});
    // The WAV file describes itself and needs no input options. Passing it through sox brings it
    // to the raw format and channels of the studio.
    return {Sox({played}, {}), MidiTiming(*Files::Read(midi)).Seconds()};
}

std::string SoundStudio::Encode(const Samples& samples, const std::string& extension) const {
    // Sox picks the file format from the extension, which has to include its dot. The options
    // chosen below stand before the output file and apply to it: a quality for Ogg, 16 bits for
    // the others.
    const std::string file = _folder.path() / ("encoded" + extension);
    Run({SOX,
         RawInput(samples),
         extension == ".ogg" ? Words{"-C", "3"} : Words{"-b", "16"},
         {file}});
    return Files::Read(file).value();
}

}  // namespace tarnwick
