#pragma once

#include "engine/platform/Display.h"
#include "engine/scene/Engine.h"
#include "support/TestSupport.h"

namespace tarnwick {

// For tests that draw: an OpenGL context that needs no desktop, and outlives the globals.
class DrawingTest : public testing::Test {
protected:
    ~DrawingTest() override { Engine::Shutdown(); }

private:
    Display _display{Display::Kind::OFFSCREEN, "test"};
};

}  // namespace tarnwick
