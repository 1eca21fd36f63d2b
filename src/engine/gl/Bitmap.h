#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace tarnwick {

// Pixels in memory: RGBA bytes with premultiplied alpha, the top row first.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    Bitmap() = default;
    // All transparent.
    Bitmap(int width, int height);

    glm::ivec4 At(int x, int y) const;
    // Writes the colours as an opaque picture. Throws if the file cannot be written.
    void SavePng(const std::string& file) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

}  // namespace tarnwick
