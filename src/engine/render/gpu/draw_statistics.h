#pragma once

namespace modara {

/// What has been drawn since the last frame began.
struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

DrawStatistics& FrameStatistics();

}  // namespace modara
