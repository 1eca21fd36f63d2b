/*
 * Hands callers the frame counters that VertexArray::Draw adds to.
 */
#include "engine/gl/FrameStats.h"

#include "engine/core/Global.h"

namespace tarnwick {

FrameStats& FrameStats::current() { return GlobalState<FrameStats>(); }

}  // namespace tarnwick
