#pragma once

#include <string>
#include <vector>

#include "engine/data/TempFolder.h"

namespace tarnwick {

// Runs the sound programs, in a scratch folder of its own. The same input gives the same samples.
// Whatever a program complains of is thrown.
class SoundStudio {
public:
    static constexpr int RATE = 44100;

    // From -1 to 1; with two channels, left and right in turn.
    using Samples = std::vector<float>;
    using Words = std::vector<std::string>;

    struct Performance {
        Samples samples;
        // Where the score ends; the notes ring on after it.
        double seconds = 0;
    };

    explicit SoundStudio(int channels) : _channels(channels) {}

    // These take sox effects; to make a sound from nothing, the first of them is `synth`.
    Samples Synthesize(const Words& effects) const;
    Samples Apply(const Samples& samples, const Words& effects) const;
    Performance Perform(const std::string& abcScore) const;
    // The bytes of a ".wav" or ".ogg" file.
    std::string Encode(const Samples& samples, const std::string& extension) const;

private:
    Words RawFile(const std::string& name) const;
    Words RawInput(const Samples& samples) const;
    Samples Sox(const Words& input, const Words& effects) const;

    int _channels;
    TempFolder _folder;
};

}  // namespace tarnwick
