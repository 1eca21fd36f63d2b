#pragma once

#include <glm/glm.hpp>

#include "engine/platform/Screen.h"

namespace tarnwick {

// Where the logical screen lies in a window: as large as fits, in the middle.
struct Letterbox {
    static constexpr glm::vec2 SCREEN{Screen::WIDTH, Screen::HEIGHT};

    explicit Letterbox(glm::ivec2 window) {
        const glm::vec2 ratio = glm::vec2(window) / SCREEN;
        size = glm::max(glm::ivec2(glm::round(SCREEN * glm::min(ratio.x, ratio.y))), 1);
        corner = (window - size) / 2;
    }

    glm::vec2 ToScreen(glm::vec2 inWindow) const {
        return (inWindow - glm::vec2(corner)) / glm::vec2(size) * SCREEN;
    }

    glm::ivec2 corner;
    glm::ivec2 size;
};

}  // namespace tarnwick
