#pragma once

// OpenGL ES 3.0, for the few folders of the engine that draw. Include it from .cpp files only.
#include <epoxy/gl.h>
