/*
 * Holds the one set of drawing counters that all callers share.
 */
#include "engine/render/gpu/draw_statistics.h"

namespace modara {

DrawStatistics& FrameStatistics() {
  static DrawStatistics statistics;
  return statistics;
}

}  // namespace modara
