#pragma once

namespace tarnwick {

// What has been sent to the graphics device since the frame's drawing began.
struct FrameStats {
    static FrameStats& current();

    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace tarnwick
